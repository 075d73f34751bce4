#pragma once
// CareerPages: the career's pages (world map, level lists, level information,
// cups, daily challenge, story, online and festival races), owned together and
// bound to their layouts in one place.

#include "career/cup_giftcar.hpp"
#include "career/league.hpp"
#include "career/map_lv_info.hpp"
#include "career/map_page.hpp"
#include "career/maplv_page.hpp"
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
};

}  // namespace career
