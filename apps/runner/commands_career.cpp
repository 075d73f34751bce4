// Career commands: the race manager's career levels, the cups' rounds and energy,
// shown whole or checked one field at a time.
#include <sstream>
#include <utility>
#include <vector>

#include "career/career_pages.hpp"
#include "core/format.hpp"
#include "runner/commands.hpp"
#include "runner/nearest.hpp"

namespace runner {

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// These words are also what "expect career" compares with, so a flag is checked as true or false,
// not as 1 or 0.
std::string Flag(bool value) {
  return value ? "true" : "false";
}

// Every field in the order `show career` prints them; `expect career` names the same.
Fields CareerFields(Game& g) {
  const race::RaceManager& rm = g.race_manager;
  Fields f = {{"main", core::NumberText(rm.m_main_level)},
              {"secondary", core::NumberText(rm.m_secondary_level)},
              {"league", Flag(rm.m_league)},
              {"goldmodelid", core::NumberText(rm.m_goldmodelid)}};
  const int cups = g.tables.exl_level_data_info.level_cup_num;
  for (int cup = data::kFirstCupMain; cup < data::kFirstCupMain + cups; ++cup)
    f.emplace_back("cup" + core::NumberText(cup),
                   core::NumberText(g.pages.career.league.CupRound(cup)));
  f.emplace_back("energy", core::NumberText(g.TiredData.m_tired));
  // The online race the online pages chose: its key (none before one is chosen) and kind.
  f.emplace_back("netracekey", rm.m_netracekey.empty() ? "none" : rm.m_netracekey);
  f.emplace_back("netrace", Flag(rm.m_netrace));
  f.emplace_back("festivalrace", Flag(rm.m_festivalrace));
  return f;
}

void ShowCareer(Session& s, const Args& a) {
  Need(a, 2, 2, "show career");
  for (const auto& [name, value] : CareerFields(s.game()))
    s.out() << name << " " << value << "\n";
}

void ExpectCareer(Session& s, const Args& a) {
  // The list is built anew for each check, so it holds the state at this line of the scenario.
  Need(a, 4, 4, "expect career FIELD VALUE");
  const Fields fields = CareerFields(s.game());
  std::vector<std::string> names;
  for (const auto& [name, value] : fields) {
    if (name == a[2]) {
      // The values are compared as text: a field shown as 1 is not matched by 01.
      if (value != a[3]) ExpectFailed("career " + name + " is " + value + ", not " + a[3]);
      return;
    }
    // Names are gathered on the way, so a field that is not found leaves the full list for the
    // message below.
    names.push_back(name);
  }
  Unknown("career field", a[2], names);
}

}  // namespace

void RegisterCareerCommands(CommandTable&) {
  ShowTargets()["career"] = {
      "show career",
      "the race manager's main and secondary level, m_league and "
      "m_goldmodelid, each cup's round on the cup page, energy, the online race's key "
      "and whether it is an online or festival race",
      ShowCareer};
  ExpectTargets()["career"] = {"expect career FIELD VALUE",
                               "a field as show career prints it (main, secondary, league, "
                               "goldmodelid, cup100 .. cup105, energy, netracekey, netrace, "
                               "festivalrace)",
                               ExpectCareer};
}

}  // namespace runner
