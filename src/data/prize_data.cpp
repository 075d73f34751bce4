/*
 * Loads and checks the prize tables and turns their prize words into prizes. PrizeTables::Load
 * hands each section to its own loader. For the tables with lucky sequences the order matters:
 * keys are checked first, amounts and key lists are read next, then the sequences, and
 * CheckSequences runs last because ParseWord looks up car and role words in those key lists. The
 * card table has a smaller vocabulary and is stored directly as PrizeKind values.
 */
#include "data/prize_data.hpp"

#include <algorithm>
#include <charconv>

#include "core/log.hpp"
#include "data/key_set.hpp"
#include "data/table_counts.hpp"

namespace data {

namespace {

constexpr std::string_view kSeqPrefix = "lucky_seq_";

// Takes the prefix followed by a plain decimal and nothing else: lucky_seq_7 gives 7, while
// lucky_seq_07, lucky_seq_7a, a bare lucky_seq_ and a number too large for int give nothing. A
// minus sign does parse, so callers test the range themselves.
std::optional<int> NumberAfter(std::string_view text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = text.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
      digits.front() == '0')
    return std::nullopt;
  return n;
}

// Reads sequences first..last; CheckSequences checks them once they are complete.
void LoadSequences(const JsonReader& r, PrizeTable& table, int first, int last) {
  for (int n = first; n <= last; ++n) {
    const JsonReader seq = r.At(std::string(kSeqPrefix) + std::to_string(n));
    table.sequences[n] = seq.Texts();
  }
}

// Every word must pay a prize of this table, and the pop-up has ten cells.
void CheckSequences(const JsonReader& r, const PrizeTable& table) {
  for (const auto& [n, words] : table.sequences) {
    const JsonReader seq = r.At(std::string(kSeqPrefix) + std::to_string(n));
    if (words.empty()) seq.Fail("must hold at least one prize word");
    if (words.size() > static_cast<std::size_t>(PrizeTable::kMaxPrizes))
      seq.Fail("must hold at most " + std::to_string(PrizeTable::kMaxPrizes) + " prize words");
    // The lucky shop appends words that the file's list lacks, so seq can be shorter than words;
    // the second bound keeps seq.At(i) within the file's own entries.
    for (std::size_t i = 0; i < words.size() && i < seq.Size(); ++i)
      if (!table.ParseWord(words[i])) seq.At(i).Fail("is no prize word of this table");
  }
}

// The allowed sequence numbers differ by table, so those keys are matched by number instead of
// against a fixed list.
void RequireOnlySequences(const JsonReader& r, int first, int last, const KeyList& fields) {
  for (const auto& key : r.Keys()) {
    if (std::find(fields.begin(), fields.end(), key) != fields.end()) continue;
    const auto n = NumberAfter(key, kSeqPrefix);
    if (!n || *n < first || *n > last) r.At(key).Fail("unknown key");
  }
  for (auto key : fields)
    r.At(key);
}

// Keys already listed keep their place, because position is the id. With a count of 4, a list of
// car_1 and car_2 gains car_3 and car_4.
void AppendMissing(std::vector<std::string>& list, std::string_view prefix, int count) {
  for (int n = 1; n <= count; ++n) {
    std::string key = std::string(prefix) + std::to_string(n);
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(std::move(key));
  }
}

void LoadCommon(const JsonReader& r, PrizeTable& table) {
  table.title = r.Text("title");
  table.gold_num = WeightedAmounts::Load(r.At("gold_num"));
  table.crystal_num = WeightedAmounts::Load(r.At("crystal_num"));
}

LuckyShopTable LoadLuckyShop(const JsonReader& r) {
  RequireOnlySequences(r, 1, 4,
                       {"title", "star_requirement", "must_crystal", "gold_num", "crystal_num"});
  LuckyShopTable table;
  LoadCommon(r, table);
  const JsonReader stars = r.At("star_requirement");
  stars.RequireSize(table.star_requirement.size());
  // StageForStars takes the last requirement met, so the list has to start at 0 and must not fall
  // from one stage to the next.
  for (std::size_t i = 0; i < table.star_requirement.size(); ++i) {
    table.star_requirement[i] = stars.At(i).Int(0, 100000);
    if (i == 0 && table.star_requirement[i] != 0) stars.At(i).Fail("the first stage needs 0 stars");
    if (i > 0 && table.star_requirement[i] < table.star_requirement[i - 1])
      stars.At(i).Fail("must not be below the stage before");
  }
  table.must_crystal = r.Int("must_crystal", 0, 100000);
  LoadSequences(r, table, 1, 4);
  for (auto& [n, words] : table.sequences) {
    const JsonReader seq = r.At(std::string(kSeqPrefix) + std::to_string(n));
    // Eight words from the file plus the two added below make ten, the most CheckSequences lets
    // through.
    seq.RequireSize(8);
    // Every ten-draw ends with a crystal prize and ten transforms.
    words.push_back("crystal");
    words.push_back("shape");
  }
  // A ten-draw's guaranteed crystal prize is row 4.
  if (table.crystal_num.Rows().size() < 4) r.At("crystal_num").Fail("must hold at least 4 rows");
  // The lucky shop has no car or role key lists, so a car or role word in its sequences is refused
  // here.
  CheckSequences(r, table);
  return table;
}

// With fill_keys the two key lists are completed before the sequences are checked; without it, a
// car or role word passes only if the file lists its key.
PrizeTable LoadTopGift(const JsonReader& r, int first, int last, bool fill_keys) {
  RequireOnlySequences(r, first, last,
                       {"title", "gold_num", "crystal_num", "item_num", "car_key", "role_key"});
  PrizeTable table;
  LoadCommon(r, table);
  table.item_num = r.Int("item_num", 1, 1000);
  table.car_key = r.At("car_key").Texts();
  table.role_key = r.At("role_key").Texts();
  if (fill_keys) {
    AppendMissing(table.car_key, "car_", kCarCount);
    AppendMissing(table.role_key, "role_", kRoleCount);
  }
  LoadSequences(r, table, first, last);
  CheckSequences(r, table);
  return table;
}

PrizeKind LoadCardWord(const JsonReader& word) {
  const std::string text = word.Text();
  if (text == "gold") return PrizeKind::kGold;
  if (text == "crystal") return PrizeKind::kCrystal;
  if (text == "item") return PrizeKind::kRandomItem;
  word.Fail("must be gold, crystal or item");
}

CardGiftTable LoadCardGift(const JsonReader& r) {
  RequireKeySet(r, {"card_seq_1", "card_seq_2", "card_seq_3", "card_seq_4", "gold_num",
                    "crystal_num", "player_seq"});
  CardGiftTable table;
  for (std::size_t n = 0; n < table.card_seq.size(); ++n) {
    const JsonReader seq = r.At("card_seq_" + std::to_string(n + 1));
    seq.RequireSize(CardGiftTable::kCards);
    for (std::size_t i = 0; i < seq.Size(); ++i)
      table.card_seq[n][i] = LoadCardWord(seq.At(i));
  }
  table.gold_num = WeightedAmounts::Load(r.At("gold_num"));
  table.crystal_num = WeightedAmounts::Load(r.At("crystal_num"));
  // The same [word, probability] shape as an amount list, with words for amounts.
  const JsonReader player = r.At("player_seq");
  player.RequireArray();
  // RequireWhole judges the total, so it has to wait for the last row; long long gives the sum
  // room beyond a single int weight.
  long long total = 0;
  for (std::size_t i = 0; i < player.Size(); ++i) {
    const JsonReader row = player.At(i);
    row.RequireSize(2);
    const int weight = WeightedAmounts::Weight(row.At(1));
    table.player_seq.emplace_back(LoadCardWord(row.At(0)), weight);
    total += weight;
  }
  WeightedAmounts::RequireWhole(player, total);
  return table;
}

}  // namespace

