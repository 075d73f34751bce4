/*
 * Keeps a tree of UI pages in memory, drives the behaviours bound to its nodes and writes what
 * happens to a record. Load builds a page from its layout and runs the init callbacks once; Open
 * puts it on top of open_, the stack that key, touch, broadcast and name lookup go through, and
 * Close takes it off but keeps its nodes for the next Open. nodes_ owns the nodes, while the other
 * containers hold plain pointers into it. Callbacks may open or close pages, so the routing loops
 * walk a copy of the stack and check each page's open flag again before using it.
 */
#include "host/ui_headless.hpp"

#include <algorithm>
#include <cmath>

#include "core/format.hpp"
#include "core/plain_name.hpp"
#include "data/data_error.hpp"
#include "data/json_reader.hpp"
#include "host/headless_bridge.hpp"
#include "host/parsed_files.hpp"
#include "host/ui_layout.hpp"

namespace host {

namespace {

// Pre-order walk that tolerates children added or removed by the callbacks.
template <typename F>
void Walk(UiNode& node, const F& f) {
  f(node);
  // Children are reached by index and the size is read again on each turn, since a child added by
  // f can move the vector's storage and would leave an iterator dangling.
  for (std::size_t i = 0; i < node.children.size(); ++i)
    Walk(*node.children[i], f);
}

// Both bits set means that neither frame callback does anything, so a node with such a behaviour
// needs no frame work.
constexpr unsigned kFrameDefaults =
    platform::Behaviour::kDefaultUpdate | platform::Behaviour::kDefaultPostUpdate;

// Nodes below a page are walked only while the page is open; the page flag lives on the root.
// Subtrees without frame work are passed over: a default callback does nothing.
void UpdateTree(UiNode& node, UiNode& page, double dt, bool post) {
  if (node.frame_busy) {
    platform::Behaviour& b = *node.behaviour;
    if (post && (b.frame_defaults & platform::Behaviour::kDefaultPostUpdate) == 0)
      b.PostUpdate(dt);
    else if (!post && (b.frame_defaults & platform::Behaviour::kDefaultUpdate) == 0)
      b.Update(dt);
    // Checked after the call, so a behaviour whose flags now show both callbacks as defaults drops
    // out and later frames pass over it.
    if (b.frame_defaults == kFrameDefaults) node.SetFrameBusy(false);
  }
  // frame_work includes the node itself when it is busy. A busy node with 1 has no busy descendant
  // and stops here; with 3 the walk goes on below it.
  if (node.frame_work == (node.frame_busy ? 1 : 0)) return;  // nothing below
  // The open flag is read before each child, so a callback that closes the page also ends the walk
  // over the remaining siblings.
  for (std::size_t i = 0; i < node.children.size() && page.open; ++i)
    if (node.children[i]->frame_work > 0) UpdateTree(*node.children[i], page, dt, post);
}

}  // namespace

HeadlessUi::HeadlessUi(Record& record, const HeadlessBridge& bridge,
                       std::filesystem::path layouts_dir)
    : record_(record), bridge_(bridge) {
  layout_dirs_.push_back(std::move(layouts_dir));
  desktop_ = &NewNode("Desktop", "desktop", std::nullopt);
  // Room for four nested routing calls over sixteen open pages each, so that ordinary frames and
  // input need no allocation for their page lists.
  snapshots_.resize(4);
  for (auto& s : snapshots_)
    s.reserve(16);
  animating_.reserve(64);
  animation_pass_.reserve(64);
  animation_ended_.reserve(16);
}

HeadlessUi::~HeadlessUi() = default;

// Drops all pages without calling EventDeactive or EventReleaseCapture. Every node reference or
// control pointer handed out earlier is invalid afterwards. The layout folders and the behaviour
// registry stay as they are, and ids start again from kFirstOwnId, so the same loads give the same
// ids.
void HeadlessUi::Clear() {
  given_layouts_.clear();
  language_ = "en";
  problems_.clear();
  pages_.clear();
  open_.clear();
  ids_.clear();
  bound_objects_.clear();
  touch_captures_.clear();
  capture_all_ = nullptr;
  animating_.clear();
  animation_pass_.clear();
  animation_ended_.clear();
  hits_.clear();
  nodes_.clear();
  next_id_ = kFirstOwnId;
  desktop_ = &NewNode("Desktop", "desktop", std::nullopt);
}

// A layout given here replaces an earlier one of the same name, but a page that is already loaded
// keeps its nodes, because Load looks for those first.
void HeadlessUi::AddLayout(std::string page, const nlohmann::json& layout) {
  try {
    given_layouts_[page] = data::JsonDocument::FromJson(layout);
  } catch (const data::JsonDocument::SyntaxError& e) {
    throw platform::UiError("layout " + page + ": " + e.what());
  }
}

void HeadlessUi::AddLayoutText(std::string page, std::string_view text) {
  try {
    given_layouts_[page] = data::JsonReader::ParseText(text, "layout " + page);
  } catch (const data::DataError& e) {
    throw platform::UiError(e.what());
  }
}

// The view points into path_, which the next call overwrites; copy it to keep it longer.
std::string_view HeadlessUi::PathOf(const UiNode& node) {
  path_.clear();
  node.AppendPath(path_);
  return path_;
}

void HeadlessUi::Problem(std::string text) {
  // Recorded before the move below, which leaves text without a dependable value.
  record_.Add("problem " + text);
  problems_.push_back(std::move(text));
}

std::string HeadlessUi::ChannelName() const {
  return bridge_.channel();
}

bool HeadlessUi::HasSymbol(std::string_view key) const {
  return bridge_.symbols.Has(key);
}

bool HeadlessUi::SymbolDrawable(std::string_view key) const {
  return bridge_.symbols.Drawable(key);
}

// Creates a node owned by nodes_ and not yet attached to a parent. The reference stays valid while
// nodes_ grows, since the vector holds pointers. A duplicate id is refused before anything is
// stored, so the throw leaves both containers unchanged.
UiNode& HeadlessUi::NewNode(std::string name, std::string kind,
                            std::optional<platform::ControlId> id) {
  const platform::ControlId node_id = id ? *id : next_id_++;
  if (ids_.contains(node_id))
    throw platform::UiError("id " + std::to_string(node_id) + " is already used by " +
                            ids_.at(node_id)->Path());
  nodes_.push_back(std::make_unique<UiNode>(*this, std::move(name), std::move(kind), node_id));
  UiNode& node = *nodes_.back();
  ids_[node_id] = &node;
  return node;
}

// Returns the reason for a failure, or nullopt when the node is bound. An entry with an object
// shares that one object, so it can drive a single node at a time; an entry with a maker gives
// each node an instance of its own.
std::optional<std::string> HeadlessUi::Bind(UiNode& node, const std::string& behaviour_name) {
  const platform::BehaviourRegistry::Entry* entry =
      registry_ == nullptr ? nullptr : registry_->Find(behaviour_name);
  if (entry == nullptr) return "no behaviour is named \"" + behaviour_name + "\"";
  if (entry->object != nullptr) {
    if (bound_objects_.contains(entry->object))
      return "behaviour \"" + behaviour_name + "\" already drives another page or control";
    bound_objects_.insert(entry->object);
    node.behaviour = entry->object;
  } else {
    node.instance = entry->maker();
    node.behaviour = node.instance.get();
  }
  node.behaviour_name = behaviour_name;
  node.SetFrameBusy(node.behaviour->frame_defaults != kFrameDefaults);
  return std::nullopt;
}

UiNode* HeadlessUi::LoadedPage(std::string_view name) const {
  auto it = pages_.find(name);
  return it == pages_.end() ? nullptr : it->second;
}

UiNode& HeadlessUi::Load(std::string_view name) {
  // A loaded page is returned as it stands, open or closed, and its init callbacks do not run
  // again.
  if (UiNode* page = LoadedPage(name)) return *page;
  // A page name is a name, looked up in the layout folders only: never a path.
  if (!core::IsPlainName(name))
    throw platform::UiError("page \"" + std::string(name) +
                            "\" is not a page name (letters, digits and _ only)");
  data::JsonDocument layout;
  std::string file;
  // A layout given in memory wins over a file of the same name.
  if (auto it = given_layouts_.find(name); it != given_layouts_.end()) {
    layout = it->second;
    file = "layout " + std::string(name);
  } else {
    std::filesystem::path path;
    for (const auto& dir : layout_dirs_) {
      const auto candidate = dir / (std::string(name) + ".json");
      if (std::filesystem::exists(candidate)) {
        // The first folder that has the file wins, so the order of layout_dirs_ is the order of
        // precedence.
        path = candidate;
        break;
      }
    }
    if (path.empty())
      throw platform::UiError("page \"" + std::string(name) + "\" has no layout (" +
                              (layout_dirs_.front() / (std::string(name) + ".json")).string() +
                              ")");
    try {
      // Static, so the parsed layouts are shared by every HeadlessUi in the process and outlast
      // Clear.
      static ParsedFiles<data::JsonDocument> layouts;
      layout = layouts.Get(path, data::JsonReader::ParseText);
    } catch (const data::DataError& e) {
      throw platform::UiError(e.what());
    }
    file = path.string();
  }
  // Nodes are only appended during the build, so on a failure everything from this index on
  // belongs to the broken page.
  const std::size_t first_new = nodes_.size();
  UiNode* page = nullptr;
  try {
    page = &BuildPage(*this, name, layout, file);
  } catch (...) {
    // A broken layout leaves nothing behind: its ids and behaviours are free again.
    for (std::size_t i = first_new; i < nodes_.size(); ++i) {
      ids_.erase(nodes_[i]->id);
      // A node without its own instance is driven by a shared object, which has to be released
      // here before another node can bind it. For a node with no behaviour the erase finds
      // nothing.
      if (nodes_[i]->instance == nullptr) bound_objects_.erase(nodes_[i]->behaviour);
      // The links are cut first because resize destroys the nodes one by one, and none should
      // still point at a node already gone.
      nodes_[i]->parent = nullptr;
      nodes_[i]->children.clear();
    }
    nodes_.resize(first_new);
    throw;
  }
  // Entered before the init callbacks run, so a callback that loads this page again gets it back
  // instead of building a second one.
  pages_[std::string(name)] = page;
  InitTree(*page);
  return *page;
}

void HeadlessUi::InitTree(UiNode& root) {
  std::vector<UiNode*> nodes;
  Walk(root, [&nodes](UiNode& n) { nodes.push_back(&n); });
  // Two passes: every Init in the tree has run before the first EventInit, which may therefore
  // count on its neighbours being set up. The list is taken beforehand, so nodes added by these
  // callbacks are not part of it.
  for (UiNode* n : nodes)
    if (n->behaviour != nullptr) n->behaviour->Init(*n);
  for (UiNode* n : nodes)
    if (n->behaviour != nullptr) n->behaviour->EventInit(n->id);
}

UiNode& HeadlessUi::Open(std::string_view name, bool dialog) {
  UiNode& page = Load(name);
  // A page that is already open moves to the top instead of being listed twice, and its nodes get
  // EventActive again.
  open_.erase(std::remove(open_.begin(), open_.end(), &page), open_.end());
  open_.push_back(&page);
  page.open = true;
  page.dialog = dialog;
  Note("open " + page.name + (dialog ? " dialog" : " window"));
  std::vector<UiNode*> nodes;
  Walk(page, [&nodes](UiNode& n) { nodes.push_back(&n); });
  for (UiNode* n : nodes) {
    // An EventActive callback may close the page; the nodes after it are then not told that it is
    // active.
    if (!page.open) break;
    if (n->behaviour != nullptr) n->behaviour->EventActive(platform::Caller(*n));
  }
  return page;
}

void HeadlessUi::Close(platform::Control& control) {
  // Any control of the page will do, as the whole page is closed through its root. A second Close,
  // or one on a tree that is not a page, does nothing.
  UiNode& page = static_cast<UiNode&>(control).Root();
  if (!page.is_page || !page.open) return;
  // Cleared before any callback runs, so a Close made from inside one returns at the check above.
  page.open = false;
  ReleaseCapturesIn(page);
  open_.erase(std::remove(open_.begin(), open_.end(), &page), open_.end());
  Note("close " + page.name);
  std::vector<UiNode*> nodes;
  Walk(page, [&nodes](UiNode& n) { nodes.push_back(&n); });
  for (UiNode* n : nodes)
    if (n->behaviour != nullptr) n->behaviour->EventDeactive(platform::Caller(*n));
}

bool HeadlessUi::IsOpen(std::string_view page_name) const {
  const UiNode* page = LoadedPage(page_name);
  return page != nullptr && page->open;
}

// Searches open pages only, from the top down, and tests a page's own name before its descendants.
// When two pages use the same name, the upper one answers.
platform::Control* HeadlessUi::FindControl(std::string_view name) {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if ((*it)->name == name) return *it;
    if (platform::Control* found = (*it)->Find(name)) return found;
  }
  return nullptr;
}

