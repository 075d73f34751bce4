// The shop's gift tab: a list of cells cloned from one template, one per gift pack.

#include "economy/shop.hpp"
#include "game.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/controls/listcontrol.hpp"

namespace economy {

namespace {

constexpr const char* kBuyButton = "btn_shop_gift_1";
constexpr const char* kPictureButton = "btn_show_info1";

void ShowSymbolOn(platform::Control* control, std::string_view symbol) {
  if (control != nullptr) control->SetSymbol(symbol);
}

}  // namespace

// Runs once, from the first activation, after FindControls has filled the panels. Every gift key
// gets a cell, and ShowGiftCells later changes visibility without cloning again.
void Shop::BuildGiftList() {
  platform::Control* panel = panels[kGiftTab - 1];
  auto* list = platform::BehaviourAs<ui::Listcontrol>(panel);
  if (list == nullptr || panel->ChildCount() == 0) {
    game.log.Print("shop: the gift tab has no list with a cell");
    return;
  }
  platform::Control& cell_template = *panel->Child(0);
  list->ClearItem();
  const data::ShopRow& row = game.ShopRow();
  gift_cells.clear();
  for (std::size_t i = 0; i < row.gift_key.size(); ++i) {
    const data::GiftPack* pack = row.Gift(static_cast<int>(i + 1));
    platform::Control& cell = ui().Clone(cell_template);
    for (const char* name : {kBuyButton, kPictureButton}) {
      if (auto* button = platform::BehaviourAs<ui::Listbutton>(cell.Find(name))) {
        // The clones share button names and so one handler; the id i + 1 is the gift index that
        // tells Event_Gift_Info which pack was pressed.
        button->SetID(static_cast<int>(i + 1));
        button->SetListBox(panel);
      }
    }
    list->AddItem(cell);
    gift_cells.push_back(&cell);
    // The cell is already stored, so a key without a pack still holds its place and gift_cells[i]
    // stays gift i + 1.
    if (pack == nullptr) continue;
    ShowSymbolOn(cell.Find("gift_name"), pack->name);
    if (platform::Control* buy = cell.Find(kBuyButton))
      ShowSymbolOn(buy->Child(0), pack->price_text);
    if (platform::Control* picture = cell.Find(kPictureButton))
      ShowSymbolOn(picture->Child(0), pack->icon);
  }
  list->CalcLayout();
}

void Shop::ShowGiftCells() {
  // Placed before the loop, whose SoldOut calls read bought flags from the same player data.
  game.playerdata.MarkRacersPackOnceAllOwned();
  const data::ShopRow& row = game.ShopRow();
  for (std::size_t i = 0; i < gift_cells.size(); ++i) {
    const data::GiftPack* pack = row.Gift(static_cast<int>(i + 1));
    if (pack == nullptr) continue;
    // A pack bought once disappears unless its rebuy flag is set. The result is written both ways,
    // so a cell hidden earlier can return.
    gift_cells[i]->Show(!SoldOut(static_cast<int>(i + 1)));
    // The crystal mark shows on packs priced in crystals only.
    if (platform::Control* buy = gift_cells[i]->Find(kBuyButton))
      if (platform::Control* mark = buy->Child(1)) mark->Show(pack->currency_crystal);
  }
  // The layout is computed again once visibility has settled.
  if (auto* list = platform::BehaviourAs<ui::Listcontrol>(panels[kGiftTab - 1])) list->CalcLayout();
}

}  // namespace economy
