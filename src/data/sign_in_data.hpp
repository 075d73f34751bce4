#pragma once
// exl_sign_in_info: per channel, the gifts of the 15 sign-in days.

#include <array>
#include <string>
#include <vector>

#include "data/channel_rows.hpp"
#include "data/json_reader.hpp"
#include "data/table_counts.hpp"

namespace data {

struct SignInRow {
  int gold = 0;
  int crystal = 0;
  std::array<int, kItemCount> items{};
};

struct SignInRows {
  static constexpr int kDays = 15;

  std::vector<SignInRow> days;  // day 1..15

  // The row of a sign-in day; nothing past the ladder.
  const SignInRow* Day(int day) const;
};

using SignInTable = ChannelRows<SignInRows>;

SignInTable LoadSignInTable(const JsonReader& root, const std::vector<std::string>& known);

}  // namespace data
