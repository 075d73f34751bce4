#pragma once
// car_shop: the garage on child 0 of page "car_shop", in the top bar. It leafs through
// the cars on the showcase, sells them for gold or crystals, upgrades their four stats,
// offers a car's gift pack, and leads on through the Next overlay to the world map or
// the online race list. The hub refreshes it in the background to put the race car on
// the showcase.

#include <array>

#include "data/car_data.hpp"
#include "economy/level_up_effects.hpp"
#include "ui/page.hpp"
#include "ui/pages/nextpage.hpp"

namespace platform {
class Showcase;
}

namespace economy {

class CarShop : public ui::Page, public ui::NextStep {
 public:
  static constexpr int kStats = 4;
  // Gold from which the first visit runs the car-shop tutorial.
  static constexpr int kTutorialGold = 150;

  explicit CarShop(Game& g);

  platform::Result EventInit(platform::ControlId) override;
  // A real opening comes from the UI system; the hub's background refresh from code (p0 0).
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  // Eases the stat bars toward their targets.
  void Update(double dt) override;

  // The shown car on the showcase, its name, price and stat panel, and the gift button.
  void SetCarInfo();
  // The owned or not-owned layout of the shown car.
  void ChangeUI();
  // The Next overlay of this visit, on or off.
  void SetNext(bool shown);

  int Event_Back(const platform::ControlEvent& e);
  int Event_Pendant(const platform::ControlEvent& e);
  int Event_Right(const platform::ControlEvent& e);
  int Event_Left(const platform::ControlEvent& e);
  int Event_BuyCar(const platform::ControlEvent& e);
  int Event_Skin(const platform::ControlEvent& e);
  int Event_Next(const platform::ControlEvent& e) override;
  int Event_Hp(const platform::ControlEvent&) { return Upgrade(data::CarStat::kHp); }
  int Event_Speed(const platform::ControlEvent&) { return Upgrade(data::CarStat::kSpeed); }
  int Event_Acc(const platform::ControlEvent&) { return Upgrade(data::CarStat::kAcc); }
  int Event_Ctrl(const platform::ControlEvent&) { return Upgrade(data::CarStat::kCtrl); }
  int Event_CarGift(const platform::ControlEvent& e);

  int m_carid = 1;
  bool m_net = false;
  bool m_next = false;
  bool m_isopen = false;
  // The shown car's levels, capped at its maxima, by stat (hp, speed, acc, ctrl).
  std::array<int, kStats> levels{1, 1, 1, 1};
  std::array<int, kStats> max_levels{10, 10, 10, 10};
  std::array<platform::Control*, kStats> m_bars{};
  std::array<double, kStats> m_barrationow{};
  std::array<double, kStats> m_barratioend{};
  LevelUpEffects effects;
  platform::Control* m_btn_cargift = nullptr;

 private:
  // The shown car's row, or nothing when the racer has no car table.
  const data::CarRow* Row() const;
  bool Owned(int car_id) const;
  // While a tutorial hand shows, the page takes nothing but its tutorial step.
  bool TutorialLock() const;
  bool Visible(const platform::Control* c) const;
  platform::Control* OverlayHand() const;
  void ShowCar(const data::CarRow& row);
  void SetPendant();
  void SetStats(const data::CarRow& row);
  void ResetBars();
  void ResetLevelUpEffects();
  void SetupTutorial();
  void PlayVoice();
  void RequestAds();
  void Browse(int car_id);
  // A failed payment keeps the car for the return.
  bool Pay(const data::UpgradeCost& price);
  int Upgrade(data::CarStat stat);
  // Makes the shown car the race car and the one the garage reopens on.
  void KeepShownCar();
  void EnableTopbar();

  bool bars_found_ = false;
  platform::Control* hand_ = nullptr;  // "car_tutorial_hand_5"
};

}  // namespace economy
