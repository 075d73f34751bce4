/*
 * Implements the nodes of the headless UI tree: a change to what a node shows is stored in its
 * fields and then reported to the shared UI system as a line of the record, usually only when the
 * value differs. Starting, seeking or resuming an animation hands the node to that system, which
 * advances it later. Screen positions are not cached but worked out from the root down on demand,
 * so a moved or scrolled parent needs no update step. Adding and removing children also keeps each
 * ancestor's frame work count in step and gives up touches held in a removed subtree.
 */
#include "host/ui_node.hpp"

#include <algorithm>
#include <cmath>

#include "core/format.hpp"
#include "host/ui_headless.hpp"

namespace host {

using core::NumberText;

namespace {

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string TintText(const platform::Tint& t) {
  return NumberText(t.r) + " " + NumberText(t.g) + " " + NumberText(t.b) + " " + NumberText(t.a);
}

// Calls f on the node first, then on its descendants in drawing order. f must not add or remove
// children, since the loop iterates the live list.
template <typename F>
void ForTree(UiNode& node, const F& f) {
  f(node);
  for (UiNode* child : node.children)
    ForTree(*child, f);
}

}  // namespace

UiNode::UiNode(HeadlessUi& system, std::string node_name, std::string node_kind,
               platform::ControlId node_id)
    : ui(system), name(std::move(node_name)), kind(std::move(node_kind)), id(node_id) {}

platform::Control* UiNode::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children[static_cast<std::size_t>(index)];
}

