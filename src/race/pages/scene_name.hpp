#pragma once
// scene_name: the city's name over the first intro camera flight.

#include "ui/page.hpp"

namespace race {

class SceneName : public ui::Page {
 public:
  explicit SceneName(Game& g) : Page(g) {}
  // Shows "map_<city>" of the current level alone; a city outside 1-5 shows none.
  platform::Result EventActive(const platform::Caller& caller) override;
};

}  // namespace race
