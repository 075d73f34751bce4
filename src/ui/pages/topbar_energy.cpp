// The top bar's energy counter and countdown: the catch-up at activation and the
// frame step while it is open.
#include <cmath>

#include "core/countdown_text.hpp"
#include "game.hpp"
#include "ui/pages/topbar.hpp"

namespace ui {

namespace {

constexpr const char* kInfinite = "wuxianfuhao";

// Whole seconds, so the energy steps and the countdown share one clock value without fractions.
double NowSecond(const Game& game) {
  return std::floor(game.clock.Now());
}

}  // namespace

void Topbar::Tired() {
  state::Energy& energy = game.TiredData;
  // Infinite energy shows a symbol instead of a count and skips the catch-up and its save.
  if (energy.m_infinite == 1) {
    if (m_tired != nullptr) m_tired->SetSymbol(kInfinite);
    if (m_countdown != nullptr) m_countdown->Show(false);
    return;
  }
  if (energy.CatchUp(NowSecond(game), m_maxtired)) game.bridge.GetUserData().SaveData();
  if (m_countdown != nullptr) {
    const bool below = energy.m_tired < m_maxtired;
    m_countdown->Show(below);
    // Starts from 0; while a point is pending, the next Update writes the real time left.
    if (below) ShowCountdown(0);
  }
  ShowEnergyCount();
}

void Topbar::Update(double) {
  state::Energy& energy = game.TiredData;
  if (!energy.Pending()) return;
  const double now = NowSecond(game);
  // A true result means the energy changed, so the count is redrawn and saved; the countdown for a
  // following point waits for the next frame.
  if (energy.Tick(now, m_maxtired)) {
    if (!energy.Pending() && m_countdown != nullptr) m_countdown->Show(false);
    ShowEnergyCount();
    game.bridge.Save();
    return;
  }
  ShowCountdown(energy.SecondsLeft(now));
}

void Topbar::ShowEnergyCount() {
  if (m_tired != nullptr)
    m_tired->SetText(core::CountdownText::Fraction(game.TiredData.m_tired, m_maxtired).View());
}

void Topbar::ShowCountdown(long long seconds_left) {
  // With 125 seconds left the text is written once, and further frames return here until the value
  // becomes 124.
  if (m_countdown == nullptr || seconds_left == countdown_shown_) return;
  countdown_shown_ = seconds_left;
  m_countdown->SetText(core::CountdownText::MinutesSeconds(seconds_left).View());
}

}  // namespace ui
