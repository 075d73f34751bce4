#include "state/day_change.hpp"

#include "game.hpp"
#include "state/save_reader.hpp"

namespace state {

namespace {

// The local calendar date of an instant as one comparable number, YYYYMMDD.
long CalendarDay(const platform::Clock& clock, double epoch) {
  const platform::LocalTime t = clock.Local(epoch);
  return (static_cast<long>(t.year) * 100 + t.month) * 100 + t.day;
}

}  // namespace

bool DayChange::LaterDay(const platform::Clock& clock, double earlier, double later) {
  return CalendarDay(clock, earlier) < CalendarDay(clock, later);
}

void DayChange::Run(const SaveReader& in) {
  PlayerData& playerdata = game_.playerdata;
  const double midnight = playerdata.m_nowtime;
  const long today = CalendarDay(game_.clock, midnight);
  const bool new_day = CalendarDay(game_.clock, playerdata.m_beforetime) < today;
  const auto [net, fest] = game_.DayTickets();
  if (new_day && last_new_day_ == today) {
    // This process already began today and nothing was saved since: the stored state
    // predates that change, so it is applied again, but the tasks drawn then stay.
    playerdata.m_beforetime = midnight;
    ++game_.Challenge.day;
    playerdata.m_netrace_count = net;
    playerdata.m_festrace_count = fest;
    return;
  }
  if (!new_day) {
    game_.Task.Load(in.Table());
    game_.Task.FillEmptySlots();
    playerdata.m_newday = 0;
    return;
  }
  game_.log.Print("new day");
  last_new_day_ = today;
  playerdata.m_beforetime = midnight;
  playerdata.m_newday = 1;
  ++game_.Challenge.day;
  game_.Task.Update();
  playerdata.m_netrace_count = net;
  playerdata.m_festrace_count = fest;
}

}  // namespace state
