/*
 * Builds the game's state objects and page areas around the platform ports, and passes outside
 * calls on to them. Once player data is read, LoadAfterPlayerData restores other saved parts and
 * runs the day change. RunFrame advances pages before entities and writes a requested save last.
 * Purchase, restore and gift code answers go straight to the shop page.
 */
#include "game.hpp"

#include <utility>

#include "core/format.hpp"
#include "game_pages.hpp"
#include "race/register_race.hpp"
#include "race/track/register_track.hpp"
#include "state/save_reader.hpp"
#include "ui/controls/register_controls.hpp"

// Many members receive *this before Game is complete, so their constructors can keep the reference
// but must not rely on members declared later. The behaviours are registered in the body, once
// every member exists.
Game::Game(platform::Ports ports, data::GameData data)
    : bridge(ports.bridge),
      clock(ports.clock),
      ui(ports.ui),
      entity_system(ports.entities),
      tables(std::move(data)),
      race_manager(*this),
      playerdata(*this),
      Prop(log),
      GameLevel(*this),
      musiclist(*this),
      Task(*this),
      Achievement(*this),
      TiredData(*this),
      PlayerCarData(log),
      Challenge(log),
      Festival(log),
      NetRace(log),
      day_change(*this),
      events_manager(*this),
      areas_(std::make_unique<PageAreas>(*this)),
      pages{areas_->shell, areas_->race, areas_->career, areas_->shop} {
  ui::RegisterControlBehaviours(behaviours, *this);
  race::RegisterTrackBehaviours(*this);
  areas_->Register(behaviours);
  race::RegisterRaceBehaviours(*this);
}

// Defined here, where game_pages.hpp makes PageAreas complete, as the unique_ptr needs for
// deletion.
Game::~Game() = default;

void Game::IsNetwork(bool online) {
  pages.shop.daily_gift.IsNetwork(online);
}

std::optional<std::string> Game::CheckSave(const platform::SaveTable& table) const {
  // Every value is a number but the race keys of the online claims, which are texts.
  for (const auto& [key, value] : table.Values()) {
    // Calling rfind with position 0 makes a prefix test. A key racename1 holding a number gives
    // "key racename1 holds a number where a text belongs".
    const bool text_key = key.rfind("racename", 0) == 0 || economy::PaymentLedger::IsSaveKey(key);
    if (text_key != std::holds_alternative<std::string>(value))
      return "key " + key + " holds a " + (text_key ? "number" : "text") + " where a " +
             (text_key ? "text" : "number") + " belongs";
  }
  return std::nullopt;
}

void Game::RunFrame(double dt) {
  ui.UpdatePages(dt);
  // While the race HUD is paused no entity updates, so paused time never counts.
  pages.race.battle.HoldScene();
  entity_system.Step(dt);
  // The flag is cleared before saving, so several requests in one frame make one save, and a
  // request raised during it waits for the next frame.
  if (std::exchange(save_after_answers_, false)) bridge.Save();
}

void Game::GetRealReward(bool ok) {
  pages.career.festival_net.GetRealReward(ok);
}

std::vector<const state::SavedState*> Game::SaveOrder() const {
  // These point at Game's own members, so they are valid only as long as the Game; playerdata is
  // not in the list.
  return {&Prop,          &GameLevel, &musiclist, &Task,    &Achievement, &TiredData,
          &PlayerCarData, &Challenge, &Festival,  &NetRace, &payments};
}

int Game::MaxEnergy(int vip) {
  return VipRow().Level(vip).max_life;
}

// Online tickets come first, festival tickets second. A base of 3 with a level bonus of 2 gives 5.
std::pair<int, int> Game::DayTickets() {
  const data::VipRow& row = VipRow();
  const data::VipLevelRow& level = row.Level(playerdata.m_vip);
  return {row.base_online_tickets + level.net_online,
          row.base_festival_tickets + level.net_festival};
}

void Game::LoadAfterPlayerData(const state::SaveReader& in) {
  const platform::SaveTable& table = in.Table();
  // Today's midnight and the sign-in state.
  const double midnight = clock.LocalMidnight(clock.Now());
  log.Print("opentime " + core::NumberText(midnight - playerdata.m_opentime) + " " +
            core::NumberText(playerdata.m_opentime));
  in.Read("opennum", playerdata.m_opennum);
  // Calendar dates, not a count of seconds: a 23-hour day still opens the gift.
  playerdata.m_openreg = state::DayChange::LaterDay(clock, playerdata.m_opentime, midnight);
  playerdata.m_nowtime = midnight;

  Prop.Load(table);
  GameLevel.Load(table);
  musiclist.Load(table);
  Challenge.Load(table);
  // The day change works on the challenge just loaded; loading Challenge after it would overwrite
  // any change made to it.
  day_change.Run(in);
  if (Challenge.day > state::DailyChallenge::kDays) Challenge.Clean();

  Achievement.Load(table);
  TiredData.Load(table);
  PlayerCarData.Load(table);
  Festival.Load(table);
  NetRace.Load(table);
  payments.Load(table);
}

void Game::OnPurchased(int product_id) {
  pages.shop.shop.OnPurchased(product_id);
}

void Game::OnRestored(int product_id) {
  pages.shop.shop.OnRestored(product_id);
}

void Game::OnGiftCode(std::string_view key, double value) {
  pages.shop.shop.OnGiftCode(key, value);
}

void Game::SetSoundEnable(bool enabled) {
  musiclist.SoundEnable(enabled);
  musiclist.SetMusicValue();
  musiclist.SetSoundValue();
}
