#pragma once
// Amounts drawn by weight. Weights are held as whole parts of 10,000, so a running
// sum never drifts and a roll on a boundary picks the row the table means.

#include <vector>

#include "core/random.hpp"
#include "data/json_reader.hpp"

namespace data {

class WeightedAmounts {
 public:
  static constexpr int kWhole = 10000;  // a probability of 1
  static constexpr int kRollMax = 100;  // rolls are whole numbers 1..100

  struct Row {
    int amount = 0;
    int weight = 0;  // parts of kWhole
  };

  // A list of [amount, probability] rows whose probabilities add up to 1.
  static WeightedAmounts Load(const JsonReader& list);
  // A probability 0..1 as whole parts of kWhole; finer steps are refused.
  static int Weight(const JsonReader& probability);
  // Refuses a list whose weights do not add up to kWhole.
  static void RequireWhole(const JsonReader& list, long long total);

  // The row (from 1) of the first running total that reaches the roll; a roll past the
  // last total gets the last row.
  int RowForRoll(int roll) const;
  int AmountForRoll(int roll) const { return Amount(RowForRoll(roll)); }
  int Amount(int row) const;

  // The roll RandomInt(1, 100) makes of a uniform 0 <= r < 1.
  static int Roll(double r) { return core::RandomInt(r, 1, kRollMax); }
  int DrawRow(double r) const { return RowForRoll(Roll(r)); }
  int Draw(double r) const { return AmountForRoll(Roll(r)); }

  const std::vector<Row>& Rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

}  // namespace data
