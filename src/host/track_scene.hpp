#pragma once
// A track scene as its file describes it (format at the top of track_scene.cpp).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"
#include "host/track_path.hpp"
#include "platform/entity_script.hpp"

namespace host {

struct ScenePath {
  TrackPath path;
  std::string kind;  // "main", "branch" or "reverse"
  double from = 0;   // where an extra path leaves the main path, main-path metres
  double to = 0;     // where it joins it again
};

struct SceneMark {
  std::string name;
  double at = 0;  // seconds into the animation
};

struct SceneEntity {
  std::string name;
  std::string behaviour;
  int path = 0;       // index into TrackScene::paths
  double at = 0;      // metres along the path
  double length = 0;  // the span it covers from `at` on; 0 is a point touched within a car's reach
  double lane = 0;    // metres to the right of the path, where the entity stands
  // Across the road the area covers area_lane -/+ area_width / 2; width 0 is the whole road.
  double area_lane = 0, area_width = 0;
  bool knock = false;  // a contact it asks for knocks the car back
  platform::PropertyTable properties;
  double animation_length = 0;  // 0: no animation
  std::vector<SceneMark> marks;
};

struct ScenePort {
  int entity = 0;  // index into TrackScene::entities
  std::string port;
};

struct SceneWire {
  ScenePort from, to;
};

struct SceneStep {
  double delay = 0;  // seconds after the previous step
  ScenePort target;
  platform::PortValue value;
};

struct SceneEventGraph {
  std::string path;
  std::vector<SceneWire> wires;
  std::vector<SceneStep> sequence;
};

struct StartLayout {
  int id = 0;
  std::string eventgraph;
  std::vector<int> startpoints;  // entity indexes, player's first
};

struct TrackScene {
  std::string file;
  std::string scene;             // the scene path the shell is asked to load
  std::vector<ScenePath> paths;  // the main path first
  std::vector<SceneEntity> entities;
  std::vector<SceneWire> wires;  // always connected
  std::vector<SceneEventGraph> eventgraphs;
  std::vector<StartLayout> start_layouts;  // ids 1, 2, 3 in order

  int FindPath(std::string_view name) const;
  int FindEntity(std::string_view name) const;
  const SceneEventGraph* FindGraph(std::string_view path) const;
};

// Reads and checks a scene file; a DataError names the file, the key and the rule.
TrackScene LoadTrackScene(const std::filesystem::path& file);
// The same from a text held in memory, named as the file it stands for.
TrackScene ParseTrackScene(std::string_view text, const std::string& file);
// The same from a parsed document.
TrackScene ReadTrackScene(const data::JsonReader& root);

// The file of a scene path: scene/levels/t2/t2.lv -> <dir>/t2.json.
std::filesystem::path SceneFileFor(const std::filesystem::path& dir, std::string_view scene_path);

}  // namespace host
