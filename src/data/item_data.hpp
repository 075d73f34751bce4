/*
 * Keeps the race items in one vector ordered by id, filled by Load and then read by key, by id or
 * as a whole.
 */
#pragma once
// exl_item_info: the six race items.

#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"

namespace data {

struct ItemRow {
  std::string key;
  int id = 0;
  double atk = 0;
  bool evil = false;
  int price_gold = 0;
  int price_crystal = 0;
  double speed_change = 0;
  std::string name;
  std::string info;
  std::string pic_list;
  std::string pic_big;
};

class ItemTable {
 public:
  static ItemTable Load(const JsonReader& in);

  // Null when no item has the key; otherwise the pointer refers to a row inside this table.
  const ItemRow* Find(std::string_view key) const;
  const ItemRow* FindById(int id) const;
  const std::vector<ItemRow>& Rows() const { return rows_; }  // by item id

 private:
  std::vector<ItemRow> rows_;
};

}  // namespace data
