#pragma once
// The prize tables: lucky_shop, top_gift (cups), top_gift_2 (maps' all-stars prizes)
// and card_gift (the card flip), with the prize words their sequences hold.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"
#include "data/weighted_amounts.hpp"

namespace core {
class Log;
}

namespace data {

enum class PrizeKind {
  kGold,        // an amount drawn from gold_num
  kCrystal,     // an amount drawn from crystal_num
  kRandomItem,  // a random item id 1-6, a random count 1-3
  kShape,       // 10 transforms
  kItem,        // item `id`, count item_num
  kCar,         // car `id`, when not owned
  kRole,        // racer `id` at level 1, when not owned
};

struct Prize {
  PrizeKind kind = PrizeKind::kGold;
  int id = 0;  // the item (kItem, kShape), car or role id

  bool operator==(const Prize&) const = default;
};

struct PrizeTable {
  static constexpr int kMaxPrizes = 10;  // cells of the prize pop-up
  static constexpr int kShapeCount = 10;

  std::string title;
  std::map<int, std::vector<std::string>> sequences;  // lucky_seq_<n> by n
  WeightedAmounts gold_num;
  WeightedAmounts crystal_num;
  int item_num = 0;
  std::vector<std::string> car_key;   // position = car id
  std::vector<std::string> role_key;  // position = role id

  // Sequence lucky_seq_<n>; nothing when the table has none of that number.
  const std::vector<std::string>* Sequence(int n) const;

  // The position (from 1) of the key in list "car_key" or "role_key"; -1, logged as
  // "<list> is no <key>", when it is not there.
  int GetCarOrRoleID(std::string_view list, std::string_view key, core::Log* log) const;

  // The prize a word of this table's sequences means; nothing for a word it cannot pay.
  std::optional<Prize> ParseWord(std::string_view word, core::Log* log = nullptr) const;
};

struct LuckyShopTable : PrizeTable {
  static constexpr int kStages = 5;

  std::array<int, kStages> star_requirement{};  // total stars that open free draws 1..5
  int must_crystal = 0;

  // The free-draw stage the stars reach, at least 1.
  int StageForStars(int stars) const;
};

struct CardGiftTable {
  static constexpr int kCards = 5;
  static constexpr int kSequences = 4;

  std::array<std::array<PrizeKind, kCards>, kSequences> card_seq{};  // gold, crystal or item
  WeightedAmounts gold_num;
  WeightedAmounts crystal_num;
  std::vector<std::pair<PrizeKind, int>> player_seq;  // carried: kind and weight in 10,000ths

  // Sequence n (1..4); the all-gold sequence 4 for any other number.
  const std::array<PrizeKind, kCards>& Sequence(int n) const;
};

struct PrizeTables {
  LuckyShopTable lucky_shop;
  PrizeTable top_gift;
  PrizeTable top_gift_2;
  CardGiftTable card_gift;

  // Loads the four tables; the key lists of top_gift are filled and the lucky sequences
  // extended here, once, so a second start-up changes nothing.
  static PrizeTables Load(const JsonReader& root);

  // GetCarOrRoleID on top_gift unless another table is given.
  int GetCarOrRoleID(std::string_view list, std::string_view key, core::Log* log,
                     const PrizeTable* table = nullptr) const {
    return (table != nullptr ? *table : top_gift).GetCarOrRoleID(list, key, log);
  }
};

}  // namespace data
