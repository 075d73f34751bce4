/*
 * Resolves dotted control paths to nodes of the loaded page trees. Parent takes the text before
 * the first dot as the page and walks every step but the last; ControlAt and ControlIfAny differ
 * only in what they do when that last step finds nothing. Find does the matching for both, and
 * Step wraps it to turn a miss into a message. No result is kept, so each call searches the tree
 * as it stands.
 */
#include "runner/control_path.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "runner/nearest.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/controls/slider.hpp"
#include "ui/controls/steerbutton.hpp"

namespace runner {

namespace {

// Takes the whole text or nothing: "12" gives 12, while "", "12a", "-1" and a number too big for
// long long give nothing. A step such as "-1" is therefore looked up as a name.
std::optional<long long> Digits(std::string_view text) {
  long long n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-')
    return std::nullopt;
  return n;
}

// Depth first: a child, then what is below it, then its next sibling; the node itself is not
// tested. This order decides which of several equal names comes first.
template <typename F>
host::UiNode* FindBelow(const host::UiNode& node, const F& match) {
  for (host::UiNode* child : node.children) {
    if (match(*child)) return child;
    if (host::UiNode* found = FindBelow(*child, match)) return found;
  }
  return nullptr;
}

// The control a step names below the node, or nothing; a step of the wrong form is
// malformed. `named` counts the controls of the step's name for NAME[N].
host::UiNode* Find(const host::UiNode& node, std::string_view step, long long* named = nullptr) {
  // Tried first, so a control whose name is all digits is not found by its bare name. The number
  // counts direct children only, whereas the other forms search the whole subtree.
  if (const auto n = Digits(step))
    return *n < static_cast<long long>(node.children.size())
               ? node.children[static_cast<std::size_t>(*n)]
               : nullptr;
  if (const std::size_t hash = step.find('#'); hash != std::string_view::npos) {
    const std::string_view name = step.substr(0, hash);
    const auto id = Digits(step.substr(hash + 1));
    if (!id || name.empty()) Malformed("a path step is NAME#ID, not \"" + std::string(step) + "\"");
    return FindBelow(node,
                     [&](const host::UiNode& n) { return n.name == name && SentId(n) == *id; });
  }
  if (step.size() > 2 && step.back() == ']' && step.find('[') != std::string_view::npos) {
    const std::size_t open = step.rfind('[');
    const std::string_view name = step.substr(0, open);
    const auto index = Digits(step.substr(open + 1, step.size() - open - 2));
    if (!index || name.empty())
      Malformed("a path step is NAME[N], not \"" + std::string(step) + "\"");
    // Drops by one only on a matching name. For Item[2] it runs 2, 1, 0 and the third Item is
    // taken; with just two Items it ends at 0, and named becomes 2 - 0 = 2.
    long long left = *index;
    host::UiNode* found =
        FindBelow(node, [&](const host::UiNode& n) { return n.name == name && left-- == 0; });
    if (named != nullptr) *named = *index - left;
    return found;
  }
  return FindBelow(node, [&](const host::UiNode& n) { return n.name == step; });
}

host::UiNode& Step(const host::UiNode& node, std::string_view step, const std::string& path) {
  long long named = -1;
  if (host::UiNode* found = Find(node, step, &named)) return *found;
  const std::string where = " below " + node.Path() + " (in " + path + ")";
  if (Digits(step))
    Malformed("no child " + std::string(step) + where + ": it has " +
              std::to_string(node.children.size()) + " children");
  // The count stays -1 for the other forms and is 0 when no control has the name; both go on to
  // the list of names below.
  if (named > 0)
    Malformed("no " + std::string(step) + where + ": " + std::to_string(named) +
              (named == 1 ? " control is" : " controls are") + " named " +
              std::string(step.substr(0, step.rfind('['))));
  std::set<std::string> names;
  // The match returns false each time, so the search visits the whole subtree and collects every
  // name.
  FindBelow(node, [&](const host::UiNode& n) {
    names.insert(n.name);
    return false;
  });
  Malformed(UnknownText("control", step, {names.begin(), names.end()}) + where);
}

}  // namespace

long long SentId(const host::UiNode& node) {
  const platform::Behaviour* b = node.behaviour;
  if (const auto* x = dynamic_cast<const ui::Button*>(b)) return x->GetID();
  if (const auto* x = dynamic_cast<const ui::Listbutton*>(b)) return x->GetID();
  if (const auto* x = dynamic_cast<const ui::Steerbutton*>(b)) return x->GetID();
  if (const auto* x = dynamic_cast<const ui::Slider*>(b)) return x->GetID();
  return node.id;
}

std::vector<std::string> LayoutNames(Session& s) {
  std::set<std::string> names;
  for (const auto& dir : s.host().ui().LayoutDirs()) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened adds no names instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
      if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
  }
  return {names.begin(), names.end()};
}

host::UiNode& PageLoading(Session& s, const std::string& name) {
  if (host::UiNode* page = s.host().ui().LoadedPage(name)) return *page;
  const std::vector<std::string> names = LayoutNames(s);
  if (std::find(names.begin(), names.end(), name) == names.end()) Unknown("page", name, names);
  s.game().ui.GetPage(name);
  return *s.host().ui().LoadedPage(name);
}

std::string OpenState(const host::UiNode* page) {
  if (page == nullptr || !page->open) return "closed";
  return page->dialog ? "open dialog" : "open window";
}

host::UiNode& LoadedPage(Session& s, const std::string& name) {
  host::UiNode* page = s.host().ui().LoadedPage(name);
  if (page != nullptr) return *page;
  const std::vector<std::string> names = LayoutNames(s);
  if (std::find(names.begin(), names.end(), name) != names.end())
    Malformed("page \"" + name + "\" is not loaded");
  Unknown("page", name, names);
}

namespace {

// The node the path names up to its last step, and that last step (empty for a page).
host::UiNode& Parent(Session& s, const std::string& path, std::optional<std::string_view>& last) {
  const std::size_t dot = path.find('.');
  host::UiNode* node = &LoadedPage(s, path.substr(0, dot));
  last.reset();
  // Each step is held back one round, so the last is left to the caller. For "page.a.b" the first
  // round sets last to a; the second walks to a and sets last to b.
  for (std::size_t at = dot; at != std::string::npos;) {
    const std::size_t next = path.find('.', at + 1);
    if (last) node = &Step(*node, *last, path);
    // A view into path, valid only as long as the caller's string. On the final step next is npos,
    // and substr cuts the large count at the end.
    last = std::string_view(path).substr(at + 1, next - at - 1);
    at = next;
  }
  return *node;
}

}  // namespace

host::UiNode& ControlAt(Session& s, const std::string& path) {
  std::optional<std::string_view> last;
  host::UiNode& parent = Parent(s, path, last);
  return last ? Step(parent, *last, path) : parent;
}

host::UiNode* ControlIfAny(Session& s, const std::string& path) {
  std::optional<std::string_view> last;
  host::UiNode& parent = Parent(s, path, last);
  // Find rather than Step, so a miss gives null; a last step of the wrong form, such as NAME#x, is
  // still malformed.
  return last ? Find(parent, *last) : &parent;
}

}  // namespace runner
