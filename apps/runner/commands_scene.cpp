/*
 * Registers a command that loads a track scene from a city word or a path, and a listing of the
 * cars in the loaded scene.
 */
#include <algorithm>
#include <iomanip>
#include <sstream>

#include "runner/commands.hpp"
#include "runner/nearest.hpp"

namespace runner {

namespace {

// A city by its number (2 to 6) or scene name (t2 to t6), or a scene path.
std::string ScenePath(const std::string& word) {
  // A slash marks a ready path, which skips the city list and goes to the host as it stands.
  if (word.find('/') != std::string::npos) return word;
  const std::vector<std::string> names{"t2", "t3", "t4", "t5", "t6"};
  // A single character gets the t in front: "3" becomes "t3" and then scene/levels/t3/t3.lv, while
  // "7" becomes "t7" and is refused by the list.
  const std::string name = word.size() == 1 ? "t" + word : word;
  if (std::find(names.begin(), names.end(), name) == names.end())
    Unknown("city", word, {"2", "3", "4", "5", "6", "t2", "t3", "t4", "t5", "t6"});
  return "scene/levels/" + name + "/" + name + ".lv";
}

}  // namespace

void RegisterSceneCommands(CommandTable& t) {
  t["scene"] = {"scene CITY | SCENE_PATH",
                "loads a track scene: a city 2 to 6 (or t2 to t6), or its path",
                [](Session& s, const Args& a) {
                  Need(a, 2, 2, "scene CITY | SCENE_PATH");
                  const std::string path = ScenePath(a[1]);
                  if (!s.host().LoadScene(path)) Malformed("scene " + path + " did not load");
                }};
  ShowTargets()["cars"] = {
      "show cars", "the cars of the loaded scene with place, progress and speed",
      [](Session& s, const Args&) {
        host::EntityWorld& world = s.host().world();
        for (platform::EntityHandle car : world.cars()) {
          const host::CarModel& c = *world.CarModelOf(car);
          // Each car's line is built in a stream of its own, so the fixed two-place format does
          // not stay set on the session's output.
          std::ostringstream line;
          line << std::fixed << std::setprecision(2) << world.Name(car) << " place " << c.Place()
               << " progress " << c.RaceProgress() << " speed " << c.Speed() << " path "
               << world.PathName(car) << (c.IsHidden() ? " hidden" : "") << "\n";
          s.out() << line.str();
        }
      }};
}

}  // namespace runner
