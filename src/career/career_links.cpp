#include "career/career_links.hpp"

#include <string>

#include "game.hpp"

namespace career {

void ShowMapPrizes(Game& game, int sequence, bool preview) {
  game.log.Print("career: prizes lucky_seq_" + std::to_string(sequence) +
                 (preview ? " shown" : " paid"));
  if (!preview) game.bridge.Save();
}

void ShowCupPrizes(Game& game, int cup, bool preview) {
  const int sequence = game.tables.exl_level_data_info.GetCiftID(cup, game.log);
  game.log.Print("career: cup prizes lucky_seq_" + std::to_string(sequence) +
                 (preview ? " shown" : " paid"));
  if (!preview) game.bridge.Save();
}

}  // namespace career
