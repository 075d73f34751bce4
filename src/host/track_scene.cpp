// Scene files, assets/scenes/<scene>.json. One object:
//   "scene":   the scene path the shell loads, "scene/levels/t2/t2.lv".
//   "paths":   name -> {"kind": "main" | "branch" | "reverse", "points": [[x, y, z], ...]};
//              points within 100 km of the origin, paths at most 100 km long;
//              exactly one main path, closed (its last point joins its first); an extra path
//              also has "from" and "to", the main-path metres where it leaves and rejoins.
//   "entities": in file order (the order of their Init and Update), each
//              {"name", "behaviour", "path" (default the main path), "at" (metres along it),
//               "length" (metres covered from "at" on, default 0: a point), "lane" (metres to
//               the right), "area_lane" and "area_width" (the lanes the area covers, default
//               the whole road), "knock" (contacts it asks for knock a car back), "properties"
//               {name: flag | number (-2e9 to 2e9) | text}, "animation" {"length": s, "marks":
//               {name: s}}}.
//              Names are unique and hold no ".".
//   "wires":   [{"from": "entity.OutputPort", "to": "entity.InputPort"}], always connected.
//   "eventgraphs": path -> {"wires": [...], "sequence": [{"delay": s, "port": "entity.Input",
//              "value": n}]}; the wires connect and the sequence runs once the graph starts,
//              each step "delay" seconds after the one before.
//   "start_layouts": three, ids 1, 2, 3: {"id", "eventgraph", "startpoints": [names of
//              "startpoint" entities, the player's first, at most 8]}. Every layout needs
//              checkpoints 1, 2 and 3 and a finish line whose "levelenableid" is its id.
#include "host/track_scene.hpp"

#include <algorithm>
#include <set>

#include "core/format.hpp"
#include "data/json_reader.hpp"
#include "host/parsed_files.hpp"

