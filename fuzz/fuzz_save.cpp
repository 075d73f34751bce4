// The save file: bytes as the host reads them from save.json, through the host's parse,
// the game's check and its load, then saved again. A loaded save writes again without
// loss: written, loaded and written once more, it gives the same bytes.

#include "fuzz_support.hpp"
#include "host/save_file.hpp"

namespace {

struct Target {
  fuzz::Host host;
  platform::SaveTable fresh;  // a new player's save: every key the game writes

  Target() { host.game().Save(fresh); }

  std::string LoadAndWrite(const platform::SaveTable& table) {
    Game& game = host.game();
    game.Load(table);
    platform::SaveTable out;
    game.Save(out);
    return host::SaveFile::Encode(out);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static Target target;
  platform::SaveTable table;
  try {
    table = host::SaveFile::Decode(std::string(fuzz::Text(bytes, size)));
  } catch (const std::runtime_error&) {
    return 0;  // refused with its reason, as the host tells it
  }
  if (target.host.game().CheckSave(table)) return 0;
  // Over a new player's state, so that no input sees the one before; the second load
  // holds every key the game writes, so it replaces all of the first.
  target.host.game().Load(target.fresh);
  const std::string first = target.LoadAndWrite(table);
  const std::string second = target.LoadAndWrite(host::SaveFile::Decode(first));
  if (second != first) fuzz::Finding("a loaded save writes differently:\n" + first + "\n" + second);
  return 0;
}
