#pragma once
// gift_symbol_data: the symbols that show each reward kind and index in a cell;
// tips_symbol: the help dialog's text by tip id.

#include <array>
#include <string>
#include <vector>

#include "data/json_reader.hpp"
#include "data/reward_record.hpp"

namespace data {

struct RewardSymbols {
  std::string image;  // the cell's image; "" where no reward shows it
  std::string name;   // the cell's label
  std::string third;  // cars only: the cup car dialog's picture
};

struct GiftSymbolTable {
  std::array<RewardSymbols, kRoleCount> role;
  std::array<RewardSymbols, kCarCount> car;
  std::array<RewardSymbols, kItemCount> item;
  RewardSymbols crystal;
  RewardSymbols gold;
  RewardSymbols life;

  static GiftSymbolTable Load(const JsonReader& root);

  // The symbols of a kind and, for roles, cars and items, an id; nothing for an id out of range.
  const RewardSymbols* Of(RewardKind kind, int id = 0) const;
};

struct TipTable {
  std::vector<std::string> tips;  // by tip id from 0

  static TipTable Load(const JsonReader& root);

  const std::string* Tip(int id) const;
};

}  // namespace data
