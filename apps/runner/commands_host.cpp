/*
 * Sets the conditions a scenario runs under, such as the channel, the clock and the random draws,
 * and moves its time on frame by frame. Both forms of clock share the parsing of dates and
 * offsets, and frames and wait end in one loop that calls Session::Frame. A line is checked before
 * it takes effect, except that random checks and queues its values one at a time.
 */
#include <cmath>
#include <regex>

#include "runner/commands.hpp"

namespace runner {

namespace {

constexpr const char* kClockUsage =
    "clock YYYY-MM-DD HH:MM:SS [+HH:MM] | clock dst YYYY-MM-DD HH:MM +HH:MM";

struct Date {
  int year, month, day;
};

// A day the month lacks is found by a round trip through the day count: 2023-02-30 comes back as
// March 2, the month differs, and the date is refused. The pattern must match the whole text, so
// nothing may follow the day.
Date ParseDate(const std::string& text) {
  static const std::regex date(R"((\d{4})-(\d{2})-(\d{2}))");
  std::smatch d;
  if (!std::regex_match(text, d, date)) Malformed("date must be YYYY-MM-DD");
  const Date out{std::stoi(d[1]), std::stoi(d[2]), std::stoi(d[3])};
  int cy = 0, cm = 0, cd = 0;
  host::CivilFromDays(host::DaysFromCivil(out.year, out.month, out.day), cy, cm, cd);
  if (out.month < 1 || out.month > 12 || out.day < 1 || out.day > 31 || cm != out.month ||
      cd != out.day)
    Malformed("no such date or time");
  return out;
}

int ParseOffset(const std::string& text) {
  static const std::regex zone(R"(([+-])(\d{2}):(\d{2}))");
  std::smatch z;
  if (!std::regex_match(text, z, zone)) Malformed("time-zone offset must be +HH:MM or -HH:MM");
  // The offset is in seconds and the sign covers hours and minutes together: -03:30 is -(10800 +
  // 1800) = -12600.
  return (std::stoi(z[2]) * 3600 + std::stoi(z[3]) * 60) * (z[1] == "-" ? -1 : 1);
}

// A clock change (summer time, a trip): from that local time on the offset is the new one.
void ClockChange(Session& s, const Args& a) {
  if (a.size() != 5) Malformed("usage: " + std::string(kClockUsage));
  const Date d = ParseDate(a[2]);
  static const std::regex time(R"((\d{2}):(\d{2}))");
  std::smatch t;
  if (!std::regex_match(a[3], t, time)) Malformed("time must be HH:MM");
  const int h = std::stoi(t[1]), mi = std::stoi(t[2]);
  if (h > 23 || mi > 59) Malformed("no such date or time");
  auto& clock = s.clock();
  // The local time is converted with the clock as it stands before the change is entered.
  clock.ChangeOffsetAt(clock.FromLocal(d.year, d.month, d.day, h, mi, 0), ParseOffset(a[4]));
}

void ClockCommand(Session& s, const Args& a) {
  // Must come before the word count below, since the dst form has five words.
  if (a.size() > 1 && a[1] == "dst") return ClockChange(s, a);
  Need(a, 3, 4, kClockUsage);
  const Date d = ParseDate(a[1]);
  static const std::regex time(R"((\d{2}):(\d{2}):(\d{2}))");
  std::smatch t;
  if (!std::regex_match(a[2], t, time)) Malformed("time must be HH:MM:SS");
  const int h = std::stoi(t[1]), mi = std::stoi(t[2]), se = std::stoi(t[3]);
  if (h > 23 || mi > 59 || se > 59) Malformed("no such date or time");
  auto& clock = s.clock();
  // The offset goes in first because FromLocal uses it: 12:00:00 +02:00 means 10:00 UTC. In the
  // other order the time would be converted with the old offset.
  if (a.size() == 4) clock.SetUtcOffset(ParseOffset(a[3]));
  clock.Set(clock.FromLocal(d.year, d.month, d.day, h, mi, se));
}

// About four days of frames: more is a slip of the pen that would keep the run going for hours.
constexpr double kMaxFrames = 1e7;

void Frames(Session& s, double count, double dt) {
  // The count arrives as a double so that a huge one, as from "wait 1e300", is refused before the
  // conversion to an integer, which could not hold it.
  if (count > kMaxFrames) Malformed("too many frames (at most 10000000 at a time)");
  for (long long i = 0; i < static_cast<long long>(count); ++i)
    s.Frame(dt);
}

}  // namespace

void RegisterHostCommands(CommandTable& t) {
  t["channel"] = {"channel NAME", "the distribution channel the phone reports",
                  [](Session& s, const Args& a) {
                    Need(a, 2, 2, "channel NAME");
                    s.host().bridge().SetShellChannel(a[1]);
                  }};
  t["clock"] = {kClockUsage,
                "sets the local time (and the phone's time-zone offset, for every instant); "
                "clock dst: from that local time on the offset is the new one (summer time, a "
                "trip), earlier instants keep theirs",
                ClockCommand};
  t["seed"] = {"seed N", "seeds both random sources", [](Session& s, const Args& a) {
                 Need(a, 2, 2, "seed N");
                 // A negative seed is accepted and wraps round: -1 becomes the largest unsigned
                 // value.
                 const auto n = static_cast<unsigned long long>(ParseInt(a[1], "the seed"));
                 s.host().bridge().Seed(n);
                 s.game().rng.Seed(n);
                 s.host().world().Seed(n);
               }};
  t["random"] = {"random R...", "queues uniform draws (0 <= R < 1) served before the seeded ones",
                 [](Session& s, const Args& a) {
                   Need(a, 2, 1000, "random R...");
                   for (std::size_t i = 1; i < a.size(); ++i) {
                     const double r = ParseNumber(a[i], "a random value");
                     // The range leaves out 1, as uniform draws do. Values ahead of a bad one are
                     // in the queue already when the line is refused.
                     if (r < 0 || r >= 1) Malformed("a random value must be 0 <= r < 1");
                     s.host().bridge().QueueUniform(r);
                   }
                 }};
  t["frames"] = {"frames N [DT]", "advances N frames of DT seconds (default 1/30)",
                 [](Session& s, const Args& a) {
                   Need(a, 2, 3, "frames N [DT]");
                   const long long n = ParseInt(a[1], "the frame count");
                   const double dt = a.size() == 3 ? ParseNumber(a[2], "the frame time") : kFrame;
                   // Zero is allowed for both: no frames at all, or frames in which no time
                   // passes.
                   if (n < 0 || dt < 0) Malformed("frames and their time must not be negative");
                   Frames(s, static_cast<double>(n), dt);
                 }};
  t["wait"] = {"wait SECONDS", "advances frames of 1/30 s for that long",
               [](Session& s, const Args& a) {
                 Need(a, 2, 2, "wait SECONDS");
                 const double secs = ParseNumber(a[1], "the seconds");
                 if (secs < 0) Malformed("the seconds must not be negative");
                 // Rounds to the nearest whole frame, since the division may land just below a
                 // whole number and a plain conversion would lose a frame. A wait of 0.5 s is 15
                 // frames; 0.01 s is 0.3 of a frame and advances none.
                 Frames(s, std::round(secs / kFrame), kFrame);
               }};
}

}  // namespace runner
