#pragma once
// The price of one upgrade step: gold when the gold entry is not 0, else crystals.

namespace data {

struct UpgradeCost {
  int gold = 0;
  int crystal = 0;

  bool InGold() const { return gold != 0; }
  int Amount() const { return gold != 0 ? gold : crystal; }
  bool operator==(const UpgradeCost&) const = default;
};

}  // namespace data
