#include "data/item_data.hpp"

#include "data/quick_read.hpp"

#include <algorithm>

#include "data/game_data.hpp"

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
    row.RequireObject();
    const int id = quick::Int(row, "id", 1, kItemCount);
    const auto slot = static_cast<std::size_t>(id - 1);
    if (seen[slot]) row.At("id").Fail("item id " + std::to_string(id) + " is taken twice");
    seen[slot] = true;
    ItemRow& item = table.rows_[slot];
    item.key = key;
    item.id = id;
    item.atk = quick::Number(row, "atk", 0, 1e6);
    item.evil = quick::Bool(row, "evil");
    item.price_gold = quick::Int(row, "price_gold", 0, 100000000);
    item.price_crystal = quick::Int(row, "price_crystal", 0, 100000000);
    item.speed_change = quick::Number(row, "speed_change");
    item.name = quick::Text(row, "name");
    item.info = quick::Text(row, "info");
    item.pic_list = quick::Text(row, "pic_list");
    item.pic_big = quick::Text(row, "pic_big");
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

const ItemRow* ItemTable::FindById(int id) const {
  if (id < 1 || id > static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(id - 1)];
}

}  // namespace data