platform::Control* HeadlessUi::ControlById(platform::ControlId id) {
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second;
}

namespace {

// The n-th descendant of that name, in the order Find walks (clones share their name).
UiNode* FindNth(const UiNode& node, std::string_view name, int& n) {
  // n is shared by the whole recursion and goes down by one at each match only, as the name is
  // compared first. With n = 2 the first two matches bring it to 0 and the third is returned.
  for (UiNode* child : node.children) {
    if (child->name == name && n-- == 0) return child;
    if (UiNode* found = FindNth(*child, name, n)) return found;
  }
  return nullptr;
}

// "name" or "name[N]".
UiNode* FindStep(const UiNode& node, std::string_view step) {
  int n = 0;
  const std::size_t open = step.rfind('[');
  if (!step.empty() && step.back() == ']' && open != std::string_view::npos && open > 0) {
    // For "slot[2]" open is 4, so digits is the 7 - 4 - 2 = 1 character "2" and step becomes
    // "slot". At most six digits are accepted, which keeps stoi within int. An index that is not a
    // number finds nothing.
    const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
      return nullptr;
    n = std::stoi(std::string(digits));
    step = step.substr(0, open);
  }
  return FindNth(node, step, n);
}

}  // namespace

// The first step names a loaded page, open or not. Each later step searches the whole subtree of
// the node before it, so "menu.ok" also finds an ok nested several levels down in menu.
UiNode* HeadlessUi::FindByPath(std::string_view path) const {
  std::size_t dot = path.find('.');
  UiNode* node = LoadedPage(path.substr(0, dot));
  while (node != nullptr && dot != std::string_view::npos) {
    const std::size_t start = dot + 1;
    dot = path.find('.', start);
    node = FindStep(*node, path.substr(start, dot - start));
  }
  return node;
}

