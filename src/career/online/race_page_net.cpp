/*
 * Runs the page of one online race, named by m_racekey. EventActive hides the page behind
 * net_waiting, SetRaceKey fills in the race and requests its leaderboard, and Event_RankList and
 * NoNetData both lead to ShowLeaderboard, which closes the wait and shows the page. The race is
 * read from the store again wherever it is needed, so the page keeps no copy that could grow old.
 * The start and claim handlers test the race themselves and do not rely on their buttons being
 * disabled.
 */
#include "career/online/race_page_net.hpp"

#include "career/career_pages.hpp"
#include "career/online/online_links.hpp"
#include "career/online/online_records.hpp"
#include "career/online/online_view.hpp"
#include "career/online/race_info.hpp"
#include "core/format.hpp"
#include "core/time_text.hpp"
#include "game.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/listboxv.hpp"
#include "ui/controls/scrollbarv.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

namespace {

// An unknown time shows as core::kNoTime, so it cannot be mistaken for a time of zero.
void ShowTime(platform::Control* c, std::optional<double> seconds) {
  if (c == nullptr) return;
  c->SetText(seconds ? core::TimeToString(*seconds).Text() : core::kNoTime);
}

}  // namespace

RacePageNet::RacePageNet(Game& g) : Page(g) {
  On("btn_refresh", &RacePageNet::Event_Refresh);
  On("btn_back", &RacePageNet::Event_Back);
  On("btn_start_netrace", &RacePageNet::Event_Start_NetRace);
  On("btn_getreward", &RacePageNet::Event_GetReward);
  operations.Add("SetRaceKey", {ui::ArgType::Text},
                 [this](const ui::OperationArgs& a) { SetRaceKey(a.Text(0)); });
  operations.Add("Event_RankList", {}, [this](const ui::OperationArgs&) { Event_RankList(); });
  operations.Add("NoNetData", {}, [this](const ui::OperationArgs&) { NoNetData(); });
  // Goes through the button's own handler, so a start asked for by operation meets the same checks
  // and costs a ticket too.
  operations.Add("Event_Start_NetRace", {},
                 [this](const ui::OperationArgs&) { Event_Start_NetRace(platform::FromCode{}); });
  OnBack(&RacePageNet::Event_Back);
}

std::optional<RaceInfo> RacePageNet::Race() const {
  return StoredRace(game, m_racekey);
}

void RacePageNet::EnableButton(std::string_view name, bool enabled) {
  if (auto* b = Control<ui::Button>(name)) b->EnableButton(enabled);
}

platform::Result RacePageNet::EventActive(const platform::Caller&) {
  if (m_object != nullptr) m_object->Show(false);
  // The list cell is only the template that ShowLeaderboard clones, so it must not show as a row
  // itself.
  if (platform::Control* t = Find("listcell")) t->Show(false);
  game.pages.career.net_waiting.Open(*this);
  m_isopen = true;
  game.pages.shell.topbar.ShowBG(true);
  if (platform::Control* c = Find("rank_my")) c->SetText("-");
  if (platform::Control* c = Find("name_my")) ui::ShowUtf8Text(*c, game.bridge.GetPlayerName());
  if (platform::Control* c = Find("car_name_my"))
    c->SetSymbol(CarNameSymbol(game, game.race_manager.PlayerCarId()));
  ShowTime(Find("rank_time_my"), std::nullopt);
  // Both buttons stay disabled until SetRaceKey has read the race, so nothing can be started or
  // claimed from the last visit's state.
  EnableButton("btn_getreward", false);
  EnableButton("btn_start_netrace", false);
  if (platform::Control* c = Find("net_race_count"))
    c->SetText(core::NumberText(game.playerdata.m_netrace_count));
  if (platform::Control* c = Find("vip_rpn"))
    c->SetText("VIP" + core::NumberText(game.playerdata.m_vip));
  return 1;
}

