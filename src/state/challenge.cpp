#include "state/challenge.hpp"

#include "state/save_reader.hpp"

namespace state {

using platform::Key;

void DailyChallenge::Save(platform::SaveTable& t) const {
  for (int n = 1; n <= kDays; ++n)
    t.SetNumber(Key("challengestar", n), stars[n - 1]);
  t.SetNumber("challengegold", gold);
  t.SetNumber("challengeday", day);
}

void DailyChallenge::Load(const platform::SaveTable& t) {
  const SaveReader in(t, log_);
  for (int n = 1; n <= kDays; ++n)
    in.ReadIndex(Key("challengestar", n), stars[n - 1], 0, 3, 0);
  in.Read("challengegold", gold);
  // A day past 7 is valid here: the load restarts the challenge from it.
  in.ReadIndex("challengeday", day, 1, kDays + 1, 1);
}

void DailyChallenge::Clean() {
  day = 1;
  stars.fill(0);
}

}  // namespace state
