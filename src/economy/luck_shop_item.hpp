#pragma once
// luck_shop_item: the prize pop-up "lucky_shop_item". It draws, shows and grants the
// prizes of a lucky draw, a cup or a map's all-stars gift, or only shows them.

#include <array>
#include <string>

#include "ui/page.hpp"

namespace data {
struct PrizeTable;
}

namespace economy {

class LuckShopItem : public ui::Page {
 public:
  static constexpr int kCells = 10;
  static constexpr int kSingleDraw = 1;

  explicit LuckShopItem(Game& g);

  platform::Result EventInit(platform::ControlId) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Enter(const platform::ControlEvent& e);

  // Without a table: id 1 is the lucky shop's single draw, any other id a ten draw. With
  // the cup or map table, id is its sequence. Show only grants and saves nothing.
  void SetItems(int id, const data::PrizeTable* table = nullptr, bool show_only = false);

  std::array<platform::Control*, kCells> m_items{};

 private:
  void FindCells();
  void ShowCell(int cell, std::string_view icon, long long amount);
  void DrawSingle(bool show_only);
  void DrawSequence(const data::PrizeTable& table, int number, bool show_only);
  // The crystal row of a crystal word; the row-4 flag makes the last one sure to be row 4.
  int CrystalRow(const data::PrizeTable& table, bool last, bool& sure_given);
  void GrantItem(int item, long long count, bool show_only);
  int Roll(int min, int max);
};

}  // namespace economy
