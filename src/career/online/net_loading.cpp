/*
 * Prepares an online race and plays the matching screen before it starts. Open shows the window,
 * and GetNetAi draws the opponents, writes the online row and queues their names. Update then
 * reveals the names one at a time, waits a moment and calls Finish, which starts the race and
 * fills in the score record. An empty opponents_ list keeps Update idle.
 */
#include "career/online/net_loading.hpp"

#include "career/online/online_links.hpp"
#include "career/online/online_records.hpp"
#include "career/online/online_view.hpp"
#include "career/online/race_info.hpp"
#include "game.hpp"
#include "ui/control_behaviour.hpp"

namespace career {

NetLoading::NetLoading(Game& g) : Page(g) {
  operations.Add("GetNetAi", {ui::ArgType::Text},
                 [this](const ui::OperationArgs& a) { GetNetAi(a.Text(0)); });
}

bool NetLoading::Open(std::string_view race_key, bool limit) {
  // Set first because GetNetAi reads it for the draw. The window also opens before GetNetAi, as
  // EventActive clears the opponents that GetNetAi fills in.
  m_limit = limit;
  ui().OpenWindow("net_loading");
  if (GetNetAi(race_key)) return true;
  CloseSelf();
  return false;
}

bool NetLoading::Matching() const {
  return ui().IsOpen("net_loading");
}

platform::Result NetLoading::EventActive(const platform::Caller&) {
  if (platform::Control* over = Find("matching_over")) over->Show(false);
  for (int i = 0; i < kNames; ++i) {
    names_[static_cast<std::size_t>(i)] = Find("playername" + std::to_string(i + 1));
    if (platform::Control* c = names_[static_cast<std::size_t>(i)]) {
      // Slot 0 is the player; the others show dots until Update reveals an opponent.
      if (i == 0)
        ui::ShowUtf8Text(*c, game.bridge.GetPlayerName());
      else
        c->SetText("......");
    }
  }
  opponents_.clear();
  game.race_manager.EnterOnline();
  m_time = 0;
  shown = 0;
  started_ = false;
  return 1;
}

bool NetLoading::GetNetAi(std::string_view race_key) {
  m_racekey = std::string(race_key);
  const EventsManager& store = game.events_manager;
  const auto info = StoredRace(game, race_key);
  if (!info) {
    game.log.Print("matching: no raceable race ", race_key);
    return false;
  }
  const std::optional<OwnResult> own = ReadOwnResult(store.SelfRank(race_key));
  const auto& rm = game.race_manager;
  OpponentDraw draw;
  // A festival draws without a rank list, so its pointer is null. For other races the player's own
  // rank, if there is one, is handed over as excluded.
  draw.ranks = info->festival() ? nullptr : store.Ranks(race_key);
  if (own) draw.excluded_rank = own->rank;
  draw.player_car = rm.PlayerCarId();
  draw.car_limited = m_limit;
  const auto& levels = game.PlayerCarData.Car(rm.PlayerCarId());
  draw.player_levels = {levels[0], levels[1], levels[2], levels[3]};
  data::OnlineRace race =
      DrawOpponents(draw, [this](int min, int max) { return game.RandomInt(min, max); });
  race.city = info->city;
  race.startpoint = info->startpoint;
  // Festivals run as elimination with 0 laps; other races are item races with the laps from their
  // record.
  race.mode = info->festival() ? data::kModeElimination : data::kModeItemRace;
  race.laps = info->festival() ? 0 : info->laps;
  if (!game.tables.exl_level_data.RewriteOnlineRow(race)) {
    game.log.Print("matching: online row refused for ", race_key);
    return false;
  }
  // Replaced after the row has been written, so a refused race leaves the queued names as they
  // were.
  opponents_.clear();
  for (const data::OnlineOpponent& o : race.opponents) {
    // A number counts from 1 into name_ids: 3 gives the symbol "playername" followed by
    // name_ids[2]. A string is a user name and is shown as text.
    if (const int* k = std::get_if<int>(&o.name))
      opponents_.push_back({"playername" + race.name_ids[static_cast<std::size_t>(*k - 1)], true});
    else
      opponents_.push_back({std::get<std::string>(o.name), false});
  }
  return true;
}

void NetLoading::Update(double dt) {
  if (started_ || opponents_.empty()) return;
  const int total = static_cast<int>(opponents_.size());
  if (shown < total) {
    // Drawn anew on each update: a draw of 1 asks for 5 seconds, a draw of 5 for 1 second. Once
    // m_time has reached 1, any update that draws 5 reveals the next name, so long waits are rare.
    const int threshold = 6 - game.RandomInt(1, 5);
    if (m_time < threshold) {
      m_time += dt;
      return;
    }
    m_time = 0;
    const Shown& next = opponents_[static_cast<std::size_t>(shown)];
    // Shifted by one past the player's slot: the first opponent, shown 0, goes to names_[1].
    if (platform::Control* c = names_[static_cast<std::size_t>(shown + 1)]) {
      if (next.symbol) {
        c->SetText("");
        c->SetSymbol(next.text);
      } else {
        ui::ShowUtf8Text(*c, next.text);
      }
    }
    if (++shown == total)
      if (platform::Control* over = Find("matching_over")) {
        over->Show(false);
        over->Show(true);
      }
    return;
  }
  // m_time was zeroed at the last reveal, so the start delay counts from there.
  m_time += dt;
  if (m_time >= kStartDelay) Finish();
}

void NetLoading::Finish() {
  // Stops Update from starting the race a second time.
  started_ = true;
  StartRace(game);
  const auto& rm = game.race_manager;
  race::UploadScoreRecord& score = game.UploadScore;
  score.race = m_racekey;
  score.car_type = rm.PlayerCarId();
  score.role_type = rm.PlayerRoleId();
  const auto& levels = game.PlayerCarData.Car(rm.PlayerCarId());
  score.car_hp = levels[0];
  score.car_speed = levels[1];
  score.car_acc = levels[2];
  score.car_ctrl = levels[3];
  const auto& roles = game.playerdata.m_roles;
  // Role ids count from 1. An id of 0 wraps to a huge index, fails the size test and gives level
  // 0.
  const auto role = static_cast<std::size_t>(rm.PlayerRoleId() - 1);
  score.role_level = role < roles.size() ? roles[role] : 0;
  CloseSelf();
}

}  // namespace career
