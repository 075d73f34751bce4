// The save file: bytes as the host reads them from save.json, through the host's parse,
// the game's check and its load, then saved again. A loaded save writes again without
// loss: written, loaded and written once more, it gives the same bytes. Each input gets
// a fresh game: state outside the save table would otherwise carry from one to the next.

#include "fuzz_support.hpp"
#include "host/save_file.hpp"

namespace {

std::string LoadAndWrite(Game& game, const platform::SaveTable& table) {
  game.Load(table);
  platform::SaveTable out;
  game.Save(out);
  return host::SaveFile::Encode(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  platform::SaveTable table;
  try {
    table = host::SaveFile::Decode(std::string(fuzz::Text(bytes, size)));
  } catch (const std::runtime_error&) {
    return 0;  // refused with its reason, as the host tells it
  }
  fuzz::Host target;
  Game& game = target.game();
  if (game.CheckSave(table)) return 0;
  const std::string first = LoadAndWrite(game, table);
  // The first write holds every key the game writes, so this load replaces all of it.
  const std::string second = LoadAndWrite(game, host::SaveFile::Decode(first));
  if (second != first) fuzz::Finding("a loaded save writes differently:\n" + first + "\n" + second);
  return 0;
}
