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

void ShowLevels(Session& s, const Args& a) {
  Need(a, 2, 2, "show levels");
  // The row's m_aiCount leaves one car out, so a level with 5 there prints cars 6.
  for (const auto& [key, row] : s.game().tables.exl_level_data.Rows())
    s.out() << data::LevelKeyText(key) << " mode " << row.m_Mode << " laps " << row.m_maxRound
            << " cars " << row.m_aiCount + 1 << "\n";
}

// Every layout, and how the open ones are shown; with "open", the open pages alone, from the
// bottom of the stack to its top.
void ShowPages(Session& s, const Args& a) {
  Need(a, 2, 3, "show pages [open]");
  if (a.size() == 3) {
    if (a[2] != "open") Malformed("usage: show pages [open]");
    for (const host::UiNode* page : s.host().ui().OpenPages())
      s.out() << page->name << " " << OpenState(page) << "\n";
    return;
  }
  for (const std::string& name : LayoutNames(s)) {
    // A layout may have no loaded page, or a loaded page that is closed; in both cases its name
    // stands alone on the line.
    const host::UiNode* page = s.host().ui().LoadedPage(name);
    s.out() << name;
    if (page != nullptr && page->open) s.out() << " " << OpenState(page);
    s.out() << "\n";
  }
}

void ShowItems(Session& s, const Args& a) {
  Need(a, 2, 2, "show items");
  // Item ids start at 1 while itemstr starts at 0, so itemstr[0] is printed as 1 and its stock is
  // asked for with 1.
  for (std::size_t i = 0; i < race::itemstr.size(); ++i)
    s.out() << i + 1 << " " << race::itemstr[i] << " stock "
            << s.game().Prop.Count(static_cast<int>(i) + 1) << "\n";
}

// Prints one control and then its children, two spaces deeper for each level, so parents come
// before what they hold. The page is handed down unchanged, because positions at every depth are
// measured from it.
void ControlLine(std::ostream& out, const host::UiNode& n, const host::UiNode& page, int depth) {
  // Both are screen positions, so a control at 300,200 on a page at 100,50 reads 200,150.
  const platform::Vec2 at = n.ScreenPosition(), origin = page.ScreenPosition(),
                       size = n.ScreenSize();
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.name;
  if (!n.kind.empty()) out << " (" << n.kind << ")";
  out << " id " << n.id;
  // The sent id appears only where it differs from the control's own id.
  if (const long long sent = SentId(n); sent != n.id) out << " sends " << sent;
  out << " at " << Rounded(at.x - origin.x) << "," << Rounded(at.y - origin.y) << " size "
      << Rounded(size.x) << "x" << Rounded(size.y);
  if (!n.visible) out << " hidden";
  if (!n.input) out << " input=off";
  // A limit of 0 on both axes leaves the scroll out; when both axes have a limit, x is the one
  // shown.
  if (n.scroll_limit.x != 0 || n.scroll_limit.y != 0)
    out << " scroll " << Rounded(n.scroll_limit.x != 0 ? n.scroll.x : n.scroll.y) << " of "
        << Rounded(n.scroll_limit.x != 0 ? n.scroll_limit.x : n.scroll_limit.y);
  out << "\n";
  for (const host::UiNode* child : n.children)
    ControlLine(out, *child, page, depth + 1);
}

void ShowControls(Session& s, const Args& a) {
  Need(a, 3, 3, "show controls PAGE");
  const host::UiNode& page = PageLoading(s, a[2]);
  // The page is both the first control and the origin, so its own line stands at 0,0 with no
  // indent.
  ControlLine(s.out(), page, page, 0);
}

}  // namespace

void RegisterListCommands(CommandTable&) {
  ShowTargets()["levels"] = {"show levels", "every level: key, mode, laps and cars", ShowLevels};
  ShowTargets()["pages"] = {"show pages [open]",
                            "the layouts there are and which pages are open; or the open pages "
                            "alone, bottom first",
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
