/*
 * Loads each channel's fifteen sign-in gifts in day order and looks them up by day number,
 * starting at 1.
 */
#include "data/sign_in_data.hpp"

#include "data/key_set.hpp"

namespace data {

namespace {

// Each day is the positional record [gold, crystals, [six item counts]].
SignInRows LoadSignInRows(const JsonReader& list) {
  list.RequireSize(SignInRows::kDays);
  SignInRows rows;
  for (std::size_t d = 0; d < list.Size(); ++d) {
    const JsonReader day = list.At(d);
    day.RequireSize(3);
    SignInRow row;
    // Positions carry the meaning: [500, 10, [1, 0, 0, 0, 0, 0]] pays 500 gold, 10 crystals and
    // one of the first item.
    row.gold = day.At(0).Int(0, 100000000);
    row.crystal = day.At(1).Int(0, 100000000);
    const JsonReader items = day.At(2);
    items.RequireSize(kItemCount);
    for (std::size_t i = 0; i < row.items.size(); ++i)
      row.items[i] = items.At(i).Int(0, 100000);
    rows.days.push_back(row);
  }
  return rows;
}

}  // namespace

// Day 15 reads days[14]; 0 and 16 give null.
const SignInRow* SignInRows::Day(int day) const {
  if (day < 1 || day > static_cast<int>(days.size())) return nullptr;
  return &days[static_cast<std::size_t>(day - 1)];
}

SignInTable LoadSignInTable(const JsonReader& root, const std::vector<std::string>& known) {
  RequireKeySet(root, {"exl_sign_in_info"});
  return SignInTable::Load(root.At("exl_sign_in_info"), "exl_sign_in_info", known, LoadSignInRows);
}

}  // namespace data
