#pragma once
// ShellPages: the interface shell's pages (logo, next, settings, title, top bar,
// hub, dialogs, ads), owned together and bound to their layouts in one place.

#include "ui/pages/about.hpp"
#include "ui/pages/adbanner.hpp"
#include "ui/pages/adinter.hpp"
#include "ui/pages/admoregame.hpp"
#include "ui/pages/agreement.hpp"
#include "ui/pages/callcenter.hpp"
#include "ui/pages/helppage.hpp"
#include "ui/pages/main_page.hpp"
#include "ui/pages/mainbox.hpp"
#include "ui/pages/nextpage.hpp"
#include "ui/pages/playerinfo.hpp"
#include "ui/pages/pop_get.hpp"
#include "ui/pages/promotionpage.hpp"
#include "ui/pages/rate_pop.hpp"
#include "ui/pages/select_page.hpp"
#include "ui/pages/topbar.hpp"

class Game;
namespace platform {
class BehaviourRegistry;
}

namespace ui {

class ShellPages {
 public:
  explicit ShellPages(Game& game);
  // Binds every page of the shell under the behaviour name its layout gives.
  void Register(platform::BehaviourRegistry& registry);

  PopGet pop_get;
  Topbar topbar;
  NextPage nextpage;
  SelectPage select_page;
  MainBox mainbox;
  MainPage main_page;
  About about;
  Agreement agreement;
  CallCenter callcenter;
  HelpPage helppage;
  PromotionPage promotionpage;
  RatePop rate_pop;
  PlayerInfo playerinfo;
  AdBanner adbanner;
  AdInter adinter;
  AdMoreGame admoregame;

 private:
  Game& game_;
};

}  // namespace ui
