/*
 * Checks that the level set in the race manager can be raced and then asks the shell to load its
 * scene. RaceRefusal goes through the level row, the player's choice and the AI slots, and returns
 * the first reason it finds. StartRaceScene runs it before any other step, so a refused race
 * leaves the screen, the start layout and the caller's before_loading untouched.
 */
#include "race/race_start.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "game.hpp"

namespace race {

namespace {

// Indexed by m_city - 1: city 1 loads scene/levels/t2/t2.lv.
constexpr std::array<std::string_view, 5> kCityScenes = {"t2", "t3", "t4", "t5", "t6"};

// Whether a racer of that role can drive that car; a missing role is logged by GetRoleData.
bool Drivable(const RaceManager& rm, int role_id, int car_id) {
  const std::optional<CarData> data = rm.GetCarData(role_id);
  // The car must be in the class of the racer's car_size; an id from another class counts as
  // missing.
  return data && data::CarTable::Find(*data->cars, car_id) != nullptr;
}

}  // namespace

std::optional<std::string> RaceRefusal(Game& game) {
  const RaceManager& rm = game.race_manager;
  const std::string key = data::LevelKeyText({rm.m_main_level, rm.m_secondary_level});
  const data::LevelRow* row = rm.CurrentRow();
  if (row == nullptr) return "no level row " + key;
  if (row->m_city < 1 || row->m_city > static_cast<int>(kCityScenes.size()))
    return "no scene for city " + std::to_string(row->m_city) + " of " + key;
  if (row->m_startpoint_id < 1 || row->m_startpoint_id > data::kStartLayoutCount)
    return "no start layout " + std::to_string(row->m_startpoint_id) + " for " + key;
  // Checked before anything loads, so that no race is half-made.
  if (!Drivable(rm, rm.PlayerRoleId(), rm.PlayerCarId()))
    return "no racer " + std::to_string(rm.PlayerRoleId()) + " or car " +
           std::to_string(rm.PlayerCarId()) + " for the player at " + key;
  // The clamp keeps slot - 1 inside the row's AI lists, and a negative count checks no slot at
  // all.
  const int slots = std::clamp(row->m_aiCount, 0, data::kAiSlotCount);
  for (int slot = 1; slot <= slots; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    if (!Drivable(rm, row->m_aiRoleList[i], row->m_aiTypeList[i]))
      return "no racer " + std::to_string(row->m_aiRoleList[i]) + " or car " +
             std::to_string(row->m_aiTypeList[i]) + " at " + key + " slot " + std::to_string(slot);
  }
  return std::nullopt;
}

bool StartRaceScene(Game& game, const std::function<void()>& before_loading) {
  RaceManager& rm = game.race_manager;
  if (const std::optional<std::string> refusal = RaceRefusal(game)) {
    game.log.Print("race refused: " + *refusal);
    return false;
  }
  const std::string key = data::LevelKeyText({rm.m_main_level, rm.m_secondary_level});
  // Dereferenced without a test because RaceRefusal has just refused a level without a row; its
  // city check covers the scene index below too.
  const data::LevelRow& row = *rm.CurrentRow();
  game.bridge.GetUIBackdrop().Show(false);
  const std::string t(kCityScenes[static_cast<std::size_t>(row.m_city - 1)]);
  game.bridge.StartLoading("scene/levels/" + t + "/" + t + ".lv");
  if (before_loading) before_loading();
  game.ui.OpenWindow("loading");
  // Stores the row's start layout id, which RaceRefusal has found to be in range.
  rm.SetLevelEnable();
  game.bridge.EventNoticeEx("race_begin", key);
  game.bridge.EventNoticeLevel(key, "", 1);
  return true;
}

}  // namespace race
