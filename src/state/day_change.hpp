#pragma once
// The day change of a load: on a new local calendar day the daily tasks are drawn, the
// challenge moves on a day and the day's race tickets are set, at most once a calendar day.

namespace platform {
class Clock;
}

class Game;

namespace state {

class SaveReader;

class DayChange {
 public:
  explicit DayChange(Game& game) : game_(game) {}

  // After playerdata's own keys and the challenge have loaded: the day change, or the tasks
  // of the same day.
  void Run(const SaveReader& in);

  // Whether `later` falls on a later local calendar day than `earlier`, each read under the
  // time-zone offset in force at that instant, so that clock changes never make a day twice.
  static bool LaterDay(const platform::Clock& clock, double earlier, double later);

 private:
  Game& game_;
  // The calendar day of the last new day this process ran (0: none), so a second load of
  // an unsaved state cannot run it again.
  long last_new_day_ = 0;
};

}  // namespace state
