// The entity world's ports, wires and running event graphs.
#include "host/entity_world.hpp"

namespace host {

// A graph that is not found, also when no scene is loaded, is reported as a problem and changes
// nothing. Starting a graph again appends its wires a second time and runs a second copy of its
// sequence with its own clock.
bool EntityWorld::StartEventGraph(std::string_view path) {
  const SceneEventGraph* graph = scene_ ? scene_->FindGraph(path) : nullptr;
  if (graph == nullptr) {
    Problem("event graph " + std::string(path) + " is not in the scene");
    return false;
  }
  record_.Add("eventgraph start " + graph->path);
  // Wire ends in the scene are entity numbers; scene_slots_ turns them into slot indices once
  // here, so FireOutput only compares integers.
  for (const SceneWire& w : graph->wires)
    wires_.push_back({scene_slots_[static_cast<std::size_t>(w.from.entity)], w.from.port,
                      scene_slots_[static_cast<std::size_t>(w.to.entity)], w.to.port});
  graphs_.push_back({graph, 0, 0});
  return true;
}

void EntityWorld::RunGraphs(double dt) {
  // Entries are reached by index each time because FireInput can run a script that starts another
  // graph, and the push_back may move the vector.
  for (std::size_t g = 0; g < graphs_.size(); ++g) {
    graphs_[g].clock += dt;
    while (graphs_[g].next < graphs_[g].graph->sequence.size()) {
      const SceneStep& step = graphs_[g].graph->sequence[graphs_[g].next];
      if (graphs_[g].clock < step.delay) break;
      // A delay counts from the previous step, so the remainder carries over: with delays 1 and
      // 0.5 and dt 2, both steps fire and 0.5 stays on the clock.
      graphs_[g].clock -= step.delay;
      ++graphs_[g].next;
      FireInput(scene_slots_[static_cast<std::size_t>(step.target.entity)], step.target.port,
                step.value);
    }
  }
}

void EntityWorld::FireOutput(platform::EntityHandle from, std::string_view port,
                             const platform::PortValue& value) {
  const int index = IndexOf(from);
  if (index < 0) return;
  // Wires started inside a callback join after this firing.
  const std::size_t count = wires_.size();
  for (std::size_t w = 0; w < count; ++w)
    if (wires_[w].from == index && wires_[w].from_port == port)
      FireInput(wires_[w].to, wires_[w].to_port, value);
}

void EntityWorld::FireInput(int index, std::string_view port, const platform::PortValue& value) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  if (!s.alive) return;
  const platform::InputDecl* in = s.decl ? s.decl->FindInput(port) : nullptr;
  if (in == nullptr) {
    Problem("entity " + s.name + " has no input port " + std::string(port));
    return;
  }
  // An Int port is never handed another type: such a value arrives as 0 and is not converted.
  if (in->kind == platform::PortKind::Int && !std::holds_alternative<int>(value)) {
    s.script->Input(in->method, platform::PortValue{0});
    return;
  }
  s.script->Input(in->method, value);
}

}  // namespace host
