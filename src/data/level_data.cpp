/*
 * Builds the level rows and the career's shape from JSON, refusing data that differs from what the
 * game expects. LevelInfo::Load comes first, because LevelTable::Load derives the full set of row
 * keys from its level_counts and then demands exactly those rows. ReadRow checks one row field by
 * field and leaves its star targets to ReadTargets. After loading, RewriteOnlineRow and
 * SetCupRivals change rows in place; both check their whole input before the first write, so a
 * refused call leaves the table as it was.
 */
#include "data/level_data.hpp"

#include <charconv>
#include <cmath>
#include <set>

#include "core/format.hpp"
#include "core/log.hpp"
#include "data/ai_data.hpp"
#include "data/game_data.hpp"
#include "data/key_set.hpp"
#include "data/power_data.hpp"

namespace data {

namespace {

// The order is the slot order of a row's target list. ReadTargets pairs these names by index with
// its own list of field pointers, so the two lists must be changed together.
constexpr std::array<std::string_view, kTargetSlotCount> kTargetFields = {
    "star_no_1",     "star_no_2",      "star_no_3",     "star_lap_time", "star_no_hurt",
    "star_all_time", "star_transform", "star_item_1",   "star_item_2",   "star_item_n",
    "star_nos_n",    "star_kill",      "star_overtake", "star_acc",      "star_fly",
    "star_hit",      "star_drift",     "star_gold"};

// Every field of a level row; only the online row adds the opponents' names.
const KeyList kRowKeys = {"m_eventType",    "m_raceTypeE",    "m_raceNumE",     "m_raceTypeC",
                          "m_raceNumC",     "m_Mode",         "m_city",         "m_startpoint_id",
                          "m_name_map_lv",  "story_title",    "story_talk",     "story_title_voice",
                          "m_unlockCount",  "m_aiCount",      "m_aiRoleList",   "m_aiTypeList",
                          "m_aiLevel",      "m_aiPower",      "m_aiDif",        "m_aiDifLevel",
                          "m_aiDifTime",    "m_aiAttackSelf", "m_maxRound",     "m_pointPerStar",
                          "star_no_1",      "star_no_2",      "star_no_3",      "star_lap_time",
                          "star_no_hurt",   "star_all_time",  "star_transform", "star_item_1",
                          "star_item_id_1", "star_item_2",    "star_item_id_2", "star_item_n",
                          "star_item_n_id", "star_nos_n",     "star_kill",      "star_overtake",
                          "star_acc",       "star_fly",       "star_hit",       "star_drift",
                          "star_gold",      "target"};
const KeyList kOnlineOnlyKeys = {"m_playernames", "m_playernameids"};

// Levels of each map and rounds of each cup, as the career is built.
constexpr std::array<int, kMapCount> kMapLevels = {5, 7, 10, 10, 10, 18};
constexpr int kCupRounds = 3;

// Slots whose value is a place (1 = first).
constexpr int kLastRankSlot = 3;
// One place for each AI car plus one for the player.
constexpr int kMaxPlace = kAiSlotCount + 1;
constexpr int kMaxLevel = 10;
constexpr double kMaxTarget = 100000;

// Accepts plain non-negative decimals only. "12x" stops before the end, "-1" is negative, "07" has
// a leading zero and a number too big for int sets ec, so each gives nothing.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty() || value < 0) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;  // one spelling per key
  return value;
}

std::array<int, kAiSlotCount> ReadSlots(const JsonReader& in, int min, int max) {
  in.RequireSize(kAiSlotCount);
  std::array<int, kAiSlotCount> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = in.IntAt(i, min, max);
  return out;
}

// Fills all four levels of a slot from either form: 5 becomes {5, 5, 5, 5}, while a list of four
// is taken entry by entry.
AiLevels ReadAiLevels(const JsonReader& list, std::size_t i) {
  // The quick path for the plain form. A list, a number out of range or one stored as a float
  // gives nothing here and is sorted out below.
  if (const auto level = list.TryIntAt(i, 1, kMaxLevel)) return {*level, *level, *level, *level};
  const JsonReader in = list.At(i);
  if (in.IsArray()) {
    in.RequireSize(4);
    return {in.IntAt(0, 1, kMaxLevel), in.IntAt(1, 1, kMaxLevel), in.IntAt(2, 1, kMaxLevel),
            in.IntAt(3, 1, kMaxLevel)};
  }
  if (!in.IsNumber()) in.Fail("must be a level 1-10 or a list of four levels");
  // Reached by numbers the quick path refused: 5.0 is accepted, while 12 or 5.5 fails with its
  // path.
  const int level = in.Int(1, kMaxLevel);
  return {level, level, level, level};
}

int ReadTenths(const JsonReader& list, std::size_t i) {
  const double v = list.NumberAt(i, 0, 1);
  const double tenths = std::round(v * 10);
  // Binary fractions such as 0.3 are not exact, so the product is compared with a small tolerance.
  // 0.3 gives 3; 0.35 gives 3.5, which lies half a step from the nearest whole number and fails.
  if (std::fabs(v * 10 - tenths) > 1e-9) list.At(i).Fail("must be whole tenths");
  return static_cast<int>(tenths);
}

// Both members may be absent, which leaves their lists empty. A name is kept either as a text or
// as a whole number; RewriteOnlineRow treats such a number as a position in the id list, counted
// from 1.
void ReadPlayerNames(const JsonReader& in, LevelRow& row) {
  if (auto names = in.Find("m_playernames")) {
    names->RequireArray();
    for (std::size_t i = 0; i < names->Size(); ++i) {
      const JsonReader name = names->At(i);
      if (name.IsString())
        row.m_playernames.emplace_back(name.Text());
      else
        row.m_playernames.emplace_back(name.Int(1, 100000));
    }
  }
  if (auto ids = in.Find("m_playernameids")) row.m_playernameids = ids->Texts();
}

void ReadTargets(const JsonReader& in, LevelRow& row) {
  // Same order as kTargetFields: entry k must point to the field that kTargetFields[k] names, or
  // values would land in the wrong member without any error.
  std::array<double*, kTargetSlotCount> fields = {
      &row.star_no_1,     &row.star_no_2,     &row.star_no_3,      &row.star_lap_time,
      &row.star_no_hurt,  &row.star_all_time, &row.star_transform, &row.star_item_1,
      &row.star_item_2,   &row.star_item_n,   &row.star_nos_n,     &row.star_kill,
      &row.star_overtake, &row.star_acc,      &row.star_fly,       &row.star_hit,
      &row.star_drift,    &row.star_gold};
  const JsonReader target = in.At("target");
  target.RequireSize(kTargetSlotCount);
  int non_zero = 0;
  for (std::size_t k = 0; k < kTargetSlotCount; ++k) {
    // The first three slots hold places and are capped at kMaxPlace; the rest hold times or
    // amounts and may go up to kMaxTarget.
    const double max = static_cast<int>(k) < kLastRankSlot ? kMaxPlace : kMaxTarget;
    *fields[k] = in.Number(kTargetFields[k], 0, max);
    row.target[k] = target.NumberAt(k, 0, max);
    // Each target is stored twice in the file, as a named field and as a list entry, and the two
    // must agree exactly. The message counts entries from 1, so k = 3 is reported as entry 4.
    if (row.target[k] != *fields[k])
      in.At(kTargetFields[k])
          .Fail("must equal entry " + std::to_string(k + 1) + " of target (" +
                core::NumberText(row.target[k]) + ")");
    if (row.target[k] != 0) ++non_zero;
  }
  // Zero means an unused slot. A list starting 1, 0, 0, 60, 1 with zeros after that passes; one
  // more non-zero entry fails.
  if (non_zero != 3)
    target.Fail("must hold exactly three non-zero targets, holds " + std::to_string(non_zero));

  // The item targets name the item they count.
  const auto item_id = [&](std::string_view id_field, double count) {
    // An id of 0 is allowed only while the matching target is 0. The reverse is accepted: an item
    // may be named although its target is unset.
    const int value = in.Int(id_field, 0, kItemCount);
    if (count != 0 && value == 0)
      in.At(id_field).Fail("must name an item 1-6 while its target is set");
    return value;
  };
  row.star_item_id_1 = item_id("star_item_id_1", row.star_item_1);
  row.star_item_id_2 = item_id("star_item_id_2", row.star_item_2);
  row.star_item_n_id = item_id("star_item_n_id", row.star_item_n);
}

// Reads and checks a whole row, throwing at the first broken rule, so a row that is returned has
// passed every check here. The online flag decides whether the opponents' names are read or
// refused.
LevelRow ReadRow(const JsonReader& in, bool online) {
  // The online-only names get their own message below.
  RequireKeySet(in, kRowKeys, {}, kOnlineOnlyKeys);
  LevelRow row;
  row.m_eventType = in.Int("m_eventType");
  row.m_raceTypeE = in.Int("m_raceTypeE");
  row.m_raceNumE = in.Int("m_raceNumE");
  row.m_raceTypeC = in.Int("m_raceTypeC");
  row.m_raceNumC = in.Int("m_raceNumC");
  row.m_Mode = in.Int("m_Mode", kModeItemRace, kModeDuel);
  row.m_city = in.Int("m_city", 1, kCityCount);
  row.m_startpoint_id = in.Int("m_startpoint_id", 1, kStartLayoutCount);
  row.m_name_map_lv = in.Text("m_name_map_lv");
  row.story_title = in.Text("story_title");
  row.story_talk = in.Bool("story_talk");
  row.story_title_voice = in.Int("story_title_voice", 0, 1000);
  row.m_unlockCount = in.Int("m_unlockCount", 0, 100000);
  row.m_aiCount = in.Int("m_aiCount", 0, kAiSlotCount);
  row.m_aiRoleList = ReadSlots(in.At("m_aiRoleList"), 1, kRoleCount);
  row.m_aiTypeList = ReadSlots(in.At("m_aiTypeList"), 1, kCarCount);
  // Read apart from the other slot lists because an entry may be a list itself, which ReadSlots
  // does not take.
  const JsonReader levels = in.At("m_aiLevel");
  levels.RequireSize(kAiSlotCount);
  for (std::size_t i = 0; i < kAiSlotCount; ++i)
    row.m_aiLevel[i] = ReadAiLevels(levels, i);
  row.m_aiPower = ReadSlots(in.At("m_aiPower"), 0, kPowerCount);
  row.m_aiDif = ReadSlots(in.At("m_aiDif"), 0, kAiProfileCount - 1);
  const JsonReader chances = in.At("m_aiDifLevel");
  chances.RequireSize(kAiSlotCount);
  for (std::size_t i = 0; i < kAiSlotCount; ++i)
    row.m_aiDifLevel[i] = ReadTenths(chances, i);
  const JsonReader times = in.At("m_aiDifTime");
  times.RequireSize(kAiSlotCount);
  for (std::size_t i = 0; i < kAiSlotCount; ++i) {
    row.m_aiDifTime[i] = times.NumberAt(i, 0, 600);
    // NumberAt includes its lower bound, so 0 seconds passes the range and has to be refused
    // separately.
    if (row.m_aiDifTime[i] <= 0) times.At(i).Fail("must be more than 0 seconds");
  }
  row.m_aiAttackSelf = in.Int("m_aiAttackSelf", 0, 1);
  row.m_maxRound = in.Int("m_maxRound", 0, 100);
  // No car finishes a race of 0 laps: only knock-outs end it.
  if (row.m_maxRound == 0 && row.m_Mode != kModeElimination)
    in.At("m_maxRound").Fail("0 laps end a race only in an elimination race (m_Mode 3)");
  row.m_pointPerStar = in.Int("m_pointPerStar", 0, 1000000);
  ReadTargets(in, row);
  if (online) {
    ReadPlayerNames(in, row);
  } else {
    for (std::string_view only : {"m_playernames", "m_playernameids"})
      if (in.Has(only)) in.At(only).Fail("only the online row level_300_1 carries it");
  }
  return row;
}

// Every level key the game builds, from the career's shape.
std::set<LevelKey> ExpectedKeys(const LevelInfo& info) {
  // Starts with the two keys that no count describes. Since this is a set, overlapping keys would
  // merge and make it smaller, which the size check in LevelTable::Load then catches.
  std::set<LevelKey> keys{{0, 0}, LevelTable::kOnlineKey};
  for (const auto& [main, count] : info.level_counts)
    for (int s = 1; s <= count; ++s)
      keys.insert({main, s});
  for (int day = 1; day <= kDailyRowCount; ++day)
    keys.insert({kDailyMain, day});
  return keys;
}

bool ValidSlotCar(int role_id, int car_id) {
  return role_id >= 1 && role_id <= kRoleCount && car_id >= 1 && car_id <= kCarCount;
}

}  // namespace

