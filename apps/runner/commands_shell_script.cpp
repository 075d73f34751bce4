// The shell's scripted answers: the video request's answer, symbols it registers, the
// QQ line; and the entry points the shell calls on pages.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game.hpp"
#include "race/pages/race_pages.hpp"
#include "runner/commands.hpp"
#include "runner/nearest.hpp"
#include "ui/pages/shell_pages.hpp"

namespace runner {

namespace {

bool YesNo(const Args& a, std::size_t at, const std::string& usage) {
  if (a.size() != at + 1 || (a[at] != "yes" && a[at] != "no")) Malformed(usage);
  return a[at] == "yes";
}

// The entry points the shell calls, by page and name.
const std::map<std::string, std::function<void(Game&)>>& EntryPoints() {
  static const std::map<std::string, std::function<void(Game&)>> points = {
      {"main_page.EnableVedio", [](Game& g) { g.pages.shell.main_page.EnableVedio(); }},
      {"main_page.VedioEnd", [](Game& g) { g.pages.shell.main_page.VedioEnd(); }},
      {"main_page.VedioLoad", [](Game& g) { g.pages.shell.main_page.VedioLoad(); }},
      {"main_page.IsVedio", [](Game& g) { g.pages.shell.main_page.IsVedio(); }},
      {"revive.EnableVedio", [](Game& g) { g.pages.race.revive.EnableVedio(); }},
      {"revive.VedioEnd", [](Game& g) { g.pages.race.revive.VedioEnd(); }},
  };
  return points;
}

std::string EntryPointList() {
  std::string list;
  for (const auto& [name, call] : EntryPoints())
    list += (list.empty() ? "" : "|") + name;
  return list;
}

}  // namespace

const std::vector<std::string>& ShellScriptCalls() {
  static const std::vector<std::string> calls = {"answer", "qq", "symbol"};
  return calls;
}

void ShellScript(Session& s, const Args& a) {
  host::HeadlessBridge& bridge = s.host().bridge();
  const std::string& what = a[1];
  if (what == "answer") {
    // Only the video request (23) has an answer the game reads.
    const std::string usage = "usage: shell answer 23 yes|no";
    if (a.size() != 4 || a[2] != "23") Malformed(usage);
    bridge.SetVideoReady(YesNo(a, 3, usage));
  } else if (what == "symbol") {
    if (a.size() != 3) Malformed("usage: shell symbol KEY");
    bridge.symbols.Register(a[2]);
  } else {
    bridge.show_qq = YesNo(a, 2, "usage: shell qq yes|no");
  }
}

void CallEntryPoint(Session& s, const Args& a) {
  if (a.size() != 3) Malformed("usage: shell call " + EntryPointList());
  const auto it = EntryPoints().find(a[2]);
  if (it == EntryPoints().end()) Unknown("entry point", a[2], KeysOf(EntryPoints()));
  it->second(s.game());
}

}  // namespace runner
