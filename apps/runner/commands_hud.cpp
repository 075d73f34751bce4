// The race HUD as a player reads it, decoded from the symbols and texts it shows.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string_view>
#include <utility>

#include "core/format.hpp"
#include "race/car.hpp"
#include "runner/commands.hpp"
#include "runner/control_path.hpp"

namespace runner {

namespace {

// The item ids the HUD's icons stand for: the slot icons and the extra item's.
constexpr std::pair<std::string_view, int> kSlotIcons[] = {
    {"st_item_equipped_pic_5", 0}, {"st_item_equipped_pic_1", 1}, {"st_item_equipped_pic_4", 2},
    {"st_item_equipped_pic_6", 3}, {"st_item_equipped_pic_3", 4}, {"st_item_equipped_pic_7", 5},
};
// The number ending a symbol is not the item id: battle_btn_qipao_4 stands for item 2, so ids are
// looked up here and not read from the name.
constexpr std::pair<std::string_view, int> kExtraIcons[] = {
    {"battle_btn_qipao_0", 0}, {"battle_btn_qipao_1", 1}, {"battle_btn_qipao_4", 2},
    {"battle_btn_qipao_5", 3}, {"battle_btn_qipao_3", 4}, {"battle_btn_qipao_7", 5},
};

template <std::size_t N>
std::string ItemOfIcon(const std::pair<std::string_view, int> (&icons)[N],
                       const std::string& symbol) {
  // Item 0 is the empty slot and reads none; the other ids start at 1, so st_item_equipped_pic_4
  // gives item 2 and the text itemstr[1].
  for (const auto& [icon, item] : icons)
    if (icon == symbol)
      return item == 0 ? "none" : std::string(race::itemstr[static_cast<std::size_t>(item - 1)]);
  // A symbol outside the table is shown as it is, and a missing control, which ShowHud passes as
  // an empty string, reads "? ()".
  return "? (" + symbol + ")";
}

// The digit or text a symbol with that stem shows ("battle_num_xiao7" -> "7").
std::string AfterStem(const host::UiNode* n, std::string_view stem) {
  // A missing control reads as a single ?, as does a symbol with another stem, so an unreadable
  // clock digit still fills its one place in ShowHud's time.
  if (n == nullptr) return "?";
  if (n->symbol.rfind(stem, 0) != 0) return "?";
  return n->symbol.substr(stem.size());
}

std::string Text(const host::UiNode* n) {
  return n == nullptr ? "?" : n->text;
}

// Where an animation stands, as a relative time to two places.
std::string Ratio(const host::UiNode* n) {
  // No animation or a duration of 0 reads 0, which also keeps the division below from a zero
  // divisor; time 1 of duration 4 gives 0.25.
  if (n == nullptr || !n->has_animation || n->animation.duration <= 0) return "0";
  return Rounded(n->animation.time / n->animation.duration);
}

void ShowHud(Session& s, const Args& a) {
  Need(a, 2, 2, "show hud");
  if (!s.game().ui.IsOpen("battle")) Malformed("the race HUD (battle) is not open");
  // Paths are taken from the battle page down; the result may be null, which the helpers turn into
  // ? or 0.
  const auto at = [&s](const std::string& path) { return ControlIfAny(s, "battle." + path); };
  std::ostream& out = s.out();
  std::string time;
  for (const char* digit : {"time_min_tens", "time_min_units", "time_sec_tens", "time_sec_units",
                            "time_cs_tens", "time_cs_units"})
    time += AfterStem(at(digit), "battle_num_xiao");
  // The HUD's mm ss cc, read as the game's m:ss:cc.
  const std::string minutes = time.substr(0, 1) == "0" ? time.substr(1, 1) : time.substr(0, 2);
  // Digits 0 1 2 3 4 5 give 1:23:45, the leading 0 dropped; a first digit other than 0 keeps both
  // minute digits.
  out << "time " << minutes << ":" << time.substr(2, 2) << ":" << time.substr(4, 2) << "\n";
  out << "place " << AfterStem(at("battle_num_ranking"), "battle_num_da") << " of "
      << AfterStem(at("battle_num_cars"), "battle_num_da") << "\n";
  const race::RaceManager& rm = s.game().race_manager;
  // One is added to m_round and the sum is capped, so a car with 3 of 3 laps done still reads lap
  // 3 of 3. Without a player's car the line is left out.
  if (const race::Car* player = rm.PlayerCar())
    out << "lap " << std::min(player->m_round + 1, std::max(rm.m_maxround, 1)) << " of "
        << rm.m_maxround << "\n";
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    const host::UiNode* icon = at("btn_battle_item_" + n + ".0");
    out << "slot " << n << " " << ItemOfIcon(kSlotIcons, icon ? icon->symbol : "") << " "
        << Text(at("b_equip_num_" + n)) << "\n";
  }
  const host::UiNode* extra = at("btn_extra_item.0");
  out << "extra " << ItemOfIcon(kExtraIcons, extra ? extra->symbol : "") << "\n";
  const host::UiNode* sweep = at("battle_cd");
  // The transform counts as cooling only while its sweep is shown; a hidden or missing sweep reads
  // ready.
  const bool cooling = sweep != nullptr && sweep->visible;
  out << "transform " << Text(at("b_equip_num_4"))
      << (cooling ? " cooling " + Ratio(sweep) : std::string(" ready")) << "\n";
  out << "boost " << Ratio(at("battle_energy_bar.energy_fill")) << "\n";
  if (const race::Car* player = rm.PlayerCar())
    out << "hp " << Rounded(player->m_hp) << "/" << Rounded(player->m_maxhp) << "\n";
  out << "coins " << Text(at("gold_num_b")) << "\n";
}

}  // namespace

void RegisterHudCommands(CommandTable&) {
  ShowTargets()["hud"] = {"show hud",
                          "the race HUD as a player reads it: race time, place, lap, item slots, "
                          "extra item, transform, boost gauge, hit points, coins",
                          ShowHud};
}

}  // namespace runner
