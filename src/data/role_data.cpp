/*
 * Reads the racer rows from JSON into a map by role key and answers price and row lookups on them.
 * Loading goes one way: each key is checked, ReadRole validates and copies its row, and only when
 * all rows are in does SetRoleTableData shift the price lists by one entry. StepPrice depends on
 * that shift, because it uses the current racer level directly as the list index. The car table
 * must be loaded first, since each row names one of its classes. RoleCounts separately holds the
 * file's own counts to the compiled constants.
 */
#include "data/role_data.hpp"

#include <algorithm>

#include "data/car_data.hpp"
#include "data/game_data.hpp"
#include "data/key_set.hpp"

namespace data {

namespace {

// Upper bound for the buy prices and for each upgrade entry; it leaves ample room below the limit
// of a 32-bit int.
constexpr int kMaxPrice = 100000000;

// Takes exactly ten entries, as stored in the file. Entry i prices the step from level i + 1 to i
// + 2, so the first one pays for level 2; the price of level 1 is not in the list but in gold, cry
// and rmb.
std::vector<int> ReadPrices(const JsonReader& in) {
  in.RequireSize(kMaxRacerLevel);
  std::vector<int> out;
  for (std::size_t i = 0; i < in.Size(); ++i)
    out.push_back(in.IntAt(i, 0, kMaxPrice));
  return out;
}

// Every field of a role row; gift_pack may be absent.
const KeyList kRoleFields = {"id",
                             "level",
                             "number",
                             "name",
                             "icon",
                             "model_2",
                             "model",
                             "m_height",
                             "m_height_effect",
                             "model_b",
                             "model_b_zs",
                             "t_ui",
                             "m_audio",
                             "anim_id",
                             "m_role_info",
                             "gold",
                             "cry",
                             "rmb",
                             "price_unlock",
                             "t_speed",
                             "t_speed_ui",
                             "car_size",
                             "zc_car_id",
                             "def_car_skin",
                             "battle_point",
                             "trans_cd_time",
                             "trans_time",
                             "trans_atk",
                             "gold_add",
                             "hp_add",
                             "m_upgradeGold",
                             "m_upgradeDia",
                             "m_upgradeRmb"};

// The map key is passed in so that it can be checked against the row's id and kept in the row.
RoleRow ReadRole(const std::string& key, const JsonReader& in, const CarTable& cars) {
  RequireKeySet(in, kRoleFields, {}, {"gift_pack"});
  RoleRow r;
  r.key = key;
  const JsonReader id = in.At("id");
  r.id = id.Int(1, kRoleCount);
  // The id and the key must agree with kRoleKeys, so "qsl" is accepted only with id 3. The range
  // check on the line above keeps id - 1 within the array, and this pairing is also what makes ids
  // unique across the table.
  if (kRoleKeys[static_cast<std::size_t>(r.id - 1)] != key)
    id.Fail("role id " + std::to_string(r.id) + " belongs to the key " +
            std::string(kRoleKeys[static_cast<std::size_t>(r.id - 1)]));
  r.name = in.Text("name");
  r.level = in.Int("level");
  r.number = in.Int("number");
  r.icon = in.Text("icon");
  r.model_2 = in.Text("model_2");
  r.model = in.Text("model");
  r.m_height = in.Number("m_height");
  r.m_height_effect = in.Number("m_height_effect");
  r.model_b = in.Text("model_b");
  r.model_b_zs = in.Text("model_b_zs");
  r.t_ui = in.Text("t_ui");
  r.m_audio = in.Text("m_audio");
  const JsonReader anim = in.At("anim_id");
  anim.RequireSize(2);
  r.anim_id = {anim.At(0).Int(), anim.At(1).Int()};
  r.m_role_info = in.Text("m_role_info");
  r.gold = in.Int("gold", 0, kMaxPrice);
  r.cry = in.Int("cry", 0, kMaxPrice);
  r.rmb = in.Int("rmb", 0, kMaxPrice);
  // Holds either a string or the number 0. Zero leaves the field empty, and any other number is
  // rejected.
  const JsonReader unlock = in.At("price_unlock");
  if (unlock.IsString())
    r.price_unlock = unlock.Text();
  else if (unlock.Int() != 0)
    unlock.Fail("must be 0 or a level key");
  r.t_speed = in.Number("t_speed", 0, 1e6);
  r.t_speed_ui = in.Number("t_speed_ui", 0, 1e6);
  const JsonReader size = in.At("car_size");
  r.car_size = size.Text();
  if (!cars.FindClass(r.car_size)) size.Fail("must name a car class of exl_car_data");
  r.zc_car_id = in.Int("zc_car_id", 0, 1000);
  r.def_car_skin = in.Int("def_car_skin");
  if (auto gift = in.Find("gift_pack")) r.gift_pack = gift->Text();
  r.battle_point = in.Text("battle_point");
  r.trans_cd_time = ReadPerLevel(in.At("trans_cd_time"), 0, 1000);
  r.trans_time = ReadPerLevel(in.At("trans_time"), 0, 1000);
  r.trans_atk = ReadPerLevel(in.At("trans_atk"), 0, 1e6);
  r.gold_add = ReadPerLevel(in.At("gold_add"), 0, 100);
  r.hp_add = ReadPerLevel(in.At("hp_add"), 0, 1e6);
  // All three lists have ten entries from here on, so the check below can index them freely. It
  // runs i from 0 to 8, covering the steps to levels 2 to 10, and leaves the tenth entry alone.
  // One non-zero price in gold or crystals is enough; an m_upgradeRmb price does not count.
  r.m_upgradeGold = ReadPrices(in.At("m_upgradeGold"));
  r.m_upgradeDia = ReadPrices(in.At("m_upgradeDia"));
  r.m_upgradeRmb = ReadPrices(in.At("m_upgradeRmb"));
  // Levels 1 to 10 are reached by upgrades; each of those steps must have a price.
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(kMaxRacerLevel); ++i)
    if (r.m_upgradeGold[i] == 0 && r.m_upgradeDia[i] == 0)
      in.At("m_upgradeDia")
          .At(i)
          .Fail("the step to level " + std::to_string(i + 2) + " needs a gold or a crystal price");
  return r;
}

}  // namespace

