#pragma once
// league: the cup page. A cup's three rounds, raced one after the other.

#include "ui/page.hpp"

namespace career {

class League : public ui::Page {
 public:
  explicit League(Game& game);

  // The map whose level list leads back from the cup; 0 when the world map opened it.
  int m_backlevel = 0;
};

}  // namespace career