// Clones.

UiNode& HeadlessUi::CloneTree(const UiNode& source) {
  // Each copied node gets a new id. Listeners and the state of a running animation are not copied,
  // and the top of the copy has no parent until the caller attaches it.
  UiNode& copy = NewNode(source.name, source.kind, std::nullopt);
  copy.visible = source.visible;
  copy.input = source.input;
  copy.tint = source.tint;
  copy.symbol = source.symbol;
  copy.text = source.text;
  copy.utf8 = source.utf8;
  copy.font_style = source.font_style;
  copy.font_flags = source.font_flags;
  copy.outline = source.outline;
  copy.top_color = source.top_color;
  copy.bottom_color = source.bottom_color;
  copy.material = source.material;
  copy.position = source.position;
  copy.z = source.z;
  copy.size = source.size;
  copy.scale = source.scale;
  copy.animations = source.animations;
  if (source.behaviour != nullptr) {
    // A shared object cannot drive a second node, so the copy is made without a behaviour and the
    // loss is reported as a problem instead of thrown.
    if (source.instance == nullptr) {
      Problem("clone of " + source.Path() + " has no behaviour: \"" + source.behaviour_name +
              "\" drives one node only");
    } else if (!Bind(copy, source.behaviour_name)) {
      // Copied before Clone runs InitTree, so Init already sees the source's property values.
      copy.behaviour->properties = source.behaviour->properties;
    }
  }
  for (const UiNode* child : source.children)
    copy.AddChild(CloneTree(*child));
  return copy;
}