// Splits at the first underscore after the prefix: "level_300_1" gives main 300 and secondary 1.
// "level_3" has no second number, and "level_1_2_3" leaves "2_3", which is no number, so both give
// nothing.
std::optional<LevelKey> ParseLevelKey(std::string_view key) {
  constexpr std::string_view prefix = "level_";
  if (key.substr(0, prefix.size()) != prefix) return std::nullopt;
  key.remove_prefix(prefix.size());
  const auto split = key.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const auto main = ParseNumber(key.substr(0, split));
  const auto secondary = ParseNumber(key.substr(split + 1));
  if (!main || !secondary) return std::nullopt;
  return LevelKey{*main, *secondary};
}

std::string LevelKeyText(LevelKey key) {
  return "level_" + std::to_string(key.main) + "_" + std::to_string(key.secondary);
}

// Slots count from 1, so slot 4 reads target[3]. A slot outside the range gives 0, the same answer
// as an unused target.
double LevelRow::Target(int slot) const {
  if (slot < 1 || slot > kTargetSlotCount) return 0;
  return target[static_cast<std::size_t>(slot - 1)];
}

// Checks in three steps: the career's counts must describe the right number of rows, each row in
// the file must be an expected one, and no expected row may be absent. The result therefore holds
// exactly the expected keys.
LevelTable LevelTable::Load(const JsonReader& rows, const LevelInfo& info) {
  rows.RequireObject();
  const std::set<LevelKey> expected = ExpectedKeys(info);
  if (expected.size() != kLevelRowCount)
    rows.Fail("the career's level counts describe " + std::to_string(expected.size()) +
              " level rows, the game needs " + std::to_string(kLevelRowCount));
  LevelTable table;
  for (const std::string& text : rows.Keys()) {
    const auto key = ParseLevelKey(text);
    // Writing the key back and comparing it with the text refuses a spelling that parses but is
    // not the one LevelKeyText produces, so two spellings cannot claim the same row.
    if (!key || !expected.contains(*key) || LevelKeyText(*key) != text)
      rows.At(text).Fail("not a level key the game builds");
    table.rows_.emplace(*key, ReadRow(rows.At(text), *key == kOnlineKey));
  }
  // The loop above finds only surplus keys. Here At is called for its error alone: the member does
  // not exist, so it throws and names the absent key.
  for (const LevelKey& key : expected)
    if (!table.rows_.contains(key)) (void)rows.At(LevelKeyText(key));  // fails: missing
  return table;
}