const std::vector<std::string>* PrizeTable::Sequence(int n) const {
  auto it = sequences.find(n);
  return it == sequences.end() ? nullptr : &it->second;
}

// The position in the list decides the id, not the digits in the key: the third entry gives 3. An
// unknown list name ends in the same -1 as an unknown key.
int PrizeTable::GetCarOrRoleID(std::string_view list, std::string_view key, core::Log* log) const {
  const std::vector<std::string>* keys = list == "car_key"    ? &car_key
                                         : list == "role_key" ? &role_key
                                                              : nullptr;
  if (keys != nullptr) {
    auto it = std::find(keys->begin(), keys->end(), key);
    if (it != keys->end()) return static_cast<int>(it - keys->begin()) + 1;
  }
  if (log != nullptr) log->Print(std::string(list) + " is no " + std::string(key));
  return -1;
}

std::optional<Prize> PrizeTable::ParseWord(std::string_view word, core::Log* log) const {
  if (word == "gold") return Prize{PrizeKind::kGold};
  if (word == "crystal") return Prize{PrizeKind::kCrystal};
  if (word == "item") return Prize{PrizeKind::kRandomItem};
  if (word == "shape") return Prize{PrizeKind::kShape, kItemCount};
  // The bare word item was settled above. item_3 gives kItem with id 3, while item_0 or a number
  // past kItemCount gives nothing.
  if (auto k = NumberAfter(word, "item_")) {
    if (*k < 1 || *k > kItemCount) return std::nullopt;
    return Prize{PrizeKind::kItem, *k};
  }
  // The prefix only picks the list; the whole word must then be one of its keys. CheckSequences
  // passes no log, so a miss at load is reported through the reader alone.
  if (word.substr(0, 3) == "car") {
    const int id = GetCarOrRoleID("car_key", word, log);
    if (id < 1) return std::nullopt;
    return Prize{PrizeKind::kCar, id};
  }
  if (word.substr(0, 4) == "role") {
    const int id = GetCarOrRoleID("role_key", word, log);
    if (id < 1) return std::nullopt;
    return Prize{PrizeKind::kRole, id};
  }
  return std::nullopt;
}

// With requirements 0, 10, 30, 60, 100 and 45 stars, the third is the last one met, so the stage
// is 3. Equal requirements open their stages together, and the highest of them is returned.
int LuckyShopTable::StageForStars(int stars) const {
  int stage = 1;
  for (std::size_t i = 0; i < star_requirement.size(); ++i)
    if (star_requirement[i] <= stars) stage = static_cast<int>(i + 1);
  return stage;
}

const std::array<PrizeKind, CardGiftTable::kCards>& CardGiftTable::Sequence(int n) const {
  if (n < 1 || n > kSequences) n = kSequences;
  return card_seq[static_cast<std::size_t>(n - 1)];
}

PrizeTables PrizeTables::Load(const JsonReader& root) {
  RequireKeySet(root, {"lucky_shop", "top_gift", "top_gift_2", "card_gift"});
  PrizeTables out;
  out.lucky_shop = LoadLuckyShop(root.At("lucky_shop"));
  // top_gift reads sequences 1..12 and gets its key lists filled up; top_gift_2 reads 7..12 and
  // keeps its lists as the file gives them.
  out.top_gift = LoadTopGift(root.At("top_gift"), 1, 12, true);
  out.top_gift_2 = LoadTopGift(root.At("top_gift_2"), 7, 12, false);
  out.card_gift = LoadCardGift(root.At("card_gift"));
  return out;
}

}  // namespace data