platform::Control& HeadlessUi::Clone(platform::Control& source) {
  UiNode& copy = CloneTree(static_cast<UiNode&>(source));
  InitTree(copy);
  return copy;
}

// Animations.

// The node's own flag keeps the list free of repeats without a search.
void HeadlessUi::Animate(UiNode& node) {
  if (node.animating) return;
  node.animating = true;
  animating_.push_back(&node);
}

void HeadlessUi::Frame(double dt) {
  // The pass runs over a copy while animating_ is rebuilt by Animate. Clearing each node's flag
  // below is what lets Animate list it again; a node that is not listed again has left the
  // animation work.
  animation_pass_.assign(animating_.begin(), animating_.end());
  animating_.clear();
  animation_ended_.clear();
  for (UiNode* node : animation_pass_) {
    node->animating = false;
    UiAnimation& a = node->animation;
    if (!node->has_animation || a.over) continue;
    // A paused animation, or one on a closed page, stays listed but its time stands still, so it
    // goes on later from the same point.
    if (a.paused || !node->Root().open) {
      Animate(*node);
      continue;
    }
    a.time += dt;
    if (a.time < a.duration) {
      Animate(*node);
    } else if (a.loop && a.duration > 0) {
      // The remainder is kept so that a loop does not drift: with a duration of 1.5, a time of 1.6
      // becomes 0.1, not 0. A loop of zero duration ends below instead, as fmod by zero gives no
      // number.
      a.time = std::fmod(a.time, a.duration);
      Animate(*node);
    } else {
      a.time = a.duration;
      a.over = true;
      animation_ended_.push_back(node);
    }
  }
  // End callbacks wait until every animation has moved on, so one that starts another animation
  // does not disturb the pass; the new one first advances in the next frame.
  for (UiNode* node : animation_ended_) {
    Note("animation end " + node->Path() + " " + node->animation.name);
    if (node->on_animation_end) {
      // Called through a copy, because the callback may replace on_animation_end while it runs.
      const platform::AnimationEnd callback = node->on_animation_end;
      callback(*node, 0);
    }
  }
}

