/*
 * Loads track scenes from JSON and checks what comes out, first with the city files of the game
 * and then with small scenes damaged on purpose. The good files are checked for what a race needs:
 * a main path, three start layouts, pick-ups and free start points. Each bad scene starts as
 * SquareScene, gets one fault, goes through a real file and must raise a DataError naming that
 * file, the key and the rule. The last test goes through the host, which turns such an error into
 * a reported problem and a false answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "data/data_error.hpp"
#include "host/track_scene.hpp"
#include "support/entity_test_support.hpp"
#include "support/temp_dir.hpp"

namespace {

using nlohmann::json;
using testing_support::SquareScene;

const std::filesystem::path kScenes = std::filesystem::path(KART_SOURCE_DIR) / "assets" / "scenes";

TEST(TrackScene, EveryCityLoadsWithItsLayoutsAndTrack) {
  for (const char* city : {"t2", "t3", "t4", "t5", "t6"}) {
    SCOPED_TRACE(city);
    const host::TrackScene scene = host::LoadTrackScene(kScenes / (std::string(city) + ".json"));
    EXPECT_EQ(scene.scene, "scene/levels/" + std::string(city) + "/" + city + ".lv");
    // The main path comes first in the list, which is why path index 0 stands for it further down.
    EXPECT_EQ(scene.paths.front().path.name(), "Railway_path");
    EXPECT_GT(scene.paths.front().path.length(), 500);
    ASSERT_EQ(scene.start_layouts.size(), 3u);
    const char* graphs[] = {"eventgraph/level.xml", "eventgraph/level2.xml",
                            "eventgraph/level3.xml"};
    for (const host::StartLayout& layout : scene.start_layouts) {
      // The ids must be 1 to 3, as each picks its graph at id - 1: layout 2 takes
      // eventgraph/level2.xml.
      EXPECT_EQ(layout.eventgraph, graphs[layout.id - 1]);
      EXPECT_EQ(layout.startpoints.size(), 8u);
    }
    int boxes = 0, coins = 0, pads = 0;
    for (const host::SceneEntity& e : scene.entities) {
      // A comparison adds 0 or 1, so each line counts the entities of one behaviour.
      boxes += e.behaviour == "item_box";
      coins += e.behaviour == "gold";
      pads += e.behaviour == "acc";
    }
    EXPECT_GT(boxes, 0);
    EXPECT_GT(coins, 0);
    EXPECT_GT(pads, 0);
    EXPECT_EQ(scene.entities.front().behaviour, "level");
    // A car stood on its start point must not already be in an area or on a pick-up.
    const double length = scene.paths.front().path.length();
    for (const host::SceneEntity& start : scene.entities) {
      if (start.behaviour != "startpoint") continue;
      for (const host::SceneEntity& e : scene.entities) {
        // Left out are things on other paths, areas with a width of their own, and entities a car
        // may stand on or beside at the start.
        if (e.path != 0 || e.area_width > 0 || e.behaviour == "startpoint" ||
            e.behaviour == "level" || e.behaviour == "finish_line" ||
            e.behaviour == "carmodelposition")
          continue;
        // An entity without a length is treated as a point with 1.5 of room on either side; one
        // with a length is taken from its start to its end as it is.
        const double reach = e.length > 0 ? 0 : 1.5;
        // How far the start point lies past the near edge of the entity, measured round the closed
        // track. With a length of 600, a start at 10 and a pick-up at 11, it is 10 - 9.5 + 600 =
        // 600.5, which wraps to 0.5; that is not above 3, so the check fails. With the pick-up at
        // 590 it is 21.5, which passes. Without adding the length, fmod could give a negative
        // value.
        const double into = std::fmod(start.at - (e.at - reach) + length, length);
        EXPECT_GT(into, e.length + 2 * reach) << start.name << " stands in " << e.name;
      }
    }
  }
}

TEST(TrackScene, ScenePathNamesItsFile) {
  EXPECT_EQ(host::SceneFileFor("/s", "scene/levels/t5/t5.lv"), std::filesystem::path("/s/t5.json"));
  // Only the name of the last part counts; the folders before it have no say in where the file is
  // looked for.
  EXPECT_EQ(host::SceneFileFor("/s", "../../etc/t5.lv"), std::filesystem::path("/s/t5.json"));
}

struct BadScene {
  const char* what;
  std::function<void(json&)> damage;
  const char* message;  // the key and the rule the error names
};

TEST(TrackScene, BadFilesAreRefusedNamingFileKeyAndRule) {
  const BadScene cases[] = {
      {"no main path", [](json& s) { s["paths"]["Railway_path"]["kind"] = "branch"; },
       "paths: needs a main path"},
      {"two points",
       [](json& s) {
         // Each erase moves the later points down, so erasing index 0 twice removes the first two.
         s["paths"]["Railway_path"]["points"].erase(0);
         s["paths"]["Railway_path"]["points"].erase(0);
       },
       "paths.Railway_path.points: a main path needs at least 3 points"},
      {"unknown key", [](json& s) { s["entities"][1]["lenght"] = 3; },
       "entities[1].lenght: is not a known key"},
      {"twice the same name", [](json& s) { s["entities"][2]["name"] = "start_0"; },
       "entities[2].name: is the name of an earlier entity"},
      {"beyond the path", [](json& s) { s["entities"][1]["at"] = 401; },
       "entities[1].at: must be between 0 and 400, is 401"},
      {"no such path", [](json& s) { s["entities"][1]["path"] = "branch_9"; },
       "entities[1].path: names no path of the scene"},
      {"wire to nobody",
       [](json& s) { s["eventgraphs"]["eventgraph/level.xml"]["wires"][0]["to"] = "nobody.In"; },
       "eventgraphs.eventgraph/level.xml.wires[0].to: names no entity of the scene"},
      {"port without entity",
       [](json& s) { s["eventgraphs"]["eventgraph/level.xml"]["sequence"][0]["port"] = "Init"; },
       "sequence[0].port: must be entity.port"},
      {"two layouts", [](json& s) { s["start_layouts"].erase(2); },
       "start_layouts: must hold 3 entries, holds 2"},
      {"layout without checkpoint 3", [](json& s) { s["entities"][6]["properties"]["id"] = 2; },
       "start_layouts[0]: start layout 1 has no checkpoint 3"},
      {"checkpoint beside a branch",
       [](json& s) {
         // The branch leaves the main path at 100 and joins it again at 200, so a car that takes
         // it skips whatever lies between, cp2 among it.
         s["paths"]["short_cut"] = {{"kind", "branch"},
                                    {"from", 100},
                                    {"to", 200},
                                    {"points", {{100, 0, 0}, {100, 0, 100}}}};
       },
       "start_layouts[0]: cp2 lies beside path short_cut: a car on that path would never cross it"},
      {"start point that is none", [](json& s) { s["start_layouts"][0]["startpoints"][1] = "cp1"; },
       "start_layouts[0].startpoints[1]: names no startpoint entity"},
      {"unknown graph", [](json& s) { s["start_layouts"][1]["eventgraph"] = "eventgraph/x.xml"; },
       "start_layouts[1].eventgraph: names no event graph of the scene"},
      {"property list", [](json& s) { s["entities"][3]["properties"]["levelenableid"] = {1}; },
       "entities[3].properties.levelenableid: must be a flag, a number or a text"},
      {"checkpoint id no whole number holds",
       [](json& s) { s["entities"][6]["properties"]["id"] = 1.22222e17; },
       "entities[6].properties.id: must be between"},
      {"point far beyond the track",
       [](json& s) { s["paths"]["Railway_path"]["points"][1][2] = 6.7e31; },
       "paths.Railway_path.points[1][2]: must be between"},
      {"path longer than a scene reaches",
       [](json& s) {
         // The x value swings between 90000 and -90000, so the 29 legs between the added points
         // are 180000 long each, over 5.2 million together. The expected text names the points as
         // a whole, because the length is at fault and no single coordinate.
         json& points = s["paths"]["Railway_path"]["points"];
         for (int i = 0; i < 30; ++i)
           points.push_back({i % 2 == 0 ? 90000 : -90000, 0, i});
       },
       "paths.Railway_path.points: is "},
  };
  testing_support::TempDir dir;
  for (const BadScene& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so a fault from one case cannot hide or cause the error of the
    // next.
    json scene = SquareScene();
    c.damage(scene);
    const auto file = dir.path() / "bad.json";
    std::ofstream(file) << scene.dump();
    try {
      host::LoadTrackScene(file);
      // Reached only if the load did not throw; the loop goes on to the other cases.
      ADD_FAILURE() << "loaded";
    } catch (const data::DataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

TEST(TrackScene, ABadSceneFileLoadsNothingAndIsReported) {
  testing_support::SceneFixture f;
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "t9.json") << "{\"scene\": ";
  host::HostOptions options{f.dir()};
  // Only the scenes folder is replaced, so the host looks for t9.json and t8.json in the temporary
  // folder.
  options.scenes_dir = dir.path();
  host::HeadlessHost other(options, f.clock());
  EXPECT_FALSE(other.LoadScene("scene/levels/t9/t9.lv"));
  EXPECT_EQ(other.world().scene(), nullptr);
  ASSERT_EQ(other.world().problems().size(), 1u);
  EXPECT_NE(other.world().problems()[0].find("t9.json: not valid JSON"), std::string::npos);
  EXPECT_FALSE(other.LoadScene("scene/levels/t8/t8.lv"));
  // The second failure is added behind the first, so the list keeps both in the order they
  // happened.
  EXPECT_NE(other.world().problems()[1].find("t8.json: cannot be read"), std::string::npos);
}

}  // namespace
