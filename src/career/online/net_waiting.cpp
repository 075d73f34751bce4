/*
 * Watches one asking page at a time, and closes when that page closes, its answer is reported or
 * the time is up. m_netpage refers to the page without owning it. A newer Open replaces it, after
 * which CloseFor from the earlier page does nothing.
 */
#include "career/online/net_waiting.hpp"

#include "career/online/online_links.hpp"
#include "game.hpp"

namespace career {

void NetWaiting::Open(NetAsker& asker) {
  m_netpage = &asker;
  if (ui().IsOpen("net_waiting") && m_object != nullptr) {
    m_time = 0;
    return;
  }
  ui().OpenWindow("net_waiting");
}

void NetWaiting::CloseFor(const NetAsker& asker) {
  if (m_netpage != &asker || !ui().IsOpen("net_waiting")) return;
  m_netpage = nullptr;
  CloseSelf();
}

platform::Result NetWaiting::EventActive(const platform::Caller&) {
  m_time = 0;
  return 1;
}

void NetWaiting::Update(double dt) {
  // A page that closed before its answer came needs no cover and no tip.
  if (m_netpage == nullptr || !m_netpage->m_isopen) {
    m_netpage = nullptr;
    CloseSelf();
    return;
  }
  if (m_time < kTimeout) {
    m_time += dt;
    return;
  }
  // The asker is kept aside and m_netpage cleared before NoNetData runs, so a new wait begun from
  // there is not wiped out.
  NetAsker* asker = m_netpage;
  m_netpage = nullptr;
  CloseSelf();
  asker->NoNetData();
  OpenTip(game, kTipNetFailed);
}

}  // namespace career