void HeadlessUi::UpdatePages(double dt) {
  const Snapshot snapshot(*this);
  std::vector<UiNode*>& pages = snapshot.pages;
  // Every open page gets its Update before any page gets PostUpdate, from the bottom page to the
  // top. A page opened during the pass is not in the snapshot and waits for the next frame.
  for (bool post : {false, true})
    for (UiNode* page : pages)
      if (page->open && page->frame_work > 0) UpdateTree(*page, *page, dt, post);
}

// snapshot_depth_ tells how many lists are in use, so a routing call made from inside a callback
// fills a list of its own. assign keeps the capacity from earlier use.
std::vector<UiNode*>& HeadlessUi::TakeSnapshot() {
  if (snapshot_depth_ == snapshots_.size()) snapshots_.emplace_back();
  std::vector<UiNode*>& s = snapshots_[snapshot_depth_++];
  s.assign(open_.begin(), open_.end());
  return s;
}

// Keys: the top page first; a 0 leaves the key to the page beneath, and a page
// that defines no key callback keeps the key from the pages it covers.

void HeadlessUi::KeyDown(int key) {
  RouteKey(key, true);
}
void HeadlessUi::KeyUp(int key) {
  RouteKey(key, false);
}

void HeadlessUi::RouteKey(int key, bool down) {
  const Snapshot snapshot(*this);
  std::vector<UiNode*>& pages = snapshot.pages;
  for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
    UiNode* page = *it;
    if (!page->open) continue;
    platform::Behaviour* b = page->GetBehaviour();
    const platform::Result r =
        b == nullptr ? platform::kNotDefined : (down ? b->EventKeyDown(key) : b->EventKeyUp(key));
    // A page with no behaviour stops the key as well, since kNotDefined counts as kept here.
    // Touches treat it the other way round and pass on.
    if (!r || *r != 0) break;
  }
}

// Touches.

namespace {

platform::Result TouchCallback(platform::Behaviour& b, platform::TouchKind kind, int touch,
                               double x, double y) {
  switch (kind) {
    case platform::TouchKind::Begin:
      return b.EventTouchBegin(touch, x, y);
    case platform::TouchKind::Move:
      return b.EventTouchMove(touch, x, y);
    case platform::TouchKind::End:
      return b.EventTouchEnd(touch, x, y);
  }
  return platform::kNotDefined;
}

}  // namespace

// The nearest behaviour at or above the node, so a plain control is driven by whatever contains
// it; null when nothing up to the root has one.
platform::Behaviour* HeadlessUi::Driver(UiNode& node) {
  for (UiNode* n = &node; n != nullptr; n = n->parent)
    if (n->behaviour != nullptr) return n->behaviour;
  return nullptr;
}

void HeadlessUi::DeliverTo(UiNode& node, platform::TouchKind kind, int touch, double x, double y) {
  if (platform::Behaviour* b = Driver(node)) TouchCallback(*b, kind, touch, x, y);
}

