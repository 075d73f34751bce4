#pragma once
// winlose: the result page. Its activation settles the race once: stars, gold, the
// level's record, task stages, festival coins, the online upload, the gift list the
// end menu offers from, and one save. Continue leads to the card flip after a won map
// race and straight to the end menu otherwise.

#include <array>
#include <optional>

#include "ui/page.hpp"

namespace state {
struct GiftList;
}

namespace race {

class Winlose : public ui::Page {
 public:
  explicit Winlose(Game& g);
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  int Event_Goon(const platform::ControlEvent& e);
  int Event_StartStarAnim(const platform::ControlEvent& e);
  int Event_Target(const platform::ControlEvent& e);
  int Event_Rate(const platform::ControlEvent& e);

  int m_starlevel = 0;
  bool m_newstar = false;
  bool m_newbie = false;
  bool m_titleteach = false;
  // The number of the shell's gift list (2 lost, 3 won) the end menu offers from.
  std::optional<int> m_gifts;
  // That list when it is set, the shell has it and its offer mode is not 0; else nothing.
  state::GiftList* OfferingGifts() const;
  bool m_isopen = false;
  std::array<platform::Control*, 3> m_stars{};
  int m_animstarcount = 0;
  platform::Control* m_wineffect = nullptr;

 private:
  void CountTasks();
  void ShowTitleAndGifts();
  void PayGold(int stored_stars);
  void RecordLevel();
  void AddFestivalCoins();
  void WinVoice();
  void StarEnded(int star);
  void Ads();
  void Text(std::string_view control, std::string_view text) const;
  bool stars_found_ = false;
  bool star_anim_started_ = false;
};

}  // namespace race
