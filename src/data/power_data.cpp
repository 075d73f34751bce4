/*
 * Reads the power JSON into a table indexed by power id and answers what a worn power does to a
 * car. Load checks every row before the table is handed out. Effect then finds the row through
 * FindById and copies just the fields that the row's property list names, leaving the rest at the
 * neutral defaults of PowerEffect.
 */
#include "data/power_data.hpp"

#include <algorithm>
#include <array>

#include "data/key_set.hpp"

namespace data {

namespace {

// Effect tests for these same names, so a new effect field needs an entry here, a test there and
// its name in the error text in Load.
constexpr std::array<std::string_view, 4> kEffectFields = {"speed_on_grass", "hp_add", "gold_add",
                                                           "missile_add"};

}  // namespace

bool PowerRow::Names(std::string_view field) const {
  return std::find(property.begin(), property.end(), field) != property.end();
}

PowerTable PowerTable::Load(const JsonReader& in) {
  in.RequireObject();
  if (in.Size() != static_cast<std::size_t>(kPowerCount))
    in.Fail("must hold " + std::to_string(kPowerCount) + " powers, holds " +
            std::to_string(in.Size()));
  PowerTable table;
  table.rows_.resize(kPowerCount);
  // The size check above, ids held to 1..kPowerCount and no id taken twice together mean that
  // every slot gets filled, whatever order the keys come in.
  std::vector<bool> seen(kPowerCount, false);
  for (const std::string& key : in.Keys()) {
    const JsonReader row = in.At(key);
    RequireKeySet(row, {"id", "property", "speed_on_grass", "hp_add", "gold_add", "missile_add",
                        "price_gold", "price_crystal", "name", "info", "pic_list", "pic_big"});
    const int id = row.Int("id", 1, kPowerCount);
    const auto slot = static_cast<std::size_t>(id - 1);
    if (seen[slot]) row.At("id").Fail("power id " + std::to_string(id) + " is taken twice");
    seen[slot] = true;
    PowerRow& p = table.rows_[slot];
    p.key = key;
    p.id = id;
    const JsonReader property = row.At("property");
    p.property = property.Texts();
    for (std::size_t i = 0; i < p.property.size(); ++i) {
      if (std::find(kEffectFields.begin(), kEffectFields.end(), p.property[i]) ==
          kEffectFields.end())
        property.At(i).Fail(
            "must name an effect field (speed_on_grass, hp_add, gold_add, "
            "missile_add)");
      if (std::count(p.property.begin(), p.property.end(), p.property[i]) > 1)
        property.At(i).Fail("names the same effect twice");
    }
    p.speed_on_grass = row.Number("speed_on_grass", 0, 10);
    p.hp_add = row.Number("hp_add", 0, 1e6);
    p.gold_add = row.Number("gold_add", 0, 1000);
    p.missile_add = row.Number("missile_add", 0, 1000);
    p.price_gold = row.Int("price_gold", 0, 100000000);
    p.price_crystal = row.Int("price_crystal", 0, 100000000);
    p.name = row.Text("name");
    p.info = row.Text("info");
    p.pic_list = row.Text("pic_list");
    p.pic_big = row.Text("pic_big");
  }
  return table;
}

// The pointer goes into rows_ and must not outlive the table; before Load there are no rows, so no
// id is found.
const PowerRow* PowerTable::FindById(int id) const {
  if (id < 1 || id > static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(id - 1)];
}

PowerEffect PowerTable::Effect(int power_id) const {
  PowerEffect effect;
  const PowerRow* row = FindById(power_id);
  if (!row) return effect;
  // With property hp_add alone, hp_add 200 and gold_add 2, the effect has hp_add 200 and
  // gold_per_coin 1. An unnamed speed_on_grass stays unset, which keeps the area's own factor.
  if (row->Names("speed_on_grass")) effect.speed_on_grass = row->speed_on_grass;
  if (row->Names("hp_add")) effect.hp_add = row->hp_add;
  if (row->Names("gold_add")) effect.gold_per_coin = row->gold_add;
  if (row->Names("missile_add")) effect.missile_factor = row->missile_add;
  return effect;
}

}  // namespace data