// Depth first: the whole subtree of child 0 is searched before child 1 is looked at, so with
// duplicate names a deep match in an earlier child wins over a direct later child. The node itself
// is never a match.
platform::Control* UiNode::Find(std::string_view wanted) const {
  for (UiNode* child : children) {
    if (child->name == wanted) return child;
    if (platform::Control* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

platform::Behaviour* UiNode::GetBehaviour() const {
  if (behaviour != nullptr) return behaviour;
  // The page's own pointer stays null in this arrangement, so callers asking the page get the
  // behaviour bound to child 0.
  if (behaviour_on_first_child && !children.empty()) return children.front()->behaviour;
  return nullptr;
}

void UiNode::Show(bool shown) {
  if (visible == shown) return;
  visible = shown;
  if (ui.recording()) ui.Note(shown ? "show " : "hide ", ui.PathOf(*this));
}

void UiNode::EnableInput(bool enabled) {
  // Only this node's old value decides whether a line is recorded; descendants are overwritten
  // either way, even those that differed while this node already matched.
  const bool changed = input != enabled;
  ForTree(*this, [enabled](UiNode& n) { n.input = enabled; });
  if (changed) ui.Note("input " + Path() + (enabled ? " on" : " off"));
}

void UiNode::SetTint(const platform::Tint& t) {
  const bool changed = !(tint == t);
  ForTree(*this, [&t](UiNode& n) { n.tint = t; });
  if (changed) ui.Note("tint " + Path() + " " + TintText(t));
}

void UiNode::SetSymbol(std::string_view key) {
  if (symbol == key) return;
  symbol.assign(key);
  if (!ui.recording()) return;
  // A shell key the shell never registered draws nothing; the line says so.
  const char* unregistered = ui.SymbolDrawable(symbol) ? "" : " (not registered)";
  ui.Note("symbol ", ui.PathOf(*this), " ",
          symbol.empty() ? std::string_view("(none)") : std::string_view(symbol), unregistered);
}

void UiNode::SetText(std::string_view t) {
  // The same text still counts as a change when it was last set as UTF-8, because the flag has to
  // be reset.
  if (text == t && !utf8) return;
  text.assign(t);
  utf8 = false;
  if (ui.recording()) ui.Note("text ", ui.PathOf(*this), " \"", text, "\"");
}

void UiNode::SetUtf8Text(std::string_view t) {
  text = std::string(t);
  utf8 = true;
  ui.Note("utf8 " + Path() + " " + Quoted(text));
}

void UiNode::SetFontStyle(int style, int flags) {
  font_style = style;
  font_flags = flags;
  ui.Note("fontstyle " + Path() + " " + std::to_string(style) + " " + std::to_string(flags));
}

void UiNode::SetFontOutline(double width) {
  if (outline == width) return;
  outline = width;
  ui.Note("outline " + Path() + " " + NumberText(width));
}

void UiNode::SetFontGradient(std::string_view top, std::string_view bottom) {
  if (top_color == top && bottom_color == bottom) return;
  top_color = std::string(top);
  bottom_color = std::string(bottom);
  ui.Note("gradient " + Path() + " " + top_color + " " + bottom_color);
}

void UiNode::SetMaterial(std::string_view m) {
  if (material == m) return;
  material = std::string(m);
  ui.Note("material " + Path() + " " + (material.empty() ? "(none)" : material));
}

void UiNode::RestartEffect() {
  ui.Note("effect " + Path());
}

bool UiNode::SetProperty(std::string_view key, platform::PropertyValue value) {
  if (behaviour == nullptr) return false;
  // Apply returns an error text on failure, so a value here means the property was refused and the
  // behaviour is not notified.
  if (behaviour->properties.Apply(key, std::move(value))) return false;
  behaviour->OnPropertyChange();
  return true;
}

void UiNode::PlayAnimation(std::string_view anim, bool loop) {
  auto it = animations.find(anim);
  if (it == animations.end())
    ui.Problem(Path() + " has no animation \"" + std::string(anim) + "\"");
  // An unknown name is reported as a problem but still starts, with duration 0, replacing whatever
  // was playing.
  Start(anim, it == animations.end() ? 0 : it->second, loop);
  // A group's animation moves the parts that have a track of the same name along with it.
  ForTree(*this, [this, anim, loop](UiNode& n) {
    if (&n == this) return;
    if (auto track = n.animations.find(anim); track != n.animations.end())
      n.Start(anim, track->second, loop);
  });
}

void UiNode::Start(std::string_view anim, double duration, bool loop) {
  // Replaces the whole state, so a restart begins at time 0 and clears an earlier pause or
  // finished flag.
  animation = UiAnimation{std::string(anim), duration, 0, loop};
  has_animation = true;
  ui.Note("animation " + Path() + " " + animation.name + (loop ? " loop" : " once"));
  ui.Animate(*this);
}

void UiNode::SetAnimationTime(double relative) {
  if (!has_animation) return;
  // The argument is a fraction of the duration: 0.25 of a 2 second animation gives 0.5 seconds,
  // and 1.5 is clamped to the end. A paused animation stays paused.
  animation.time = std::clamp(relative, 0.0, 1.0) * animation.duration;
  animation.over = false;
  ui.Animate(*this);
}

void UiNode::PauseAnimation() {
  if (has_animation) animation.paused = true;
}

void UiNode::ResumeAnimation() {
  if (!has_animation) return;
  animation.paused = false;
  ui.Animate(*this);
}

bool UiNode::IsAnimationOver() const {
  // A node that never played anything counts as over, so waiting on it ends at once.
  return !has_animation || animation.over;
}

void UiNode::SetAnimationEndCallback(platform::AnimationEnd callback) {
  on_animation_end = std::move(callback);
}

double UiNode::Scale() const {
  return Place().scale;
}

// The holder's scroll shifts the child in the holder's layout units, before scaling. With centre
// (100, 50), scale 2 and scroll (0, 10), a child at (5, -20) with scale 0.5 lands at (110, 30)
// with scale 1.
UiNode::Placement UiNode::Placement::Of(const UiNode& child, const UiNode& holder) const {
  return {{centre.x + (child.position.x + holder.scroll.x) * scale,
           centre.y + (child.position.y + holder.scroll.y) * scale},
          scale * child.scale};
}

// Edges count as inside: a width of 40 at scale 2 reaches 40 units to either side of the centre.
// Only the node's own visible flag is tested, not those of its ancestors.
bool UiNode::Placement::Covers(const UiNode& node, double x, double y) const {
  return node.visible && std::fabs(x - centre.x) <= node.size.x * scale / 2 &&
         std::fabs(y - centre.y) <= node.size.y * scale / 2;
}

UiNode::Placement UiNode::Place() const {
  if (parent == nullptr) return {position, 1 * scale};
  return parent->Place().Of(*this, *parent);
}

platform::Vec2 UiNode::ScreenPosition() const {
  return Place().centre;
}

platform::Vec2 UiNode::ScreenSize() const {
  const double k = Scale();
  return {size.x * k, size.y * k};
}

bool UiNode::HitTest(double x, double y) const {
  return Place().Covers(*this, x, y);
}

void UiNode::AddChild(platform::Control& child) {
  auto& node = static_cast<UiNode&>(child);
  // A page is always a root, so it is refused as a child, as is the node itself.
  if (&node == this || node.is_page) return;
  // Leaving the old parent first keeps the node in one child list at a time. Adding a node again
  // to its present parent therefore moves it to the end, on top.
  node.Detach();
  node.parent = this;
  children.push_back(&node);
  AddFrameWork(node.frame_work);
}

void UiNode::Detach() {
  if (parent == nullptr) return;
  // Must come before the parent pointer is cleared, while the ancestors that counted this subtree
  // can still be reached.
  parent->AddFrameWork(-frame_work);
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent = nullptr;
}

void UiNode::AddFrameWork(int delta) {
  if (delta == 0) return;
  for (UiNode* n = this; n != nullptr; n = n->parent)
    n->frame_work += delta;
}

void UiNode::SetFrameBusy(bool busy) {
  // Without this guard, a repeated call would count the node twice and the totals up to the root
  // would drift.
  if (busy == frame_busy) return;
  frame_busy = busy;
  AddFrameWork(busy ? 1 : -1);
}

// A control taken out of the tree keeps no touch: its finger must not click on an entry
// no longer shown.
void UiNode::RemoveChild(platform::Control& child) {
  auto& node = static_cast<UiNode&>(child);
  if (node.parent != this) return;
  // Done while the node is still attached, so a search upward from a touch holder can still reach
  // the behaviour of an ancestor.
  ui.ReleaseCapturesIn(node);
  node.Detach();
}

void UiNode::RemoveAllChildren() {
  // Walks by index and rereads the size each time, because releasing a capture can call into
  // behaviours that may change this list.
  for (std::size_t i = 0; i < children.size(); ++i)
    ui.ReleaseCapturesIn(*children[i]);
  for (UiNode* child : children) {
    AddFrameWork(-child->frame_work);
    // Only the links are cut; the UI system owns the nodes, so they outlive their removal.
    child->parent = nullptr;
  }
  children.clear();
}

void UiNode::RemoveFromParent() {
  if (parent == nullptr) return;
  ui.ReleaseCapturesIn(*this);
  Detach();
}

void UiNode::BringToBottom(platform::Control& child) {
  auto& node = static_cast<UiNode&>(child);
  auto it = std::find(children.begin(), children.end(), &node);
  if (it == children.end()) return;
  children.erase(it);
  // Index 0 is drawn first, so the child ends up beneath its siblings, whose relative order is
  // kept.
  children.insert(children.begin(), &node);
}

std::string UiNode::Path() const {
  std::string path;
  AppendPath(path);
  return path;
}

// Recurses to the root before writing, so names come out from the top down, as in
// "page.list.item", without a temporary string per level.
void UiNode::AppendPath(std::string& out) const {
  if (parent != nullptr) {
    parent->AppendPath(out);
    out += '.';
  }
  out += name;
}

UiNode& UiNode::Root() {
  UiNode* n = this;
  while (n->parent != nullptr)
    n = n->parent;
  return *n;
}

const UiNode& UiNode::Root() const {
  const UiNode* n = this;
  while (n->parent != nullptr)
    n = n->parent;
  return *n;
}

}  // namespace host