// Collects the nodes under the point in the order Touch offers them: later siblings before earlier
// ones, children before their parent. A hidden node takes its whole subtree out, while input
// switched off removes only the node itself.
void HeadlessUi::CollectHits(UiNode& node, const UiNode::Placement& at, double x, double y,
                             std::vector<UiNode*>& out) const {
  if (!node.visible) return;
  for (auto it = node.children.rbegin(); it != node.children.rend(); ++it)
    CollectHits(**it, at.Of(**it, node), x, y, out);
  // Switching input sets it on a control and its children; a child switched on again
  // afterwards takes touches under a parent that stays off.
  if (!node.input) return;
  // A page of no size covers the screen, and so does the first child holding its behaviour.
  const UiNode* page = node.is_page ? &node : node.parent;
  const bool page_root =
      node.is_page || (page != nullptr && page->is_page && page->behaviour_on_first_child &&
                       page->children.front() == &node);
  // Only a page root gets this treatment; any other node of zero size has to pass Covers.
  const bool covers_screen = page_root && node.size.x == 0 && node.size.y == 0;
  if (covers_screen || at.Covers(node, x, y)) out.push_back(&node);
}

void HeadlessUi::Touch(platform::TouchKind kind, int touch, double x, double y) {
  // A finger that lifted holds nothing any more, even when a callback failed.
  struct Lift {
    std::map<int, UiNode*>& captures;
    int touch;
    bool ends;
    // The capture stays in force while End is delivered and is erased on leaving Touch, without an
    // EventReleaseCapture.
    ~Lift() {
      if (ends) captures.erase(touch);
    }
  } lift{touch_captures_, touch, kind == platform::TouchKind::End};
  UiNode* holder = nullptr;
  if (auto it = touch_captures_.find(touch); it != touch_captures_.end()) holder = it->second;
  // A capture of this finger goes before the capture of all touches. Either one skips the hit
  // test, so the holder gets the touch wherever it lands, and its result is not looked at.
  if (holder == nullptr) holder = capture_all_;
  last_touch_.Clear();
  if (holder != nullptr) {
    last_touch_.nodes.push_back(holder);
    last_touch_.taken = true;
    DeliverTo(*holder, kind, touch, x, y);
  } else {
    const Snapshot snapshot(*this);
    std::vector<UiNode*>& pages = snapshot.pages;
    std::vector<UiNode*>& hits = hits_;
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
      if (!(*it)->open) continue;
      hits.clear();
      CollectHits(**it, (*it)->Place(), x, y, hits);
      bool taken = false;
      for (UiNode* n : hits) {
        // There is no climb to the parent's behaviour here, because a parent under the point is in
        // hits itself and has its turn later.
        if (n->behaviour == nullptr) continue;
        last_touch_.nodes.push_back(n);
        const platform::Result r = TouchCallback(*n->behaviour, kind, touch, x, y);
        // Only a defined, nonzero result takes the touch. Zero or no callback offers it to the
        // next hit, then to the page beneath.
        if (r && *r != 0) {
          taken = last_touch_.taken = true;
          break;
        }
      }
      if (taken) break;
    }
  }
}

void HeadlessUi::DeliverTouch(platform::Control& target, platform::TouchKind kind, int touch,
                              double x, double y) {
  DeliverTo(static_cast<UiNode&>(target), kind, touch, x, y);
}

void HeadlessUi::CaptureTouch(platform::Control& control, int touch) {
  // A finger has one holder; a later capture replaces the earlier one without telling it.
  touch_captures_[touch] = &static_cast<UiNode&>(control);
}

void HeadlessUi::ReleaseTouch(platform::Control& control, int touch) {
  auto it = touch_captures_.find(touch);
  // Only the present holder can let go, so a late release from a former one does not take the
  // finger from its successor.
  if (it != touch_captures_.end() && it->second == &control) touch_captures_.erase(it);
}

void HeadlessUi::CaptureAllTouches(platform::Control& control) {
  capture_all_ = &static_cast<UiNode&>(control);
}

void HeadlessUi::ReleaseAllTouches(platform::Control& control) {
  if (capture_all_ == &control) capture_all_ = nullptr;
}

