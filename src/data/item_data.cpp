/*
 * Loads the race items into a vector whose index is the item id minus one, whatever order the JSON
 * keys come in. The load checks the number of items, the range and uniqueness of the ids, and the
 * keys that other code needs; afterwards items are found by scanning for a key or by indexing with
 * an id.
 */
#include "data/item_data.hpp"

#include <algorithm>

#include "data/game_data.hpp"
#include "data/key_set.hpp"

namespace data {

ItemTable ItemTable::Load(const JsonReader& in) {
  in.RequireObject();
  ItemTable table;
  table.rows_.resize(kItemCount);
  std::vector<bool> seen(kItemCount, false);
  if (in.Size() != static_cast<std::size_t>(kItemCount))
    in.Fail("must hold " + std::to_string(kItemCount) + " items, holds " +
            std::to_string(in.Size()));
  for (const std::string& key : in.Keys()) {
    const JsonReader row = in.At(key);
    RequireKeySet(row, {"id", "atk", "evil", "price_gold", "price_crystal", "speed_change", "name",
                        "info", "pic_list", "pic_big"});
    const int id = row.Int("id", 1, kItemCount);
    const auto slot = static_cast<std::size_t>(id - 1);
    // With exactly kItemCount members and no id used twice, every slot is filled once the loop
    // ends.
    if (seen[slot]) row.At("id").Fail("item id " + std::to_string(id) + " is taken twice");
    seen[slot] = true;
    ItemRow& item = table.rows_[slot];
    item.key = key;
    item.id = id;
    item.atk = row.Number("atk", 0, 1e6);
    item.evil = row.Bool("evil");
    item.price_gold = row.Int("price_gold", 0, 100000000);
    item.price_crystal = row.Int("price_crystal", 0, 100000000);
    item.speed_change = row.Number("speed_change");
    item.name = row.Text("name");
    item.info = row.Text("info");
    item.pic_list = row.Text("pic_list");
    item.pic_big = row.Text("pic_big");
  }
  // The projectiles read their damage by key.
  for (std::string_view key : {"missile_line", "tuoluo"})
    if (!table.Find(key)) (void)in.At(key);  // fails: missing
  return table;
}

const ItemRow* ItemTable::Find(std::string_view key) const {
  auto it =
      std::find_if(rows_.begin(), rows_.end(), [&](const ItemRow& r) { return r.key == key; });
  return it == rows_.end() ? nullptr : &*it;
}

// Id 1 is index 0. An id outside the table gives null, so callers may pass one unchecked.
const ItemRow* ItemTable::FindById(int id) const {
  if (id < 1 || id > static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(id - 1)];
}

}  // namespace data
