// Listing what exists, so that a scenario writer never reads a table or layout file.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "core/format.hpp"
#include "race/car.hpp"
#include "runner/commands.hpp"
#include "runner/control_path.hpp"
#include "runner/nearest.hpp"

namespace runner {

namespace {

// The car count printed is m_aiCount plus one, so a row with m_aiCount 5 shows "cars 6".
void ShowLevels(Session& s, const Args& a) {
  Need(a, 2, 2, "show levels");
  for (const auto& [key, row] : s.game().tables.exl_level_data.Rows())
    s.out() << data::LevelKeyText(key) << " mode " << row.m_Mode << " laps " << row.m_maxRound
            << " cars " << row.m_aiCount + 1 << "\n";
}

void ShowPages(Session& s, const Args& a) {
  Need(a, 2, 2, "show pages");
  for (const std::string& name : LayoutNames(s)) {
    // LoadedPage gives null for a layout that has not been loaded. Such a page and a loaded but
    // closed one print alike, as the bare name.
    const host::UiNode* page = s.host().ui().LoadedPage(name);
    s.out() << name;
    if (page != nullptr && page->open) s.out() << (page->dialog ? " open dialog" : " open window");
    s.out() << "\n";
  }
}

void ShowItems(Session& s, const Args& a) {
  Need(a, 2, 2, "show items");
  // Item ids start at 1 while the array starts at 0, so index 0 is printed as item 1 and its stock
  // is asked for under id 1.
  for (std::size_t i = 0; i < race::itemstr.size(); ++i)
    s.out() << i + 1 << " " << race::itemstr[i] << " stock "
            << s.game().Prop.Count(static_cast<int>(i) + 1) << "\n";
}

// Prints one node and then its subtree, parents before children. The page argument stays the same
// through the recursion, so positions are measured from the page and not from the parent control.
void ControlLine(std::ostream& out, const host::UiNode& n, const host::UiNode& page, int depth) {
  const platform::Vec2 at = n.ScreenPosition(), origin = page.ScreenPosition(),
                       size = n.ScreenSize();
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.name;
  if (!n.kind.empty()) out << " (" << n.kind << ")";
  out << " id " << n.id;
  // The sent id is shown only where it differs from the node's own id, which keeps ordinary lines
  // short.
  if (const long long sent = SentId(n); sent != n.id) out << " sends " << sent;
  out << " at " << Rounded(at.x - origin.x) << "," << Rounded(at.y - origin.y) << " size "
      << Rounded(size.x) << "x" << Rounded(size.y);
  if (!n.visible) out << " hidden";
  if (!n.input) out << " input=off";
  // One axis is reported, and the horizontal one wins when both limits are set. With limits 0 and
  // 240 and scroll.y at 60 the line ends "scroll 60 of 240".
  if (n.scroll_limit.x != 0 || n.scroll_limit.y != 0)
    out << " scroll " << Rounded(n.scroll_limit.x != 0 ? n.scroll.x : n.scroll.y) << " of "
        << Rounded(n.scroll_limit.x != 0 ? n.scroll_limit.x : n.scroll_limit.y);
  out << "\n";
  // Children are visited even under a hidden node, so a child's line can lack "hidden" though its
  // parent has it.
  for (const host::UiNode* child : n.children)
    ControlLine(out, *child, page, depth + 1);
}

void ShowControls(Session& s, const Args& a) {
  Need(a, 3, 3, "show controls PAGE");
  // The name is checked against the layouts before GetPage gets it, so a mistyped page ends in the
  // list of known names. A page already loaded skips both steps.
  if (s.host().ui().LoadedPage(a[2]) == nullptr) {
    const std::vector<std::string> names = LayoutNames(s);
    if (std::find(names.begin(), names.end(), a[2]) == names.end()) Unknown("page", a[2], names);
    s.game().ui.GetPage(a[2]);
  }
  // The dereference relies on the page being loaded by now, either from earlier or through the
  // GetPage call above.
  const host::UiNode& page = *s.host().ui().LoadedPage(a[2]);
  ControlLine(s.out(), page, page, 0);
}

}  // namespace

void RegisterListCommands(CommandTable&) {
  ShowTargets()["levels"] = {"show levels", "every level: key, mode, laps and cars", ShowLevels};
  ShowTargets()["pages"] = {"show pages", "the layouts there are, and which pages are open",
                            ShowPages};
  ShowTargets()["items"] = {"show items", "the race items: id, key and the player's stock",
                            ShowItems};
  ShowTargets()["controls"] = {
      "show controls PAGE",
      "every control of a page, hidden ones too: kind, id, position from the page's centre, "
      "size, and a list's scroll",
      ShowControls};
}

}  // namespace runner