template <typename F>
void HeadlessUi::TakeCaptures(const F& taken) {
  // Holders are gathered and their captures removed before any callback, since EventReleaseCapture
  // may capture or release again and would change the map during the loop.
  std::vector<UiNode*> holders;
  for (auto it = touch_captures_.begin(); it != touch_captures_.end();) {
    if (taken(*it->second)) {
      holders.push_back(it->second);
      it = touch_captures_.erase(it);
    } else {
      ++it;
    }
  }
  if (capture_all_ != nullptr && taken(*capture_all_)) {
    holders.push_back(capture_all_);
    capture_all_ = nullptr;
  }
  // Each holder hears it once, after every capture is gone.
  std::vector<platform::Behaviour*> told;
  for (UiNode* holder : holders) {
    platform::Behaviour* b = Driver(*holder);
    // Compared by behaviour and not by node, because several captured controls may be driven by
    // the same one further up.
    if (b == nullptr || std::find(told.begin(), told.end(), b) != told.end()) continue;
    told.push_back(b);
    b->EventReleaseCapture();
  }
}

void HeadlessUi::DropAllCaptures() {
  TakeCaptures([](const UiNode&) { return true; });
}

void HeadlessUi::ReleaseCapturesIn(const UiNode& root) {
  TakeCaptures([&root](const UiNode& holder) {
    for (const UiNode* n = &holder; n != nullptr; n = n->parent)
      if (n == &root) return true;
    return false;
  });
}

// Control events.

void HeadlessUi::Broadcast(platform::Control& sender, std::string_view event, int p0, int p1) {
  const auto& from = static_cast<UiNode&>(sender);
  Note("event " + std::string(event) + " from " + from.Path() + " " + std::to_string(p0) + " " +
       std::to_string(p1));
  const Snapshot snapshot(*this);
  std::vector<UiNode*>& pages = snapshot.pages;
  // Nothing takes a broadcast: each page still open hears it if its behaviour has a handler for
  // the sender's name. Clones keep their source's name and so reach the same handler.
  for (UiNode* page : pages) {
    if (!page->open) continue;
    platform::Behaviour* b = page->GetBehaviour();
    if (b == nullptr) continue;
    const platform::Handler* handler = b->control_events.Find(from.name);
    if (handler == nullptr) continue;
    // The handler may rebind its own entry while it runs.
    const platform::Handler call = *handler;
    call(platform::ControlEvent(event, p0, p1));
  }
}

void HeadlessUi::SendEvent(platform::Control& sender, platform::Control& target,
                           std::string_view event, int p0, int p1) {
  auto& to = static_cast<UiNode&>(target);
  // Listeners are kept by sender name, so same-named senders share one. A missing or empty handler
  // means the event is dropped silently.
  auto it = to.listeners.find(sender.Name());
  if (it == to.listeners.end() || !it->second) return;
  // Copied because the handler may register a new one under the same name while it runs.
  const platform::Handler call = it->second;
  call(platform::ControlEvent(event, p0, p1));
}

void HeadlessUi::RegisterEvent(platform::Control& target, std::string_view sender_name,
                               platform::Handler handler) {
  // The last registration for a name wins, and no control of that name needs to exist yet.
  static_cast<UiNode&>(target).listeners[std::string(sender_name)] = std::move(handler);
}

// What a page shows.

std::string HeadlessUi::Describe(const UiNode& page) const {
  std::string out;
  // The lambda cannot name itself, so it is handed in as self for the recursion. Only what differs
  // from the defaults is printed: a child of the page may read "  ok (button) text="Go"
  // input=off", with two spaces per level. A hidden node leaves out its whole subtree.
  auto line = [this, &out](const UiNode& n, int depth, const auto& self) -> void {
    if (!n.visible) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += n.name;
    if (!n.kind.empty()) out += " (" + n.kind + ")";
    if (!n.symbol.empty())
      out += " symbol=" + n.symbol + (SymbolDrawable(n.symbol) ? "" : " (not registered)");
    if (!n.material.empty()) out += " material=" + n.material;
    if (!n.text.empty()) out += " text=\"" + n.text + "\"";
    if (!n.input) out += " input=off";
    if (!(n.tint == platform::kTintNormal))
      out += " tint=" + core::NumberText(n.tint.r) + "," + core::NumberText(n.tint.g) + "," +
             core::NumberText(n.tint.b) + "," + core::NumberText(n.tint.a);
    if (n.has_animation)
      out += " animation=" + n.animation.name + (n.animation.over ? "(over)" : "");
    out += "\n";
    for (const UiNode* child : n.children)
      self(*child, depth + 1, self);
  };
  line(page, 0, line);
  return out;
}

}  // namespace host
