#pragma once
// The host's clock. It starts at a given instant (the machine's time for the
// runner) and then moves only when the host advances it, so a run replays exactly.

#include <vector>

#include "platform/clock.hpp"

namespace host {

class HeadlessClock final : public platform::Clock {
 public:
  // Starts at the machine's current time and local offset.
  HeadlessClock();
  HeadlessClock(double epoch, int utc_offset_seconds) : now_(epoch), offset_(utc_offset_seconds) {}

  double Now() const override { return now_; }
  platform::LocalTime Local(double epoch) const override;
  double LocalMidnight(double epoch) const override;

  void Set(double epoch) { now_ = epoch; }
  void Advance(double seconds) { now_ += seconds; }
  // One offset for every instant, past and future; the changes set before are gone.
  void SetUtcOffset(int seconds) {
    offset_ = seconds;
    changes_.clear();
  }
  // From that instant on the local time runs `seconds` ahead of UTC (a clock change, a trip);
  // instants before it keep the offset they had.
  void ChangeOffsetAt(double epoch, int seconds);
  // Daylight saving: from start (inclusive) to end (exclusive), local time runs extra seconds
  // ahead.
  void SetDaylightSaving(double start, double end, int extra_seconds = 3600);
  // The offset in force at an instant.
  int OffsetAt(double epoch) const;

  // Epoch seconds of a local calendar time under this clock's offsets.
  double FromLocal(int year, int month, int day, int hour, int minute, int second) const;

 private:
  struct Change {
    double at;
    int offset;
  };
  double now_;
  int offset_;                   // before the first change
  std::vector<Change> changes_;  // by instant
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long long DaysFromCivil(int year, int month, int day);
void CivilFromDays(long long days, int& year, int& month, int& day);

}  // namespace host
