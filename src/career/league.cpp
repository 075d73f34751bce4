#include "career/league.hpp"

namespace career {

League::League(Game& g) : Page(g) {}

}  // namespace career
