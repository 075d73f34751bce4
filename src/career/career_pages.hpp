/*
 * Gathers the career pages as members of one area object, each built with a reference to that
 * object and the layout name it serves. Game code reaches them as game.pages.career, as the level
 * information page does for the story.
 */
#pragma once
// CareerPages: the career's pages (world map, level lists, level information,
// cups, daily challenge, story, online and festival races), owned together and
// bound to their layouts in one place.

#include "career/cup_giftcar.hpp"
#include "career/daily_challenge.hpp"
#include "career/league.hpp"
#include "career/map_lv_info.hpp"
#include "career/map_page.hpp"
#include "career/maplv_page.hpp"
#include "career/online/festival_net.hpp"
#include "career/online/item_get_net.hpp"
#include "career/online/map_net.hpp"
#include "career/online/net_buy_ticket.hpp"
#include "career/online/net_loading.hpp"
#include "career/online/net_waiting.hpp"
#include "career/online/race_page_net.hpp"
#include "career/star_unlock.hpp"
#include "career/story.hpp"
#include "ui/page_area.hpp"

namespace career {

class CareerPages : public ui::PageArea {
 public:
  using PageArea::PageArea;

  // The area is passed on while still under construction: its PageArea base is complete by then,
  // but the pages declared further down are not.
  ui::AreaPage<Story> story{*this, "story_page"};
  ui::AreaPage<MapPage> map{*this, "map_page"};
  ui::AreaPage<StarUnlock> star_unlock{*this, "star_unlock"};
  // Bound names can differ from those given to ShowPage, which other pages call with map_lv, not
  // maplv_page.
  ui::AreaPage<MapLvPage> map_lv{*this, "maplv_page"};
  ui::AreaPage<CupGiftcar> cup_giftcar{*this, "cup_giftcar"};
  ui::AreaPage<League> league{*this, "league"};
  ui::AreaPage<MapLvInfo> map_lv_info{*this, "map_lv_info"};
  ui::AreaPage<DailyChallenge> daily_challenge{*this, "daily_challenge"};
  ui::AreaPage<MapNet> map_net{*this, "map_net"};
  ui::AreaPage<RacePageNet> race_page_net{*this, "race_page_net"};
  ui::AreaPage<FestivalNet> festival_net{*this, "festival_net"};
  ui::AreaPage<NetLoading> net_loading{*this, "net_loading"};
  ui::AreaPage<NetBuyTicket> net_buy_ticket{*this, "net_buy_ticket"};
  ui::AreaPage<NetWaiting> net_waiting{*this, "net_waiting"};
  ui::AreaPage<ItemGetNet> item_get_net{*this, "item_get_net"};
};

}  // namespace career
