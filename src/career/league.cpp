/*
 * Runs a cup as three rounds counted in m_level, which takes a cup's saved round at first use and
 * is moved on by RoundWon. EventActive draws the page from that counter, Event_Anim charges the
 * energy and plays the start strip, and the strip's callback, StartRound, hands the round to the
 * race manager and starts the game. While starting is set, a second start and the way back are
 * both ignored; the next EventActive clears it.
 */
#include "career/league.hpp"

#include <string>

#include "career/career_links.hpp"
#include "career/start_strip.hpp"
#include "game.hpp"
#include "ui/controls/button.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

namespace {

// Racer picture number by role id 1..5.
constexpr std::array<int, 5> kRolePictures = {1, 4, 2, 3, 5};
constexpr const char* kNoRival = "role_jiaose6";
// Arrow marks of groups 1, 2 and 3.
constexpr std::array<std::pair<int, int>, 3> kArrowGroups = {{{1, 4}, {5, 6}, {7, 7}}};
constexpr int kRoundTwoMarkers = 4;

// Role ids are not picture numbers: role 2 gives role_jiaose4. An id outside 1 to 5, 0 included,
// gives kNoRival.
std::string RolePicture(int role) {
  if (role < 1 || role > static_cast<int>(kRolePictures.size())) return kNoRival;
  return "role_jiaose" + std::to_string(kRolePictures[static_cast<std::size_t>(role - 1)]);
}

}  // namespace

League::League(Game& g) : Page(g) {
  On("btn_map_lv_begin", &League::Event_Anim);
  On("btn_back", &League::Event_Back);
  On("btn_check", &League::Event_Check);
  operations.Add("GetCupGift", {}, [this](const ui::OperationArgs&) { GetCupGift(); });
  OnBack(&League::Event_Back);
}

int League::SavedRound(int cup) const {
  const auto& saved = game.playerdata.m_cuplevel;
  // For a cup below kFirstCupMain this wraps to a huge index, which is why the return tests the
  // cup before it indexes. A cup without a saved entry is at round 1.
  const auto entry = static_cast<std::size_t>(cup - data::kFirstCupMain);
  return cup >= data::kFirstCupMain && entry < saved.size() ? saved[entry] : 1;
}

int& League::Round(int cup) {
  auto it = m_level.find(cup);
  if (it != m_level.end()) return it->second;
  return m_level[cup] = SavedRound(cup);
}

// Unlike Round, this stores nothing, so asking early does not fix the saved value in m_level.
int League::CupRound(int cup) const {
  auto it = m_level.find(cup);
  return it != m_level.end() ? it->second : SavedRound(cup);
}

void League::RoundWon(int cup) {
  int& round = Round(cup);
  // Round 3 becomes 4, and 4 stays 4.
  round = std::min(round + 1, kRounds + 1);
}

platform::Result League::EventActive(const platform::Caller&) {
  starting = false;
  const int cup = game.race_manager.m_main_level;
  // A reference into m_level, so the reset below is stored; Event_Anim would otherwise go on
  // refusing round 4.
  int& round = Round(cup);
  // A cup just won starts over, and winning that round moves it to round 2.
  if (round > kRounds) round = 1;
  // Stays 0 before the final round, or when that round has no row, and the icon then shows
  // kNoRival.
  rival = 0;
  if (round == kRounds)
    if (const data::LevelRow* row = game.tables.exl_level_data.Find(cup, kRounds))
      rival = row->m_aiRoleList[0];
  for (int i = 1; i <= kRounds; ++i)
    if (platform::Control* icon = Find("role_icon_" + std::to_string(i)))
      icon->SetSymbol(RolePicture(game.race_manager.PlayerRoleId()));
  if (platform::Control* icon = Find("rival_icon"))
    icon->SetSymbol(rival == 0 ? kNoRival : RolePicture(rival));
  if (platform::Control* begin = Find("btn_map_lv_begin")) begin->EnableInput(true);
  if (platform::Control* core = Find("core_cup")) core->Show(false);
  ShowProgress(round);
  game.pages.shell.topbar.ShowBG(true);
  return 1;
}

void League::ShowProgress(int round) {
  auto tint = [this](const std::string& name, bool lit) {
    if (platform::Control* c = Find(name))
      c->SetTint(lit ? platform::kTintNormal : platform::kTintGrey);
  };
  tint("role_icon_2", round >= 2);
  tint("role_icon_3", round >= 3);
  tint("rival_icon", round >= 3);
  // A group changes symbol once its round is passed: at round 2, marks 1 to 4 get top_jian_lv and
  // marks 5 to 7 top_jian_hui.
  for (int group = 1; group <= static_cast<int>(kArrowGroups.size()); ++group) {
    const auto [first, last] = kArrowGroups[static_cast<std::size_t>(group - 1)];
    for (int mark = first; mark <= last; ++mark)
      if (platform::Control* arrow = Find("arrow_mark_" + std::to_string(mark)))
        arrow->SetSymbol(group < round ? "top_jian_lv" : "top_jian_hui");
  }
  for (int i = 1; i <= kRoundTwoMarkers; ++i)
    tint("round_2_" + std::to_string(i), round >= 2);
}

int League::Event_Back(const platform::ControlEvent&) {
  // Energy once charged always leads to its race.
  if (starting) return 1;
  game.race_manager.SetLeague(false);
  // The main level still names the cup here, so the map is put back before its level list is
  // shown.
  game.race_manager.SetMainLevel(m_backlevel);
  game.pages.shell.topbar.ShowPage("map_lv");
  game.musiclist.CloseSound();
  return 1;
}

int League::Event_Check(const platform::ControlEvent&) {
  ShowCupPrizes(game, game.race_manager.m_main_level, true);
  return 1;
}

void League::GetCupGift() {
  ShowCupPrizes(game, game.race_manager.m_main_level, false);
}

int League::Event_Anim(const platform::ControlEvent&) {
  if (starting) return 1;
  const int round = Round(game.race_manager.m_main_level);
  // Tested before the charge, so a counter left at 4 by RoundWon costs no energy.
  if (round < 1 || round > kRounds) return 1;
  game.musiclist.BtnSound();
  if (!game.TiredData.Consume(kEnergyPerRound)) return 1;
  starting = PlayStartStrip(Find("core_cup"), [this] { StartRound(); });
  return 1;
}

void League::StartRound() {
  game.race_manager.SetSecondaryLevel(Round(game.race_manager.m_main_level));
  game.pages.shell.main_page.Event_GameStart(platform::FromCode{});
}

}  // namespace career