namespace host {

using data::JsonReader;

namespace {

void OnlyKeys(const JsonReader& r, std::initializer_list<std::string_view> allowed) {
  for (const std::string& key : r.Keys())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      r.At(key).Fail("is not a known key");
}

// A scene lies within this many metres of its origin, and no path is longer: the world
// files its areas by the metre along each path.
constexpr double kSceneReach = 100000;

core::Vector3 ReadPoint(const JsonReader& r) {
  r.RequireSize(3);
  return {r.At(0).Number(-kSceneReach, kSceneReach), r.At(1).Number(-kSceneReach, kSceneReach),
          r.At(2).Number(-kSceneReach, kSceneReach)};
}

platform::PropertyValue ReadProperty(const JsonReader& r) {
  if (r.IsBool()) return r.Bool();
  // Behaviours read many numbers as whole ones (ids, layouts, effects): each must fit.
  if (r.IsNumber()) return r.Number(-2e9, 2e9);
  if (r.IsString()) return r.Text();
  r.Fail("must be a flag, a number or a text");
}

ScenePort ReadPort(const JsonReader& r, const TrackScene& scene) {
  const std::string text = r.Text();
  const auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) r.Fail("must be entity.port");
  const int entity = scene.FindEntity(std::string_view(text).substr(0, dot));
  if (entity < 0) r.Fail("names no entity of the scene");
  return {entity, text.substr(dot + 1)};
}

std::vector<SceneWire> ReadWires(const JsonReader& r, const TrackScene& scene) {
  r.RequireArray();
  std::vector<SceneWire> wires;
  for (std::size_t i = 0; i < r.Size(); ++i) {
    const JsonReader w = r.At(i);
    OnlyKeys(w, {"from", "to"});
    wires.push_back({ReadPort(w.At("from"), scene), ReadPort(w.At("to"), scene)});
  }
  return wires;
}

void ReadPaths(const JsonReader& r, TrackScene& scene) {
  r.RequireObject();
  std::vector<ScenePath> extra;
  for (const std::string& name : r.Keys()) {
    const JsonReader p = r.At(name);
    OnlyKeys(p, {"kind", "points", "from", "to"});
    const std::string kind = p.Text("kind");
    if (kind != "main" && kind != "branch" && kind != "reverse")
      p.At("kind").Fail("must be main, branch or reverse");
    const JsonReader pts = p.At("points");
    pts.RequireArray();
    const bool main = kind == "main";
    if (pts.Size() < (main ? 3u : 2u))
      pts.Fail(main ? "a main path needs at least 3 points" : "a path needs at least 2 points");
    std::vector<core::Vector3> points;
    for (std::size_t i = 0; i < pts.Size(); ++i)
      points.push_back(ReadPoint(pts.At(i)));
    ScenePath path{TrackPath(name, std::move(points), main), kind, 0, 0};
    if (path.path.length() <= 0) pts.Fail("must have a length");
    if (path.path.length() > kSceneReach)
      pts.Fail("is " + core::NumberText(path.path.length()) + " m long; a path may be at most " +
               core::NumberText(kSceneReach) + " m");
    if (main) {
      if (!scene.paths.empty()) p.At("kind").Fail("a scene has exactly one main path");
      scene.paths.push_back(std::move(path));
    } else {
      extra.push_back(std::move(path));
    }
  }
  if (scene.paths.empty()) r.Fail("needs a main path");
  const double main_length = scene.paths.front().path.length();
  for (ScenePath& path : extra) {
    const JsonReader p = r.At(path.path.name());
    path.from = p.Number("from", 0, main_length);
    path.to = p.Number("to", 0, main_length);
    scene.paths.push_back(std::move(path));
  }
}

SceneEntity ReadEntity(const JsonReader& e, const TrackScene& scene) {
  OnlyKeys(e, {"name", "behaviour", "path", "at", "length", "lane", "area_lane", "area_width",
               "knock", "properties", "animation"});
  SceneEntity out;
  out.name = e.Text("name");
  if (out.name.empty() || out.name.find('.') != std::string::npos)
    e.At("name").Fail("must be a name without a dot");
  if (scene.FindEntity(out.name) >= 0) e.At("name").Fail("is the name of an earlier entity");
  out.behaviour = e.Text("behaviour");
  if (out.behaviour.empty()) e.At("behaviour").Fail("must name a behaviour");
  if (auto p = e.Find("path")) {
    out.path = scene.FindPath(p->Text());
    if (out.path < 0) p->Fail("names no path of the scene");
  }
  const double length = scene.paths[static_cast<std::size_t>(out.path)].path.length();
  out.at = e.Has("at") ? e.Number("at", 0, length) : 0;
  out.length = e.Has("length") ? e.Number("length", 0, length) : 0;
  out.lane = e.Has("lane") ? e.Number("lane", -50, 50) : 0;
  out.area_lane = e.Has("area_lane") ? e.Number("area_lane", -50, 50) : 0;
  out.area_width = e.Has("area_width") ? e.Number("area_width", 0, 100) : 0;
  out.knock = e.Has("knock") && e.At("knock").Bool();
  if (auto props = e.Find("properties")) {
    props->RequireObject();
    for (const std::string& key : props->Keys())
      out.properties.Set(key, ReadProperty(props->At(key)));
  }
  if (auto anim = e.Find("animation")) {
    OnlyKeys(*anim, {"length", "marks"});
    out.animation_length = anim->Number("length", 0.01, 3600);
    const JsonReader marks = anim->At("marks");
    marks.RequireObject();
    for (const std::string& key : marks.Keys())
      out.marks.push_back({key, marks.Number(key, 0, out.animation_length)});
    std::sort(out.marks.begin(), out.marks.end(),
              [](const SceneMark& a, const SceneMark& b) { return a.at < b.at; });
  }
  return out;
}

// Whether a car on an extra path skips main-path metre `at`.
bool Bypasses(const TrackScene& scene, const ScenePath& path, double at) {
  const TrackPath& main = scene.paths.front().path;
  return main.Wrap(at - path.from) < main.Wrap(path.to - path.from);
}

void CheckLayoutTrack(const JsonReader& layout, const TrackScene& scene, int id) {
  std::set<int> checkpoints;
  bool finish = false;
  for (const SceneEntity& e : scene.entities) {
    if (e.properties.Number("levelenableid", 1) != id) continue;
    if (e.behaviour == "checkpoint")
      checkpoints.insert(static_cast<int>(e.properties.Number("id", 1)));
    if (e.behaviour == "finish_line") finish = true;
    if ((e.behaviour == "checkpoint" || e.behaviour == "finish_line") && e.path == 0)
      for (std::size_t p = 1; p < scene.paths.size(); ++p)
        if (Bypasses(scene, scene.paths[p], e.at))
          layout.Fail(e.name + " lies beside path " + scene.paths[p].path.name() +
                      ": a car on that path would never cross it");
  }
  for (int cp = 1; cp <= 3; ++cp)
    if (checkpoints.count(cp) == 0)
      layout.Fail("start layout " + std::to_string(id) + " has no checkpoint " +
                  std::to_string(cp));
  if (!finish) layout.Fail("start layout " + std::to_string(id) + " has no finish line");
}

}  // namespace

