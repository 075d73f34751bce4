#include "data/game_data.hpp"

namespace data {

GameData GameData::Load(const std::filesystem::path& dir) {
  GameData data;
  data.channels = ChannelTable::Load(dir / "channels.json");
  data.sounds = SoundTable::Load(dir / "sounds.json");
  return data;
}

}  // namespace data
