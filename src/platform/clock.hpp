#pragma once
// The device clock: seconds since the epoch and the local calendar.
//
// It is for what spans real time across frames and runs of the game: the day change, energy
// regeneration, stored times (a gift code's week), the check of the online service's date and
// the title page's long touch. Race logic must not read it: a race runs on frame time (the dt
// of RunFrame), so that a replay plays it alike. The two exceptions the rules need compare
// whole clock seconds: the item combo (two items fired within a few seconds) and the camera
// switch (a second switch within the same clock second blends more slowly).

namespace platform {

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the epoch (UTC), with fractions.
  virtual double Now() const = 0;
  // The local calendar time of an epoch second.
  virtual LocalTime Local(double epoch) const = 0;
  // Epoch seconds of local midnight of the calendar day that holds epoch.
  virtual double LocalMidnight(double epoch) const = 0;
};

}  // namespace platform
