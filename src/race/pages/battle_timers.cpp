/*
 * Writes the race time digit by digit, keeps up to three lap times with their best, and ends the
 * race on the final lap. Collect must look the controls up first; one that wasn't found is
 * skipped. ShowRaceTime leaves its seconds in hud_.m_lvtime, which SendRaceTime later reports.
 * ShowRoundTime takes real lap times as well as the zeros that ResetLaps feeds it.
 */
#include "race/pages/battle_timers.hpp"

#include <algorithm>
#include <string>

#include "core/format.hpp"
#include "core/time_text.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/battle.hpp"

namespace race {

namespace {

constexpr std::array<std::string_view, 10> kDigits = {
    "battle_num_xiao0", "battle_num_xiao1", "battle_num_xiao2", "battle_num_xiao3",
    "battle_num_xiao4", "battle_num_xiao5", "battle_num_xiao6", "battle_num_xiao7",
    "battle_num_xiao8", "battle_num_xiao9"};
constexpr std::array<std::string_view, 3> kLaps = {"round1time", "round2time", "round3time"};

// The digit must not be negative: the remainder only folds values of 10 and above back into the
// table.
void ShowDigit(platform::Control* control, int digit) {
  if (control != nullptr) control->SetSymbol(kDigits[static_cast<std::size_t>(digit % 10)]);
}

}  // namespace

void BattleTimers::Collect() {
  m_playertime = hud_.Find("player_time");
  for (std::size_t i = 0; i < digits_.size(); ++i)
    digits_[i] = m_playertime != nullptr ? m_playertime->Child(static_cast<int>(i)) : nullptr;
  for (std::size_t i = 0; i < kLaps.size(); ++i)
    m_roundtimes[i] = hud_.Find(kLaps[i]);
  m_record = hud_.Find("roundtimerecord");
  top_left_ = hud_.Find("battle_top_left");
}

void BattleTimers::ResetLaps() {
  hud_.m_roundtimesnum = {};
  for (int lap = 1; lap <= 3; ++lap)
    ShowRoundTime(0, lap);
}

void BattleTimers::ShowRaceTime() {
  const Car* car = hud_.PlayerCar();
  const double seconds = car != nullptr ? car->m_racetime : 0;
  hud_.m_lvtime = seconds;
  const core::TimeParts t = core::TimeToString(seconds);
  hud_.tutorial.RaceTime(seconds);
  // Without the cap, 125 minutes would give 12 and 5, and ShowDigit would fold the 12 to 2 and
  // show 25; capped, the display stays at 99.
  const int minutes = std::min(t.minutes, kMostMinutes);
  ShowDigit(digits_[0], minutes / 10);
  ShowDigit(digits_[1], minutes % 10);
  ShowDigit(digits_[3], t.seconds / 10);
  ShowDigit(digits_[4], t.seconds % 10);
  ShowDigit(digits_[6], t.hundredths / 10);
  ShowDigit(digits_[7], t.hundredths % 10);
}

void BattleTimers::ShowRoundTime(double time, int lap) {
  // With the time forced to 0, an elimination lap can't pass the last test below, so the race
  // doesn't end from here.
  if (hud_.m_mode == data::kModeElimination) time = 0;
  if (m_record != nullptr) m_record->SetText(core::kNoTime);
  if (top_left_ != nullptr) top_left_->Show(true);
  const int laps = hud_.m_maxround;
  if (lap >= 1 && lap <= 3) {
    if (lap <= laps) hud_.m_roundtimesnum[static_cast<std::size_t>(lap - 1)] = time;
    if (platform::Control* display = m_roundtimes[static_cast<std::size_t>(lap - 1)])
      display->Show(false);
  }
  if (lap != laps || laps < 1) return;
  // The best of this race's laps only: slots past the lap count belong to no lap.
  const auto& times = hud_.m_roundtimesnum;
  // With two laps of 31.2 and 30.5 the slots hold 31.2, 30.5 and 0; only the first two are
  // compared, giving 30.5 rather than the unused 0. The limit of 3 keeps the range inside the
  // array when a race has more laps.
  const double best = *std::min_element(times.begin(), times.begin() + std::min(laps, 3));
  if (m_record != nullptr)
    m_record->SetText(best == 0 ? core::kNoTime : core::TimeToString(best).Text());
  if (time != 0 && !hud_.m_pause && hud_.IsShown()) hud_.EndRace("rank");
}

void BattleTimers::SendRaceTime() {
  const RaceManager& rm = game_.race_manager;
  if (rm.m_main_level != 1) return;
  // Level 4 of chapter 1 is sent as lv_1_4_time, with the time last shown.
  game_.bridge.EventNoticeEx("lv_1_" + std::to_string(rm.m_secondary_level) + "_time",
                             core::NumberText(hud_.m_lvtime));
}

}  // namespace race
