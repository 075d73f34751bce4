#pragma once
// scene_name: the city's name card during the first intro camera.

#include "ui/page.hpp"

namespace race {

class SceneName : public ui::Page {
 public:
  explicit SceneName(Game& g) : Page(g) {}
};

}  // namespace race