const LevelRow* LevelTable::Find(int main, int secondary) const {
  auto it = rows_.find(LevelKey{main, secondary});
  return it == rows_.end() ? nullptr : &it->second;
}

const LevelRow* LevelTable::Find(std::string_view key) const {
  const auto parsed = ParseLevelKey(key);
  return parsed ? Find(*parsed) : nullptr;
}

// Puts an online race into the online row and returns false, with nothing changed, when the row is
// absent or a value is out of range. Slots beyond the given opponents keep the racers they had, as
// do the fields not assigned below.
bool LevelTable::RewriteOnlineRow(const OnlineRace& race) {
  auto it = rows_.find(kOnlineKey);
  if (it == rows_.end()) return false;
  if (race.city < 1 || race.city > kCityCount) return false;
  if (race.startpoint < 1 || race.startpoint > kStartLayoutCount) return false;
  if (race.laps < 0 || race.mode < kModeItemRace || race.mode > kModeDuel) return false;
  if (race.opponents.size() > kAiSlotCount) return false;
  const auto valid_level = [](int level) { return level >= 1 && level <= kMaxLevel; };
  for (const OnlineOpponent& o : race.opponents) {
    if (!ValidSlotCar(o.role_id, o.car_id)) return false;
    if (!valid_level(o.levels.hp) || !valid_level(o.levels.speed) || !valid_level(o.levels.acc) ||
        !valid_level(o.levels.ctrl))
      return false;
    // A number in place of a name is a position in name_ids counted from 1: with two ids, 1 and 2
    // pass and 3 fails. With no ids at all, every such number is refused.
    if (const int* index = std::get_if<int>(&o.name);
        index && (*index < 1 || *index > static_cast<int>(race.name_ids.size())))
      return false;
  }
  LevelRow& row = it->second;
  row.m_city = race.city;
  row.m_startpoint_id = race.startpoint;
  row.m_maxRound = race.laps;
  row.m_Mode = race.mode;
  // Emptied first so that the pushes below leave one name per opponent, with name i belonging to
  // AI slot i.
  row.m_playernames.clear();
  for (std::size_t i = 0; i < race.opponents.size(); ++i) {
    const OnlineOpponent& o = race.opponents[i];
    row.m_aiRoleList[i] = o.role_id;
    row.m_aiTypeList[i] = o.car_id;
    row.m_aiLevel[i] = o.levels;
    row.m_playernames.push_back(o.name);
  }
  row.m_playernameids = race.name_ids;
  return true;
}

