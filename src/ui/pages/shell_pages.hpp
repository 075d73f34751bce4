#pragma once
// ShellPages: the interface shell's pages (logo, next, settings, title, top bar,
// hub, dialogs, ads), owned together and bound to their layouts in one place.

#include "ui/page_area.hpp"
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

namespace ui {

class ShellPages : public ui::PageArea {
 public:
  using PageArea::PageArea;
  // Binds the area's pages, and the logo pages' maker.
  void Register(platform::BehaviourRegistry& registry) const;

  ui::AreaPage<PopGet> pop_get{*this, "pop_get"};
  ui::AreaPage<Topbar> topbar{*this, "topbar"};
  ui::AreaPage<NextPage> nextpage{*this, "nextpage"};
  ui::AreaPage<SelectPage> select_page{*this, "select_page"};
  ui::AreaPage<MainBox> mainbox{*this, "mainbox"};
  ui::AreaPage<MainPage> main_page{*this, "main_page"};
  ui::AreaPage<About> about{*this, "about"};
  ui::AreaPage<Agreement> agreement{*this, "agreement"};
  ui::AreaPage<CallCenter> callcenter{*this, "callcenter"};
  ui::AreaPage<HelpPage> helppage{*this, "helppage"};
  ui::AreaPage<PromotionPage> promotionpage{*this, "promotionpage"};
  ui::AreaPage<RatePop> rate_pop{*this, "rate_pop"};
  ui::AreaPage<PlayerInfo> playerinfo{*this, "playerinfo"};
  ui::AreaPage<AdBanner> adbanner{*this, "adbanner"};
  ui::AreaPage<AdInter> adinter{*this, "adinter"};
  ui::AreaPage<AdMoreGame> admoregame{*this, "admoregame"};
};

}  // namespace ui
