#pragma once
// level_end_menu: the last page of a race. It offers a gift pack from the result's
// gift list, or the newbie gift, and leaves the race for the career's next page, the
// hub, the car shop or the racer shop.

#include <string_view>

#include "ui/page.hpp"

namespace ui {
class Topbar;
}

namespace race {

class EndMenu : public ui::Page {
 public:
  explicit EndMenu(Game& g);
  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_NextLevel(const platform::ControlEvent& e);
  int Event_MainPage(const platform::ControlEvent& e);
  int Event_CarShop(const platform::ControlEvent& e);
  int Event_RoleShop(const platform::ControlEvent& e);
  int Event_Rate(const platform::ControlEvent& e);

  ui::Topbar* m_topbar = nullptr;

 private:
  void OfferPack();
  // Ends the race and opens the top bar on the page (the hub when empty); once a visit.
  bool EndLevel(std::string_view page);
  int LeaveTo(std::string_view page);
  bool open_ = false;
};

}  // namespace race
