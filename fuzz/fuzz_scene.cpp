// A track scene: its text through the scene loader, placed in the entity world, then a
// few frames of the race it holds, on a fresh host per input (see fuzz_layout.cpp).

#include "data/data_error.hpp"
#include "fuzz_support.hpp"
#include "host/track_scene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  host::TrackScene scene;
  try {
    scene = host::ParseTrackScene(fuzz::Text(bytes, size), "fuzz_scene.json");
  } catch (const data::DataError&) {
    return 0;  // refused, naming the file, the key and the rule
  }
  fuzz::Host target;
  target.host().world().Load(std::move(scene));
  for (int i = 0; i < 10; ++i)
    target.host().Frame(1.0 / 30);
  return 0;
}
