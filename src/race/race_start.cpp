#include "race/race_start.hpp"

#include <array>
#include <string_view>

#include "game.hpp"

namespace race {

namespace {
constexpr std::array<std::string_view, 5> kCityScenes = {"t2", "t3", "t4", "t5", "t6"};
}

bool StartRaceScene(Game& game) {
  RaceManager& rm = game.race_manager;
  const std::string key = data::LevelKeyText({rm.m_main_level, rm.m_secondary_level});
  const data::LevelRow* row = rm.CurrentRow();
  if (row == nullptr || row->m_city < 1 || row->m_city > static_cast<int>(kCityScenes.size())) {
    game.log.Print("no scene to race for " + key);
    return false;
  }
  game.bridge.GetUIBackdrop().Show(false);
  const std::string t(kCityScenes[static_cast<std::size_t>(row->m_city - 1)]);
  game.bridge.StartLoading("scene/levels/" + t + "/" + t + ".lv");
  game.ui.OpenWindow("loading");
  rm.SetLevelEnable();
  game.bridge.EventNoticeEx("race_begin", key);
  game.bridge.EventNoticeLevel(key, "", 1);
  return true;
}

}  // namespace race
