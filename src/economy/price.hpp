#pragma once
// A shop row's price: in gold unless its gold price is 0, else in crystals, with the
// currency's icon, paid through the shop.

#include "data/upgrade_cost.hpp"
#include "economy/shop.hpp"

namespace economy {

inline const char* PriceIcon(const data::UpgradeCost& price) {
  return price.InGold() ? "img_gold" : "img_cry";
}

// False, with the shop opened on the currency's tab, when the balance falls short.
inline bool Pay(Shop& shop, const data::UpgradeCost& price) {
  return price.InGold() ? shop.SpendGold(price.gold) : shop.SpendCrystal(price.crystal);
}

}  // namespace economy