// Sets up to two opponents in the second round of a cup. A role_id of 0 keeps what the slot held,
// and its car_id is then ignored: with role 0 first and a valid rival second, only slot 1 changes.
bool LevelTable::SetCupRivals(int cup_main, std::span<const CupRival> rivals) {
  if (cup_main < kFirstCupMain || cup_main >= kDailyMain || rivals.size() > 2) return false;
  auto it = rows_.find(LevelKey{cup_main, 2});
  if (it == rows_.end()) return false;
  // A separate pass before the writes, so a bad second rival cannot leave the first one already
  // stored.
  for (const CupRival& rival : rivals)
    if (rival.role_id != 0 && !ValidSlotCar(rival.role_id, rival.car_id)) return false;
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    if (rivals[i].role_id == 0) continue;
    it->second.m_aiRoleList[i] = rivals[i].role_id;
    it->second.m_aiTypeList[i] = rivals[i].car_id;
  }
  return true;
}

namespace {

// A list of lists of whole numbers, one inner list per map.
NestedInts ReadNested(const JsonReader& in, int min, int max) {
  // The outer list must have an entry for each map, but an inner list may be empty.
  // RequireSameShape relies on this fixed outer size when it indexes two such lists together.
  in.RequireSize(kMapCount);
  NestedInts out;
  for (std::size_t i = 0; i < in.Size(); ++i) {
    const JsonReader inner = in.At(i);
    inner.RequireArray();
    std::vector<int> values;
    for (std::size_t j = 0; j < inner.Size(); ++j)
      values.push_back(inner.IntAt(j, min, max));
    out.push_back(std::move(values));
  }
  return out;
}

// Compares inner lengths only; both outer lists must already be equally long, because like is
// indexed without a check. The error path counts from 0 and the message from 1:
// level_cup_giftid[2] is compared with entry 3 of level_cup.
template <typename T, typename U>
void RequireSameShape(const JsonReader& in, const std::vector<std::vector<T>>& list,
                      const std::vector<std::vector<U>>& like, std::string_view like_name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].size() != like[i].size())
      in.At(i).Fail("must hold as many entries as entry " + std::to_string(i + 1) + " of " +
                    std::string(like_name));
}

