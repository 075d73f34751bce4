#include "career/story.hpp"

#include "game.hpp"
#include "race/level.hpp"

namespace career {

void Story::SetShowPage(int) {
  CloseSelf();
  if (m_level_mgr != nullptr) m_level_mgr->StartEventGraph();
}

}  // namespace career
