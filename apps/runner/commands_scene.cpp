#include <iomanip>
#include <sstream>

#include "runner/commands.hpp"

namespace runner {

void RegisterSceneCommands(CommandTable& t) {
  t["scene"] = {"scene CITY | SCENE_PATH", [](Session& s, const Args& a) {
                  if (a.size() != 2) Malformed("usage: scene CITY | SCENE_PATH");
                  const std::string path = a[1].find('/') == std::string::npos
                                               ? "scene/levels/" + a[1] + "/" + a[1] + ".lv"
                                               : a[1];
                  if (!s.host().LoadScene(path)) Malformed("scene " + path + " did not load");
                }};
  ShowTargets()["cars"] = [](Session& s, const Args&) {
    host::EntityWorld& world = s.host().world();
    for (platform::EntityHandle car : world.cars()) {
      const host::CarModel& c = *world.CarModelOf(car);
      std::ostringstream line;
      line << std::fixed << std::setprecision(3) << world.Name(car) << " place " << c.Place()
           << " progress " << c.RaceProgress() << " speed " << c.Speed() << " path "
           << world.PathName(car) << (c.IsHidden() ? " hidden" : "") << "\n";
      s.out() << line.str();
    }
  };
}

}  // namespace runner