std::map<std::string, std::string, std::less<>> ReadTextMap(const JsonReader& in) {
  std::map<std::string, std::string, std::less<>> out;
  for (const std::string& key : in.Keys())
    out.emplace(key, in.Text(key));
  return out;
}

}  // namespace

LevelInfo LevelInfo::Load(const JsonReader& in) {
  KeyList keys = {"level_normal_num",   "level_cup_num",   "level_daily_battle_num",
                  "level_200",          "level_big_num",   "level_order",
                  "level_unlock_price", "level_cup",       "level_cup_giftid",
                  "level_cup_name",     "level_mainlevel", "level_mainlevel_gifetid",
                  "level_name",         "level_icon",      "net_map_icon",
                  "net_fest_map_icon",  "net_map_id",      "cubemap"};
  // Owns the text of the generated keys, since KeyList holds only views. It must outlive the
  // RequireKeySet call.
  std::vector<std::string> count_keys;
  for (int m = 1; m <= kMapCount; ++m)
    count_keys.push_back("level_" + std::to_string(m));
  for (int c = kFirstCupMain; c < kFirstCupMain + kCupCount; ++c)
    count_keys.push_back("level_" + std::to_string(c));
  // The views are taken only after count_keys is complete. Taking them while it still grows could
  // leave them dangling, because a reallocation moves short strings along with their characters.
  for (const std::string& key : count_keys)
    keys.push_back(key);
  RequireKeySet(in, keys);

  LevelInfo info;
  // The counts of maps, cups and their levels must match the constants exactly. They are stored
  // under the map's or cup's number in level_counts, from which ExpectedKeys later builds the row
  // keys.
  info.level_normal_num = RequireCount(in.At("level_normal_num"), kMapCount);
  for (int m = 1; m <= kMapCount; ++m)
    info.level_counts[m] = RequireCount(in.At("level_" + std::to_string(m)),
                                        kMapLevels[static_cast<std::size_t>(m - 1)]);
  info.level_cup_num = RequireCount(in.At("level_cup_num"), kCupCount);
  for (int c = kFirstCupMain; c < kFirstCupMain + kCupCount; ++c)
    info.level_counts[c] = RequireCount(in.At("level_" + std::to_string(c)), kCupRounds);
  info.level_daily_battle_num = in.Int("level_daily_battle_num", 0, kDailyRowCount);
  info.level_200 = in.Int("level_200", 0, kDailyRowCount);
  info.level_big_num = in.Int("level_big_num", 0, 100);

  const JsonReader order = in.At("level_order");
  order.RequireArray();
  // level_big_num is an upper limit for this list, not its length, and so has to be read first.
  if (order.Size() > static_cast<std::size_t>(info.level_big_num))
    order.Fail("must hold at most level_big_num entries");
  for (std::size_t i = 0; i < order.Size(); ++i)
    info.level_order.push_back(order.IntAt(i, 0, 1));
  const JsonReader prices = in.At("level_unlock_price");
  prices.RequireArray();
  // Surplus prices are allowed and kept; only a list shorter than level_order fails.
  if (prices.Size() < info.level_order.size())
    prices.Fail("must hold a price for every entry of level_order");
  for (std::size_t i = 0; i < prices.Size(); ++i)
    info.level_unlock_price.push_back(prices.IntAt(i, 0, 1000000));

  const int last_cup = kFirstCupMain + kCupCount - 1;
  info.level_cup = ReadNested(in.At("level_cup"), kFirstCupMain, last_cup);
  info.level_cup_giftid = ReadNested(in.At("level_cup_giftid"), 1, 1000);
  // GetCiftID looks up a gift at the same two positions as its cup, so both tables need the same
  // inner lengths.
  RequireSameShape(in.At("level_cup_giftid"), info.level_cup_giftid, info.level_cup, "level_cup");
  const JsonReader cup_names = in.At("level_cup_name");
  cup_names.RequireSize(kMapCount);
  for (std::size_t i = 0; i < cup_names.Size(); ++i)
    info.level_cup_name.push_back(cup_names.At(i).Texts());
  RequireSameShape(cup_names, info.level_cup_name, info.level_cup, "level_cup");
  info.level_mainlevel = ReadNested(in.At("level_mainlevel"), 1, kMapCount);
  info.level_mainlevel_gifetid = ReadNested(in.At("level_mainlevel_gifetid"), 1, 1000);
  RequireSameShape(in.At("level_mainlevel_gifetid"), info.level_mainlevel_gifetid,
                   info.level_mainlevel, "level_mainlevel");
  info.level_name = in.At("level_name").Texts();

  const JsonReader icons = in.At("level_icon");
  icons.RequireSize(kMapCount);
  for (std::size_t i = 0; i < icons.Size(); ++i) {
    icons.At(i).RequireSize(2);
    info.level_icon.push_back({icons.At(i).At(0).Text(), icons.At(i).At(1).Text()});
  }

  const JsonReader net_icons = in.At("net_map_icon");
  RequireKeySet(net_icons, {"1", "2", "3", "4", "5", "map1", "map2", "map3", "map4", "map5"});
  info.net_map_icon = ReadTextMap(net_icons);
  // Each city's icon appears under two keys, its number and its arena name. Both must hold the
  // same text, so "2" and "map2" cannot drift apart and a lookup by either gives the same icon.
  for (int city = 1; city <= kCityCount; ++city) {
    const std::string by_index = net_icons.Text(std::to_string(city));
    const std::string arena = "map" + std::to_string(city);
    if (net_icons.Text(arena) != by_index)
      net_icons.At(arena).Fail("must equal the icon of index " + std::to_string(city));
  }
  const JsonReader fest_icons = in.At("net_fest_map_icon");
  RequireKeySet(fest_icons, {"ficon1", "ficon2", "ficon3", "ficon4", "ficon5"});
  info.net_fest_map_icon = ReadTextMap(fest_icons);
  const JsonReader net_ids = in.At("net_map_id");
  RequireKeySet(net_ids, {"map1", "map2", "map3", "map4", "map5"});
  for (const std::string& key : net_ids.Keys())
    info.net_map_id.emplace(key, net_ids.Int(key, 1, kCityCount));
  const JsonReader cubemap = in.At("cubemap");
  cubemap.RequireSize(kCityCount);
  info.cubemap = cubemap.Texts();
  return info;
}

