/*
 * Builds the standing bars once, slides them in one by one and rewrites them from the race
 * manager's ranking each frame. The first activation clones the bars, and each activation resets
 * what they remember having shown. From then on the slide-in chain runs on animation callbacks,
 * while Update fills the bars independently of it. m_isopen ties the two together: it is set on
 * activation, cleared on deactivation, and stops the chain, the updates and a second Next.
 */
#include "race/pages/rank.hpp"

#include <algorithm>
#include <cstdio>

#include "core/time_text.hpp"
#include "core/utf8.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "ui/pages/shell_pages.hpp"

namespace race {

namespace {
constexpr std::size_t kMostNameBytes = 64;  // a shown driver name, cut at a character
constexpr std::string_view kSlideIn = "rank_tiaoru";

}  // namespace

Rank::Rank(Game& g) : Page(g) {
  On("btn_next", &Rank::Event_Next);
  OnBack(&Rank::Event_Next, BackAnswer::Taken);
}

// Bar 1 of the layout is the template: bars 2 to 8 are clones of it, and their lookups run inside
// each clone's own root, so equal child names do not clash. If the list or the template is
// missing, the roots stay null and later code skips those bars.
void Rank::CreateBars() {
  created_ = true;
  platform::Control* list = Find("rank_paiming");
  platform::Control* first = Find("rank_bar_1");
  if (list == nullptr || first == nullptr) return;
  m_bars[0].root = first;
  for (int i = 2; i <= kBars; ++i) {
    platform::Control* place = Find("rank_bar_" + std::to_string(i));
    platform::Control& copy = ui().Clone(*first);
    list->AddChild(copy);
    // The layout's own rank_bar_2 to rank_bar_8 only mark positions; each gives its place to the
    // clone and is hidden.
    if (place != nullptr) {
      const platform::Vec2 at = place->GetPosition();
      copy.SetPosition(at.x, at.y);
      place->Show(false);
    }
    m_bars[static_cast<std::size_t>(i - 1)].root = &copy;
  }
  for (Bar& bar : m_bars) {
    bar.back = bar.root->Child(0);
    bar.ranknum = bar.root->Find("rank_ranknum");
    bar.role = bar.root->Find("rank_role_1");
    bar.name = bar.root->Find("rank_name_1");
    bar.car = bar.root->Find("rank_car_1");
    bar.time = bar.root->Find("rank_time_1");
    bar.destroy = bar.root->Find("rank_destroy");
  }
}

platform::Result Rank::EventActive(const platform::Caller&) {
  if (!created_) CreateBars();
  for (std::size_t i = 0; i < m_bars.size(); ++i) {
    Bar& bar = m_bars[i];
    if (bar.root == nullptr) continue;
    bar.root->Show(false);
    // The number belongs to the place, not to the car, so it is set once a visit and FillBar
    // leaves it alone.
    if (bar.ranknum != nullptr) bar.ranknum->SetSymbol("rank_" + std::to_string(i + 1));
    // A new visit fills every bar afresh.
    bar.shown = {};
    // FillBar computes 0 or 1 for the two flags below, so -1 differs from both and forces the
    // first write.
    bar.time_shown = -1;
    bar.destroyed = -1;
    bar.player = -1;
  }
  m_isopen = true;
  game.pages.shell.nextpage.Show(*this, true);
  m_showbarnum = 1;
  SlideIn(1);
  m_playername = game.bridge.GetPlayerName();
  return 1;
}

// The number counts from 1, so bar 1 is m_bars[0]. Each slide-in starts the next from its end
// callback; a bar without a back ends the chain, as nothing would call back.
void Rank::SlideIn(int number) {
  Bar& bar = m_bars[static_cast<std::size_t>(number - 1)];
  if (bar.back == nullptr) return;
  bar.back->PlayAnimation(kSlideIn, false);
  bar.back->SetAnimationTime(0);
  bar.root->Show(true);
  bar.back->SetAnimationEndCallback([this, number](platform::Control& c, int) {
    c.ClearAnimationEndCallback();
    m_showbarnum = number + 1;
    // The slide-in stops at the last bar that has an entry.
    const int entries = static_cast<int>(game.race_manager.m_ranks.size());
    // With 5 entries, the end of bar 5 sets m_showbarnum to 6, which is above 5, and the chain
    // stops. With more than 8 entries it stops after bar 8.
    if (m_isopen && m_showbarnum <= std::min(entries, kBars)) SlideIn(m_showbarnum);
  });
}

void Rank::Update(double) {
  if (!m_isopen) return;
  // This comes before the bars are filled, so they show the standings as this call leaves them.
  game.race_manager.EndRank();
  SetBars();
}

void Rank::SetBars() {
  const RaceManager& rm = game.race_manager;
  // Entries beyond the last bar are not shown, and bars beyond the last entry are not touched.
  const std::size_t n = std::min(rm.m_ranks.size(), m_bars.size());
  for (std::size_t k = 0; k < n; ++k)
    if (const Car* car = rm.CarOf(rm.m_ranks[k]); car != nullptr && m_bars[k].root != nullptr)
      FillBar(m_bars[k], *car);
}

void Rank::FillBar(Bar& bar, const Car& c) {
  RaceManager& rm = game.race_manager;
  // Names and symbols are looked up only when another car takes this place, for example after an
  // overtake; the time and the two flags below are compared on their own.
  if (!(bar.shown == c.m_object)) {
    bar.shown = c.m_object;
    const data::RoleRow* role = rm.GetRoleData(c.m_roleid);
    if (bar.role != nullptr) bar.role->SetSymbol(role != nullptr ? role->battle_point : "");
    WriteName(bar, c);
    // The car row is searched in the car list that belongs to the racer, so both ids are needed. A
    // missing list or row gives an empty symbol.
    const auto data = rm.GetCarData(c.m_roleid);
    const data::CarRow* row =
        data && data->cars != nullptr ? data::CarTable::Find(*data->cars, c.m_carid) : nullptr;
    if (bar.car != nullptr) bar.car->SetSymbol(row != nullptr ? row->type_name : "");
  }
  const double time = c.m_racetime;
  // Only the player's time in a network race goes to the upload score, and it is refreshed each
  // frame.
  if (c.m_isplayer && rm.m_netrace) game.UploadScore.score = time;
  if (time != bar.time_shown && bar.time != nullptr) {
    bar.time_shown = time;
    const core::TimeParts text = core::TimeToString(time);
    // A time of 0 means there is no time to show yet, so it gets the no-time text instead of
    // zeros.
    bar.time->SetText(time == 0 ? core::kNoTime : text.Text());
  }
  const int destroyed = c.m_hp == 0 ? 1 : 0;
  if (destroyed != bar.destroyed && bar.destroy != nullptr) bar.destroy->Show(destroyed == 1);
  bar.destroyed = destroyed;
  const int player = c.m_isplayer ? 1 : 0;
  if (player != bar.player && bar.back != nullptr)
    bar.back->SetSymbol(player == 1 ? "rank_tiao_1" : "rank_tiao_2");
  bar.player = player;
}

void Rank::WriteName(Bar& bar, const Car& c) {
  if (bar.name == nullptr) return;
  // An id other than "0000" selects a ready-made symbol: "0012" gives "playername0012". "0000"
  // falls through to a name written as text.
  if (c.m_nameid != "0000") {
    char key[48];
    const int size = std::snprintf(key, sizeof key, "playername%s", c.m_nameid.c_str());
    bar.name->SetSymbol(std::string_view(key, static_cast<std::size_t>(std::max(size, 0))));
    return;
  }
  // Names from the shell and from online opponents are shown cleaned.
  bar.name->SetUtf8Text(core::CleanUtf8(c.m_isplayer ? m_playername : c.m_name, kMostNameBytes));
  bar.name->SetFontStyle(0, 65536);
}

int Rank::Event_Next(const platform::ControlEvent&) {
  // A button and the back key in one frame go on once.
  if (!m_isopen) return 0;
  // A slide-in still running would otherwise call back after the page has closed.
  for (Bar& bar : m_bars)
    if (bar.back != nullptr) bar.back->ClearAnimationEndCallback();
  // Closing leads to EventDeactive, which clears m_isopen and so makes the guard above refuse a
  // repeat.
  CloseSelf();
  game.ui.OpenWindow("winlose");
  game.musiclist.BtnSound();
  return 1;
}

platform::Result Rank::EventDeactive(const platform::Caller&) {
  m_isopen = false;
  game.pages.shell.nextpage.Hide();
  return 1;
}

}  // namespace race
