#include "data/game_data.hpp"

namespace data {

GameData GameData::Load(const std::filesystem::path& dir) {
  GameData data;
  (void)dir;
  return data;
}

}  // namespace data