// Answers 0 for a number that is neither a map nor a cup, so a loop up to the count simply does
// nothing.
int LevelInfo::LevelCount(int main) const {
  auto it = level_counts.find(main);
  return it == level_counts.end() ? 0 : it->second;
}

int LevelInfo::GetCiftID(int level, core::Log& log) const {
  return GetCiftID(level, level_cup, level_cup_giftid, log);
}

// Finds the first position that holds the level and returns the gift at the same position. With
// levels {{101}, {102, 103}} and gifts {{5}, {6, 7}}, level 103 is found at [1][1] and gives 7.
// When there is no gift it logs a line and returns 0, which cannot be mistaken for a loaded gift
// id, as those start at 1.
int LevelInfo::GetCiftID(int level, const NestedInts& leveltbl, const NestedInts& gifttbl,
                         core::Log& log) {
  for (std::size_t i = 0; i < leveltbl.size(); ++i)
    for (std::size_t j = 0; j < leveltbl[i].size(); ++j)
      if (leveltbl[i][j] == level) {
        // The caller may pass any pair of tables, including ones whose shapes were not compared at
        // load, so the position is checked before it is used.
        if (i < gifttbl.size() && j < gifttbl[i].size()) return gifttbl[i][j];
        log.Print("no cup gift");
        return 0;
      }
  log.Print("no cup gift");
  return 0;
}

}  // namespace data
