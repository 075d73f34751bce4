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

class Game;
namespace platform {
class BehaviourRegistry;
}

namespace career {

class CareerPages {
 public:
  explicit CareerPages(Game& game);
  // Binds every career page under the behaviour name its layout gives.
  void Register(platform::BehaviourRegistry& registry);

  Story story;
  MapPage map;
  StarUnlock star_unlock;
  MapLvPage map_lv;
  CupGiftcar cup_giftcar;
  League league;
  MapLvInfo map_lv_info;
  DailyChallenge daily_challenge;
  MapNet map_net;
  RacePageNet race_page_net;
  FestivalNet festival_net;
  NetLoading net_loading;
  NetBuyTicket net_buy_ticket;
  NetWaiting net_waiting;
  ItemGetNet item_get_net;
};

}  // namespace career
