/*
 * Keeps coins per festival in a list where festival id n sits at index n - 1, and saves the list's
 * length beside its entries. Load restores the length first, because that decides how many coin
 * keys are read. SetCoins and Load both hold the list to kMaxFestivals, while Coins answers 0 for
 * an id outside the list.
 */
#include "state/festival.hpp"

#include <algorithm>
#include <cmath>

#include "core/format.hpp"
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
    // Refuses negatives, fractions and NaN, leaving the current coins untouched.
    if (*size < 0 || *size != std::floor(*size)) {
      log_.Print("save: festszie out of range, festival coins not loaded");
      return;
    }
    // Only a damaged or forged file holds more; what fits is kept.
    if (*size > kMaxFestivals)
      log_.Print("save: festszie " + core::NumberText(*size) + " is more than the " +
                 std::to_string(kMaxFestivals) + " festivals kept, the rest refused");
    // The cap is applied while the size is still a double, since converting one too large for
    // size_t is undefined.
    coins.resize(static_cast<std::size_t>(std::min(*size, double{kMaxFestivals})), 0);
  }
  for (std::size_t i = 0; i < coins.size(); ++i)
    in.Read(Key("festcoin", static_cast<long long>(i + 1)), coins[i]);
}

bool FestivalCoins::SetCoins(int festival, int value) {
  if (festival < 1 || festival > kMaxFestivals) {
    log_.Print("festival id " + std::to_string(festival) + " refused");
    return false;
  }
  // Setting festival 5 on a list of two adds zeros for 3, 4 and 5, then writes index 4.
  if (coins.size() < static_cast<std::size_t>(festival))
    coins.resize(static_cast<std::size_t>(festival), 0);
  coins[static_cast<std::size_t>(festival - 1)] = value;
  log_.Print("festival coins " + std::to_string(coins.size()) + " " + std::to_string(value));
  return true;
}

int FestivalCoins::Coins(int festival) const {
  if (festival < 1 || static_cast<std::size_t>(festival) > coins.size()) return 0;
  return coins[static_cast<std::size_t>(festival - 1)];
}

}  // namespace state
