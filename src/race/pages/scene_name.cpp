/*
 * On activation, shows the city-name control that matches the current level row and hides the
 * others; a missing row counts as city 0, which hides them all.
 */
#include "race/pages/scene_name.hpp"

#include "game.hpp"

namespace race {

namespace {
constexpr int kCities = 5;
}

platform::Result SceneName::EventActive(const platform::Caller&) {
  const data::LevelRow* row = game.race_manager.CurrentRow();
  const int city = row != nullptr ? row->m_city : 0;
  for (int n = 1; n <= kCities; ++n)
    if (platform::Control* name = Find("map_" + std::to_string(n))) name->Show(n == city);
  return 1;
}

}  // namespace race
