#pragma once
// topbar: the frame over every menu page between the title page and a race. It
// shows the star, energy, gold and crystal counters with shortcuts into the shop,
// hosts one content page at a time and regenerates energy while it is open.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/page.hpp"

namespace ui {

class Topbar : public Page {
 public:
  // Counter ids.
  static constexpr int kStars = 1;
  static constexpr int kEnergy = 2;
  static constexpr int kGold = 3;
  static constexpr int kCrystal = 4;

  explicit Topbar(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  // Touches are never consumed: they reach the hosted page beneath.
  platform::Result EventTouchBegin(int, double, double) override { return 0; }
  platform::Result EventTouchMove(int, double, double) override { return 0; }
  platform::Result EventTouchEnd(int, double, double) override { return 0; }
  void Update(double dt) override;

  // Replaces the hosted page by the page of that name, or by a page object. A name
  // that finds no page leaves nothing hosted.
  void ShowPage(std::string_view name);
  void ShowPage(platform::Control* page);
  // Writes a counter's value, once the top bar has been activated; returns 1.
  int SetFontNum(int id, double value);
  // true: the full-screen background and no showcase; false: the showcase behind the page.
  void ShowBG(bool show);
  // Refreshes the energy counter after catching up on the points due meanwhile.
  void Tired();
  // The shop button, which the shop disables while it is shown.
  void EnableShopButton(bool enable);
  // Opens the top bar (its activation shows m_openpagename, or the hub), or closes it.
  void Open();
  void Close();
  bool IsOpen() const;

  int Event_Shop(const platform::ControlEvent& e);
  int Event_Shop_Cry(const platform::ControlEvent& e);
  int Event_Shop_Gold(const platform::ControlEvent& e);
  int Event_Shop_Tired(const platform::ControlEvent& e);

  platform::Control* m_cur_page = nullptr;
  platform::Control* m_before_page = nullptr;
  std::optional<std::string> m_openpagename;
  int m_maxtired = 20;
  std::array<platform::Control*, 4> m_numfonts{};
  platform::Control* m_tired = nullptr;
  platform::Control* m_countdown = nullptr;
  bool m_isopen = false;

 private:
  void Host(platform::Control* page);
  void SetCounterText(int id, std::string_view text);
  void RefreshCounters();
  void ShowEnergyCount();
  void ShowCountdown(long long seconds_left);
  // The last countdown written, so a frame rewrites it only when the second changes.
  long long countdown_shown_ = -1;
};

}  // namespace ui
