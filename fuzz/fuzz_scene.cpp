// A track scene: its text through the scene loader, placed in the entity world, then a
// few frames of the race it holds.

#include "data/data_error.hpp"
#include "fuzz_support.hpp"
#include "host/track_scene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  fuzz::Host target;
  host::TrackScene scene;
  try {
    scene = host::ParseTrackScene(fuzz::Text(bytes, size), "fuzz_scene.json");
  } catch (const data::DataError&) {
    return 0;  // refused, naming the file, the key and the rule
  }
  target.host().world().Load(std::move(scene));
  for (int i = 0; i < 10; ++i)
    target.host().Frame(1.0 / 30);
  return 0;
}