int TrackScene::FindPath(std::string_view name) const {
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (paths[i].path.name() == name) return static_cast<int>(i);
  return -1;
}

int TrackScene::FindEntity(std::string_view name) const {
  for (std::size_t i = 0; i < entities.size(); ++i)
    if (entities[i].name == name) return static_cast<int>(i);
  return -1;
}

const SceneEventGraph* TrackScene::FindGraph(std::string_view path) const {
  for (const SceneEventGraph& g : eventgraphs)
    if (g.path == path) return &g;
  return nullptr;
}

TrackScene LoadTrackScene(const std::filesystem::path& file) {
  static ParsedFiles<TrackScene> scenes;
  return scenes.Get(file, ParseTrackScene);
}

TrackScene ParseTrackScene(std::string_view text, const std::string& file) {
  const data::JsonDocument json = JsonReader::ParseText(text, file);
  return ReadTrackScene(JsonReader(json, file));
}

TrackScene ReadTrackScene(const JsonReader& root) {
  root.RequireObject();
  OnlyKeys(root, {"scene", "paths", "entities", "wires", "eventgraphs", "start_layouts"});
  TrackScene scene;
  scene.file = root.File();
  scene.scene = root.Text("scene");
  ReadPaths(root.At("paths"), scene);

  const JsonReader entities = root.At("entities");
  entities.RequireArray();
  for (std::size_t i = 0; i < entities.Size(); ++i)
    scene.entities.push_back(ReadEntity(entities.At(i), scene));

  if (auto wires = root.Find("wires")) scene.wires = ReadWires(*wires, scene);

  const JsonReader graphs = root.At("eventgraphs");
  graphs.RequireObject();
  for (const std::string& path : graphs.Keys()) {
    const JsonReader g = graphs.At(path);
    OnlyKeys(g, {"wires", "sequence"});
    SceneEventGraph graph{path, {}, {}};
    if (auto wires = g.Find("wires")) graph.wires = ReadWires(*wires, scene);
    const JsonReader seq = g.At("sequence");
    seq.RequireArray();
    for (std::size_t i = 0; i < seq.Size(); ++i) {
      const JsonReader s = seq.At(i);
      OnlyKeys(s, {"delay", "port", "value"});
      SceneStep step;
      step.delay = s.Has("delay") ? s.Number("delay", 0, 3600) : 0;
      step.target = ReadPort(s.At("port"), scene);
      if (s.Has("value")) step.value = s.Int("value");
      graph.sequence.push_back(std::move(step));
    }
    scene.eventgraphs.push_back(std::move(graph));
  }

  const JsonReader layouts = root.At("start_layouts");
  layouts.RequireSize(3);
  for (std::size_t i = 0; i < 3; ++i) {
    const JsonReader l = layouts.At(i);
    OnlyKeys(l, {"id", "eventgraph", "startpoints"});
    StartLayout layout;
    layout.id = l.Int("id", 1, 3);
    if (layout.id != static_cast<int>(i) + 1) l.At("id").Fail("layouts are 1, 2, 3 in order");
    layout.eventgraph = l.Text("eventgraph");
    if (scene.FindGraph(layout.eventgraph) == nullptr)
      l.At("eventgraph").Fail("names no event graph of the scene");
    const JsonReader points = l.At("startpoints");
    points.RequireArray();
    if (points.Size() < 1 || points.Size() > 8) points.Fail("must list 1 to 8 start points");
    for (std::size_t k = 0; k < points.Size(); ++k) {
      const int e = scene.FindEntity(points.At(k).Text());
      if (e < 0 || scene.entities[static_cast<std::size_t>(e)].behaviour != "startpoint")
        points.At(k).Fail("names no startpoint entity");
      layout.startpoints.push_back(e);
    }
    CheckLayoutTrack(l, scene, layout.id);
    scene.start_layouts.push_back(std::move(layout));
  }
  return scene;
}

std::filesystem::path SceneFileFor(const std::filesystem::path& dir, std::string_view scene_path) {
  return dir / (std::filesystem::path(std::string(scene_path)).stem().string() + ".json");
}

}  // namespace host
