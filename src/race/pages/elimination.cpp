/*
 * Times the notices and knock-outs of an elimination race. EliminateTime advances the clocks in
 * unpaused frames and raises m_eliminate when a car is due; Eliminate then takes the last car out
 * of the car list and clears the flag. Activate has to run first in each race, since it resets the
 * clocks and finds the controls.
 */
#include "race/pages/elimination.hpp"

#include <algorithm>
#include <cmath>

#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/battle.hpp"

namespace race {

namespace {
constexpr double kFirstCountdown = 10;  // unpaused seconds before the first notice cycle
constexpr double kCycle = 15;           // from a notice to the end of its countdown
}  // namespace

Elimination::Elimination(Game& game, Battle& battle) : game_(game), battle_(battle) {
  for (std::size_t d = 0; d < digits_.size(); ++d)
    digits_[d] = "battle_shu_" + std::to_string(d);
}

void Elimination::Activate(platform::Control& hud) {
  m_eliminatetime = m_eliminatenow = m_eliminatenext = 0;
  m_eliminate = m_eliminateend = false;
  m_elimination = hud.Find("eliminate");
  // Cleared before the group is checked, so a HUD without it keeps no controls from an earlier
  // race.
  next_ = now_ = time_ = nullptr;
  if (m_elimination == nullptr) return;
  next_ = m_elimination->Find("eliminate_next");
  now_ = m_elimination->Find("eliminate_now");
  time_ = m_elimination->Find("eliminate_time");
  for (int i = 0; i < 3; ++i)
    if (platform::Control* c = m_elimination->Child(i)) c->Show(false);
}

void Elimination::EliminateTime(double dt) {
  if (battle_.m_pause) return;
  m_eliminatetime += dt;
  if (game_.carlist.empty()) return;
  if (game_.carlist.size() == 1) m_eliminateend = true;
  if (game_.race_manager.m_mode == data::kModeElimination && m_eliminatetime >= kFirstCountdown) {
    // m_eliminatenow starts after the first ten seconds. At about 1 the notice shows and the
    // countdown's end is set to 16; the knock-out falls due at 15, and the next notice comes at 17
    // with an end at 32. Knock-outs are thus about 16 seconds apart.
    if (m_eliminatenow >= m_eliminatenext + 1) {
      if (next_ != nullptr) next_->Show(true);
      m_eliminatenext = m_eliminatenow + kCycle;
      m_eliminateend = true;
    }
    // The test against 0 keeps this from firing before the first notice, and m_eliminateend lets
    // it fire once a cycle.
    if (m_eliminatenow >= m_eliminatenext - 1 && m_eliminatenext != 0 && m_eliminateend) {
      m_eliminate = true;
      if (now_ != nullptr) {
        now_->PlayAnimation("taotai_tishi2", false);
        now_->Show(true);
      }
      m_eliminateend = false;
    }
    m_eliminatenow += dt;
    if (m_eliminatenext > m_eliminatenow) ShowRemaining();
  }
  // Called in each such frame, so a knock-out that had to wait is tried again.
  Eliminate();
}

void Elimination::ShowRemaining() {
  if (time_ == nullptr) return;
  // Rounded down: 14.6 seconds left show as 1 and 4.
  const auto whole = static_cast<int>(std::floor(std::max(0.0, m_eliminatenext - m_eliminatenow)));
  time_->Show(true);
  if (platform::Control* tens = time_->Child(0))
    tens->SetSymbol(digits_[static_cast<std::size_t>(whole / 10 % 10)]);
  if (platform::Control* units = time_->Child(1))
    units->SetSymbol(digits_[static_cast<std::size_t>(whole % 10)]);
}

void Elimination::Eliminate() {
  RaceManager& rm = game_.race_manager;
  if (!m_eliminate || rm.m_mode != data::kModeElimination || game_.carlist.empty()) return;
  // The player alone is the winner, not the next one out.
  if (game_.carlist.size() == 1 && game_.carlist.front() == rm.m_player) {
    m_eliminate = false;
    battle_.SetCarNum();
    return;
  }
  // The highest place number is the last car.
  const auto last = std::max_element(game_.carlist.begin(), game_.carlist.end(),
                                     [&rm](platform::EntityHandle a, platform::EntityHandle b) {
                                       return rm.PlaceOf(a) < rm.PlaceOf(b);
                                     });
  // Copied out first, because the erase below invalidates the iterator.
  const platform::EntityHandle car = *last;
  Car* behaviour = rm.CarOf(car);
  // A last car that has ended its race already keeps the knock-out due.
  if (behaviour != nullptr && behaviour->m_bRaceEnd) return;
  game_.carlist.erase(last);
  rm.Eliminated(car);
  const bool hud_shown = battle_.m_object != nullptr && battle_.m_object->IsVisible();
  // With the HUD hidden, the player's car is removed like a rival's, without ending the race or
  // opening a page.
  if (car == rm.m_player && hud_shown) {
    rm.RaceEnd();
    game_.ui.Close(*battle_.m_object);
    game_.ui.OpenWindow("battle_eliminated");
  } else {
    if (platform::CarComponent* c = game_.entity_system.Car(car)) {
      c->HideModel(true);
      c->Stop();
    }
    battle_.SetCarNum();
    if (behaviour != nullptr) {
      if (behaviour->m_hpbar != nullptr) behaviour->m_hpbar->Show(false);
      behaviour->Eliminate();
    }
  }
  m_eliminate = false;
}

}  // namespace race