platform::Result RacePageNet::EventDeactive(const platform::Caller&) {
  // From here on Event_RankList only logs an answer and does not draw it on the closed page.
  m_isopen = false;
  return 1;
}

void RacePageNet::SetRaceKey(std::optional<std::string_view> race_key) {
  // Without a key the race shown before is loaded anew; OnShownAgain relies on this.
  if (race_key) m_racekey = std::string(*race_key);
  const std::optional<RaceInfo> race = Race();
  for (int t = 1; t <= kRewardTiers; ++t)
    ShowReward(game, Find("race_reward" + std::to_string(t)),
               race ? race->rewards[static_cast<std::size_t>(t - 1)] : std::nullopt, 1, 2);
  EnableButton("btn_start_netrace", race && race->start && !race->over);
  // Decided here without the own rank, which may not have arrived; ShowLeaderboard decides it
  // again with the rank.
  EnableButton("btn_getreward", race && race->over && !game.NetRace.HoldRace(m_racekey));
  if (platform::Control* c = Find("race_name")) ui::ShowUtf8Text(*c, race ? race->title : "");
  if (!race) {
    game.log.Print("online race page: no race ", m_racekey);
    return;
  }
  game.events_manager.RequestLeaderboard(m_racekey);
}

void RacePageNet::Event_RankList() {
  if (!m_isopen) {
    game.log.Print("leaderboard kept; the race page is closed");
    return;
  }
  ShowLeaderboard();
}

void RacePageNet::ShowLeaderboard() {
  game.bridge.EventNotice("net_normal");
  // Hiding the cells first keeps old rows from showing under a shorter list: after 80 rows and
  // then 30, cells 31 to 80 stay hidden.
  for (platform::Control* cell : cells_)
    cell->Show(false);
  const EventsManager& store = game.events_manager;
  const std::vector<NetValue>* rows = store.Ranks(m_racekey);
  const std::optional<OwnResult> own = ReadOwnResult(store.SelfRank(m_racekey));
  platform::Control* list = Find("Leaderboard_list");
  platform::Control* source = Find("listcell");
  // Without rows the list stays empty, but the steps after this block still run, so the wait is
  // closed and the page shown.
  if (rows != nullptr && list != nullptr && source != nullptr) {
    const std::size_t n = std::min(rows->size(), kMaxRankRows);
    for (std::size_t i = 0; i < n; ++i) {
      // Cells are cloned only when a list is longer than any before it and are reused afterwards,
      // so there are at most kMaxRankRows of them.
      if (i >= cells_.size()) {
        platform::Control& clone = ui().Clone(*source);
        list->AddChild(clone);
        cells_.push_back(&clone);
      }
      platform::Control& cell = *cells_[i];
      const RankRow row = ReadRankRow((*rows)[i]);
      // The rank is the row's position in the stored list, not a value read from the row, so the
      // order of the rows matters.
      const int rank = static_cast<int>(i + 1);
      if (platform::Control* badge = cell.Child(0)) {
        badge->Show(rank <= 3);
        if (rank <= 3) badge->SetSymbol("net_rank_" + std::to_string(rank));
      }
      // The row at the player's own rank shows the name from the bridge, the same one name_my
      // shows, in place of the name in the record.
      const bool mine = own && own->rank == rank;
      if (platform::Control* c = cell.Child(1))
        ui::ShowUtf8Text(*c, mine ? game.bridge.GetPlayerName() : row.user_name);
      if (platform::Control* c = cell.Child(2)) c->SetSymbol(CarNameSymbol(game, row.car));
      ShowTime(cell.Child(3), row.seconds);
      if (platform::Control* c = cell.Child(4)) c->SetText(core::NumberText(rank));
      cell.Show(true);
    }
    if (auto* l = Control<ui::Listboxv>("Leaderboard_list")) {
      // Laid out after the loop, when the number of visible cells is final.
      l->CalcLayout();
      platform::Control* bar = Find("rank_list_bar");
      l->SetScrollBar(bar);
      if (auto* b = Control<ui::Scrollbarv>("rank_list_bar")) {
        b->SetSlider(bar->Child(0));
        b->Attach(list);
      }
    }
  }
  if (own) {
    if (platform::Control* c = Find("rank_my"))
      c->SetText(core::NumberText(static_cast<double>(own->rank)));
    ShowTime(Find("rank_time_my"), own->seconds);
  }
  // Decided whole on every answer: an answer for the race shown before must not leave
  // the claim of the race shown now disabled.
  const std::optional<RaceInfo> race = Race();
  // The limit of 50 matches TierOfRank: rank 51 has no tier and nothing to claim.
  EnableButton("btn_getreward",
               race && race->over && !game.NetRace.HoldRace(m_racekey) && own && own->rank <= 50);
  game.pages.career.net_waiting.CloseFor(*this);
  if (m_object != nullptr) m_object->Show(true);
}

