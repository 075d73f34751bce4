// until: frames advance until something holds, within a bound.
#include <algorithm>
#include <cmath>

#include "core/format.hpp"
#include "runner/commands.hpp"
#include "runner/control_path.hpp"
#include "runner/nearest.hpp"

namespace runner {

namespace {

constexpr double kDefaultBound = 60;     // seconds
constexpr double kLongestBound = 86400;  // a day of frames, as far as `wait` would go

// until page PAGE open|closed [SECONDS]
void UntilPage(Session& s, const Args& a) {
  const std::string usage = "until page PAGE open|closed [SECONDS]";
  Need(a, 4, 5, usage);
  if (a[3] != "open" && a[3] != "closed") Malformed("usage: " + usage);
  const std::vector<std::string> names = LayoutNames(s);
  // Checked before the first frame, so a misspelt name is refused at once with suggestions instead
  // of being waited for. A page that has a layout but is not loaded yet passes, since the frames
  // to come may load it.
  if (s.host().ui().LoadedPage(a[2]) == nullptr &&
      std::find(names.begin(), names.end(), a[2]) == names.end())
    Unknown("page", a[2], names);
  const double bound = a.size() == 5 ? ParseNumber(a[4], "the seconds") : kDefaultBound;
  if (bound < 0 || bound > kLongestBound)
    Malformed("the seconds must be 0 to " + core::NumberText(kLongestBound));
  const bool want_open = a[3] == "open";
  const auto frames = static_cast<long long>(std::llround(bound / kFrame));
  // The page is tested before each frame and once more after the last, so a bound of n frames
  // gives n + 1 tests: 60 s at 1/30 s a frame is 1800 frames and 1801 tests. With 0 seconds the
  // page is tested once and no frame runs.
  for (long long i = 0;; ++i) {
    if (s.host().ui().IsOpen(a[2]) == want_open) return;
    if (i == frames) break;
    s.Frame(kFrame);
  }
  ExpectFailed("page " + a[2] + " is still " + (want_open ? "closed" : "open") + " after " +
               core::NumberText(bound) + " s");
}

}  // namespace

void RegisterWaitCommands(CommandTable& t) {
  t["until"] = {"until page PAGE open|closed [SECONDS]",
                "advances frames of 1/30 s until the page is open (or closed), failing after "
                "SECONDS (default 60)",
                [](Session& s, const Args& a) {
                  if (a.size() < 2 || a[1] != "page")
                    Malformed("usage: until page PAGE open|closed [SECONDS]");
                  UntilPage(s, a);
                  // Reached only when the wait succeeded, because a failure leaves UntilPage by an
                  // exception; Play prints "ok" at a terminal on this flag.
                  s.checked = true;
                }};
}

}  // namespace runner