// Works only after SetRoleTableData has put the buy price at index 0. Then StepPrice(0) gives gold
// and cry, StepPrice(1) the first stored upgrade entry and StepPrice(9) the ninth, which reaches
// level 10. On unshifted lists each answer would be one step too far.
std::optional<UpgradeCost> RoleRow::StepPrice(int from_level) const {
  if (from_level < 0 || from_level >= kMaxRacerLevel) return std::nullopt;
  const auto i = static_cast<std::size_t>(from_level);  // entry from_level + 1, 1-based
  // Covers a row whose lists were never filled, such as a default-built one.
  if (i >= m_upgradeGold.size() || i >= m_upgradeDia.size()) return std::nullopt;
  return UpgradeCost{m_upgradeGold[i], m_upgradeDia[i]};
}

// The two key checks together leave exactly the five rows of kRoleKeys in the table.
RoleTable RoleTable::Load(const JsonReader& in, const CarTable& cars) {
  in.RequireObject();
  RoleTable table;
  for (const std::string& key : in.Keys()) {
    if (std::find(kRoleKeys.begin(), kRoleKeys.end(), key) == kRoleKeys.end())
      in.At(key).Fail("not a role key (dov, kvr, qsl, tul, mab)");
    table.rows_.emplace(key, ReadRole(key, in.At(key), cars));
  }
  // At is called only for its failure on the absent key, hence the discarded result.
  for (std::string_view key : kRoleKeys)
    if (!table.rows_.contains(key)) (void)in.At(key);  // fails: missing
  // Must come after the last ReadRole, which works on the ten stored entries.
  table.SetRoleTableData();
  return table;
}

// With gold 500 and a list starting 100, 200 the list becomes 500, 100, 200 and so on, eleven
// entries in all. The flag matters because a second insert would shift every step again and charge
// the buy price for level 2.
void RoleTable::SetRoleTableData() {
  if (prices_prefixed_) return;
  prices_prefixed_ = true;
  for (auto& [key, row] : rows_) {
    row.m_upgradeGold.insert(row.m_upgradeGold.begin(), row.gold);
    row.m_upgradeDia.insert(row.m_upgradeDia.begin(), row.cry);
    row.m_upgradeRmb.insert(row.m_upgradeRmb.begin(), row.rmb);
  }
}

// The pointer refers into the map and lives as long as the table does. The map's transparent
// comparison lets a string_view be looked up without building a string.
const RoleRow* RoleTable::Find(std::string_view key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

// A linear scan is enough for five rows, and at most one can match. Id 0 finds nothing, as loaded
// ids start at 1.
const RoleRow* RoleTable::FindById(int id) const {
  for (const auto& [key, row] : rows_)
    if (row.id == id) return &row;
  return nullptr;
}

// The file may only confirm the constants, 5 roles and 10 levels, since the key array and list
// lengths are fixed in code.
RoleCounts RoleCounts::Load(const JsonReader& in) {
  RequireKeySet(in, {"size", "max_level"});
  RoleCounts counts;
  const JsonReader size = in.At("size");
  counts.size = size.Int();
  if (counts.size != kRoleCount) size.Fail("must be " + std::to_string(kRoleCount));
  const JsonReader max = in.At("max_level");
  counts.max_level = max.Int();
  if (counts.max_level != kMaxRacerLevel) max.Fail("must be " + std::to_string(kMaxRacerLevel));
  return counts;
}

}  // namespace data
