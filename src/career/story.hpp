#pragma once
// story: the level's story title card before the race loads (SetShowPage(1)), and
// its first-play dialogue once the scene is up (SetShowPage(2)), which holds the
// race until the player has tapped through it.

#include <vector>

#include "data/story_data.hpp"
#include "ui/page.hpp"

namespace race {
class Level;
}

namespace career {

class Story : public ui::Page {
 public:
  explicit Story(Game& g);

  // Refuses (0) and closes the page when the level has neither dialogue nor title.
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;

  // 1: the title card, then the race start. 2: the dialogue, then the level's event graph.
  void SetShowPage(int page);

  race::Level* m_level_mgr = nullptr;
  bool talk = false;
  int count = 0;
  int m_index = 0;
  bool touch = false;
  bool m_isopen = false;

 private:
  void TitleCard();
  void Dialogue();
  // Whether this level's dialogue is still to be seen.
  bool DialogueDue() const;
  // Closes the page if this opening still holds it.
  void Leave();
  void StartEventGraph();
  int Tap();

  const std::vector<data::StoryLine>* lines_ = nullptr;
};

}  // namespace career
