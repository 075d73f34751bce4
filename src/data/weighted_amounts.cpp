/*
 * Loads weighted rows as integers and picks one for a roll. Load converts each probability through
 * Weight and has RequireWhole refuse a list that does not total kWhole. RowForRoll then walks the
 * running sum, and Amount turns its row number, counted from 1, into a value.
 */
#include "data/weighted_amounts.hpp"

#include <cmath>

#include "core/format.hpp"

namespace data {

WeightedAmounts WeightedAmounts::Load(const JsonReader& list) {
  list.RequireArray();
  if (list.Size() == 0) list.Fail("must hold at least one row");
  WeightedAmounts out;
  long long total = 0;
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const JsonReader row = list.At(i);
    row.RequireSize(2);
    const int amount = row.At(0).Int(0, 1000000000);
    const int weight = Weight(row.At(1));
    out.rows_.push_back({amount, weight});
    total += weight;
  }
  RequireWhole(list, total);
  return out;
}

int WeightedAmounts::Weight(const JsonReader& probability) {
  // 0.0725 becomes 725 parts; 0.00005 becomes half a part and is refused.
  const double parts = probability.Number(0, 1) * kWhole;
  const double whole = std::round(parts);
  if (std::fabs(parts - whole) > 1e-6) probability.Fail("must be a multiple of 0.0001");
  return static_cast<int>(whole);
}

void WeightedAmounts::RequireWhole(const JsonReader& list, long long total) {
  if (total != kWhole)
    list.Fail("weights must add up to 1, add up to " +
              core::NumberText(static_cast<double>(total) / kWhole));
}

int WeightedAmounts::RowForRoll(int roll) const {
  // Row 0 stands for no row, and Amount gives 0 for it.
  if (rows_.empty()) return 0;
  // One roll step is 100 parts. With weights 3000 and 7000, roll 30 gives 3000 and picks row 1,
  // roll 31 picks row 2.
  const long long target = static_cast<long long>(roll) * (kWhole / kRollMax);
  long long sum = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    sum += rows_[i].weight;
    if (sum >= target) return static_cast<int>(i + 1);
  }
  return static_cast<int>(rows_.size());
}

int WeightedAmounts::Amount(int row) const {
  if (row < 1 || row > static_cast<int>(rows_.size())) return 0;
  return rows_[static_cast<std::size_t>(row - 1)].amount;
}

}  // namespace data