int RacePageNet::Event_Refresh(const platform::ControlEvent&) {
  // The wait opens before the request goes out, so an answer finds it open however soon it comes.
  game.pages.career.net_waiting.Open(*this);
  game.events_manager.RequestLeaderboard(m_racekey);
  game.musiclist.BtnSound();
  return 1;
}

int RacePageNet::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("map_net");
  game.musiclist.CloseSound();
  return 1;
}

int RacePageNet::Event_Start_NetRace(const platform::ControlEvent&) {
  // A press while a match is under way is ignored, so it cannot take a second ticket.
  if (game.pages.career.net_loading.Matching()) return 0;
  const std::optional<RaceInfo> race = Race();
  if (!race || !race->start || race->over || race->festival()) return 0;
  if (game.playerdata.m_netrace_count <= 0) {
    game.pages.career.net_buy_ticket.Open(1);
    return 0;
  }
  // A normal race, whatever a race left early may have left behind.
  game.race_manager.ChooseOnlineRace(m_racekey, false);
  // The ticket is taken only after net_loading has accepted the race, so a refused opening costs
  // nothing. The save below then keeps the new count.
  if (!game.pages.career.net_loading.Open(m_racekey, m_limit)) return 0;
  --game.playerdata.m_netrace_count;
  if (platform::Control* c = Find("net_race_count"))
    c->SetText(core::NumberText(game.playerdata.m_netrace_count));
  game.bridge.Save();
  game.musiclist.BtnSound();
  game.bridge.EventNotice("net_normal_game");
  return 1;
}

int RacePageNet::Event_GetReward(const platform::ControlEvent&) {
  const std::optional<RaceInfo> race = Race();
  const std::optional<OwnResult> own = ReadOwnResult(game.events_manager.SelfRank(m_racekey));
  // A claim needs the race over and both the own result and the leaderboard in the store;
  // otherwise it ends without a tip.
  if (!race || !race->over || !own || game.events_manager.Ranks(m_racekey) == nullptr) return 0;
  if (game.NetRace.HoldRace(m_racekey)) return 0;
  // Rank 7 is tier 4 and reads rewards[3]; rank 60 has no tier, so it ends at the tip below.
  const std::optional<int> tier = TierOfRank(own->rank);
  const std::optional<Reward> reward =
      tier ? race->rewards[static_cast<std::size_t>(*tier - 1)] : std::nullopt;
  // An empty reward is turned away before AddRace, so a race that pays nothing is not recorded as
  // claimed.
  if (!reward) {
    OpenTip(game, kTipRewardFailed);
    return 0;
  }
  // The claim is recorded, paid and saved together, so it pays once.
  if (!game.NetRace.AddRace(m_racekey)) {
    // Nothing has been paid at this point, so a claim that could not be recorded pays nothing.
    OpenTip(game, kTipRewardFailed);
    EnableButton("btn_getreward", false);
    return 0;
  }
  PayReward(game, *reward);
  game.bridge.Save();
  game.pages.career.item_get_net.Open(RewardKindName(reward->kind), reward->amount, reward->item);
  EnableButton("btn_getreward", false);
  return 1;
}

}  // namespace career
