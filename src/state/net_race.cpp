/*
 * Holds the race keys whose claim was taken and saves them as a count followed by numbered texts.
 * Load and AddRace put keys through the same UTF-8 and length checks, so an accepted key also
 * survives the next load. AddRace returns true for a key already held, so a caller that must tell
 * a new claim from an old one has to ask HoldRace first.
 */
#include "state/net_race.hpp"

#include <algorithm>
#include <cmath>

#include "core/format.hpp"
#include "core/log.hpp"
#include "core/utf8.hpp"

namespace state {

using platform::Key;

void OnlineClaims::Save(platform::SaveTable& t) const {
  t.SetNumber("racesize", static_cast<double>(racename.size()));
  for (std::size_t i = 0; i < racename.size(); ++i)
    t.SetText(Key("racename", static_cast<long long>(i + 1)), racename[i]);
}

void OnlineClaims::Load(const platform::SaveTable& t) {
  if (const auto size = t.GetNumber("racesize")) {
    if (*size < 0 || *size != std::floor(*size)) {
      log_.Print("save: racesize out of range, online claims not loaded");
      return;
    }
    // Only a damaged or forged file holds more; what fits is kept.
    if (*size > static_cast<double>(kMaxRaces))
      log_.Print("save: racesize " + core::NumberText(*size) + " is more than the " +
                 std::to_string(kMaxRaces) + " claims kept, the rest refused");
    // Growing the list adds empty strings, which the loop below skips if the save has no key for
    // them.
    racename.resize(static_cast<std::size_t>(std::min(*size, static_cast<double>(kMaxRaces))));
  }
  // Accepted keys are collected apart, closing any gaps: if the second of three is dropped, the
  // third becomes entry 2 and the next save writes a racesize of 2.
  std::vector<std::string> loaded;
  for (std::size_t i = 0; i < racename.size(); ++i) {
    auto key = t.GetText(Key("racename", static_cast<long long>(i + 1)));
    if (!key) key = racename[i];
    // A count larger than the keys stored opens no empty claim.
    if (key->empty()) {
      log_.Print("save: race key " + std::to_string(i + 1) + " is missing, skipped");
      continue;
    }
    if (!core::IsValidUtf8(*key) || key->size() > kMaxKeyLength) {
      log_.Print("save: race key " + std::to_string(i + 1) +
                 " is not valid UTF-8 or too long, dropped");
      continue;
    }
    loaded.push_back(std::move(*key));
  }
  racename = std::move(loaded);
}

bool OnlineClaims::HoldRace(std::string_view key) const {
  return std::find(racename.begin(), racename.end(), key) != racename.end();
}

bool OnlineClaims::AddRace(std::string_view key) {
  if (!core::IsValidUtf8(key)) {
    log_.Print("race key refused: not valid UTF-8");
    return false;
  }
  // The limit counts bytes, not characters.
  if (key.size() > kMaxKeyLength) {
    log_.Print("race key refused: too long");
    return false;
  }
  // Tested before the bound, so a held key still succeeds when the list is full.
  if (HoldRace(key)) return true;
  // The save stays bounded, and forgetting an old claim would let it be paid again.
  if (racename.size() >= kMaxRaces) {
    log_.Print("race key refused: " + std::to_string(kMaxRaces) + " claims are held");
    return false;
  }
  racename.emplace_back(key);
  return true;
}

}  // namespace state
