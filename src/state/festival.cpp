/*
 * Keeps one coin amount per festival in a list where festival id n sits at index n - 1. SetCoins
 * lengthens the list when it meets a higher id, and the length is saved beside the amounts so that
 * Load can size the list before it reads them.
 */
#include "state/festival.hpp"

#include <cmath>

#include "core/log.hpp"
#include "state/save_reader.hpp"

namespace state {

using platform::Key;

void FestivalCoins::Save(platform::SaveTable& t) const {
  t.SetNumber("festszie", static_cast<double>(coins.size()));
  for (std::size_t i = 0; i < coins.size(); ++i)
    t.SetNumber(Key("festcoin", static_cast<long long>(i + 1)), coins[i]);
}

void FestivalCoins::Load(const platform::SaveTable& t) {
  const SaveReader in(t, log_);
  if (const auto size = t.GetNumber("festszie")) {
    // Checked before the cast to a size: a count such as 65 or 2.5 ends the load, and the coins in
    // memory stay.
    if (*size < 0 || *size > kMaxFestivals || *size != std::floor(*size)) {
      log_.Print("save: festszie out of range, festival coins not loaded");
      return;
    }
    coins.resize(static_cast<std::size_t>(*size), 0);
  }
  for (std::size_t i = 0; i < coins.size(); ++i)
    in.Read(Key("festcoin", static_cast<long long>(i + 1)), coins[i]);
}

bool FestivalCoins::SetCoins(int festival, int value) {
  if (festival < 1 || festival > kMaxFestivals) {
    log_.Print("festival id " + std::to_string(festival) + " refused");
    return false;
  }
  // The ids skipped over get 0: setting festival 5 on a list of two adds zeros for 3 and 4.
  if (coins.size() < static_cast<std::size_t>(festival))
    coins.resize(static_cast<std::size_t>(festival), 0);
  coins[static_cast<std::size_t>(festival - 1)] = value;
  log_.Print("festival coins " + std::to_string(coins.size()) + " " + std::to_string(value));
  return true;
}

int FestivalCoins::Coins(int festival) const {
  // An id the list has not reached yet reads as 0 coins.
  if (festival < 1 || static_cast<std::size_t>(festival) > coins.size()) return 0;
  return coins[static_cast<std::size_t>(festival - 1)];
}

}  // namespace state
