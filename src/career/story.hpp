#pragma once
// story: before a race, the level's dialogue or nothing. Until the dialogues come
// it skips straight to the level's event graph.

#include "ui/page.hpp"

namespace race {
class Level;
}

namespace career {

class Story : public ui::Page {
 public:
  explicit Story(Game& g) : Page(g) {}
  void SetShowPage(int page);
  race::Level* m_level_mgr = nullptr;
};

}  // namespace career
