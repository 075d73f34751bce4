/*
 * Draws prizes, shows them in up to ten cells and, unless told to show only, adds them to the
 * player's goods. SetItems is the way in: it takes either the fixed two-prize draw or a word
 * sequence from a prize table, in which each word fills one cell. Amounts are rolled while the
 * cells are filled, so what is shown is what is granted. Activation hides all cells, so SetItems
 * has to run after it.
 */
#include "economy/luck_shop_item.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/saturating.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "ui/item_icons.hpp"

namespace economy {

namespace {

constexpr int kSequences = 4;
constexpr int kSureCrystalRow = 4;
constexpr int kKeepRareCrystal = 20;  // one roll in this many keeps a row past the sure one
constexpr int kMaxCount = 3;          // a random item prize holds 1..3
constexpr const char* kAnimation = "lucky_pop_item";

}  // namespace

LuckShopItem::LuckShopItem(Game& g) : Page(g) {
  On("btn_enter_lsi", &LuckShopItem::Event_Enter);
  using ui::ArgType;
  using ui::OperationArgs;
  // The table by name: "lucky_shop" for the lucky shop's own draws.
  operations.Add(
      "SetItems", {ArgType::Int, ArgType::Text, ArgType::Int}, [this](const OperationArgs& a) {
        const auto& prizes = game.tables.prizes;
        const std::string& name = a.Text(1);
        const data::PrizeTable* table = name == "top_gift"     ? &prizes.top_gift
                                        : name == "top_gift_2" ? &prizes.top_gift_2
                                                               : nullptr;
        // A null table is valid for "lucky_shop", where SetItems uses its own table; any other
        // unknown name is logged and draws nothing.
        if (table == nullptr && name != "lucky_shop") {
          game.log.Print("no prize table " + name + " (lucky_shop, top_gift, top_gift_2)");
          return;
        }
        SetItems(a.Int(0), table, a.Int(2) != 0);
      });
}

platform::Result LuckShopItem::EventInit(platform::ControlId) {
  FindCells();
  return 1;
}

void LuckShopItem::FindCells() {
  for (int i = 0; i < kCells; ++i)
    m_items[static_cast<std::size_t>(i)] = Find("st_item_pop_" + std::to_string(i + 1));
}

platform::Result LuckShopItem::EventActive(const platform::Caller&) {
  for (platform::Control* cell : m_items)
    if (cell != nullptr) cell->Show(false);
  return 1;
}

int LuckShopItem::Roll(int min, int max) {
  return core::RandomInt(game.bridge.RandUniform(), min, max);
}

// Cells count from 1. Child 0 is hidden to uncover the prize, child 1 takes the picture and child
// 2 the amount.
void LuckShopItem::ShowCell(int cell, std::string_view icon, long long amount) {
  if (cell < 1 || cell > kCells) return;
  platform::Control* c = m_items[static_cast<std::size_t>(cell - 1)];
  if (c == nullptr) return;
  c->Show(true);
  if (platform::Control* hidden = c->Child(0)) hidden->Show(false);
  if (platform::Control* image = c->Child(1)) image->SetSymbol(icon);
  if (platform::Control* text = c->Child(2)) text->SetText(std::to_string(amount));
}

void LuckShopItem::GrantItem(int item, long long count, bool show_only) {
  if (!show_only) core::AddSaturating(game.Prop.Count(item), count);
}

void LuckShopItem::SetItems(int id, const data::PrizeTable* table, bool show_only) {
  // Rolled on every call, even when a single draw or a given table leaves it unused, so moving it
  // changes which random numbers the later rolls get.
  const int drawn = Roll(1, kSequences);
  const data::PrizeTable& prizes = table != nullptr ? *table : game.tables.prizes.lucky_shop;
  // Without a table, id 1 takes the single draw and id 10 the sequence just rolled; with a table,
  // id 3 means its sequence 3.
  if (table == nullptr && id == kSingleDraw)
    DrawSingle(show_only);
  else
    DrawSequence(prizes, table != nullptr ? id : drawn, show_only);
  if (platform::Control* title = Find("lucky_title")) title->SetSymbol(prizes.title);
  if (m_object != nullptr) {
    m_object->PlayAnimation(kAnimation, false);
    m_object->SetAnimationTime(0);
  }
  // One save after the whole draw covers all its grants.
  if (!show_only) game.bridge.Save();
}

// Gives two prizes: 1..3 of a random item, and one transform item.
void LuckShopItem::DrawSingle(bool show_only) {
  const int item = Roll(1, state::ItemInventory::kItems);
  const int count = Roll(1, kMaxCount);
  GrantItem(item, count, show_only);
  ShowCell(1, ui::ItemIcon(item), count);
  GrantItem(state::ItemInventory::kTransform, 1, show_only);
  ShowCell(2, ui::ItemIcon(state::ItemInventory::kTransform), 1);
}

// Without an earlier row 4, the last crystal word gets it with no roll. Otherwise a rolled row
// above 4 stays only if a second roll of 1..20 gives 1, and else drops to 4. So a first roll of
// row 6 followed by a 7 becomes row 4, and the last word then rolls freely; a row 6 that was kept
// does not set the flag, and the last word is still row 4.
int LuckShopItem::CrystalRow(const data::PrizeTable& table, bool last, bool& sure_given) {
  if (last && !sure_given) {
    sure_given = true;
    return kSureCrystalRow;
  }
  int row = table.crystal_num.RowForRoll(Roll(1, data::WeightedAmounts::kRollMax));
  if (row > kSureCrystalRow && Roll(1, kKeepRareCrystal) != 1) row = kSureCrystalRow;
  if (row == kSureCrystalRow) sure_given = true;
  return row;
}

void LuckShopItem::DrawSequence(const data::PrizeTable& table, int number, bool show_only) {
  const std::vector<std::string>* words = table.Sequence(number);
  if (words == nullptr) {
    game.log.Print("prize table has no lucky_seq_" + std::to_string(number));
    return;
  }
  // Counted ahead so that the loop can tell the last crystal word: with three of them,
  // crystal_seen reaches 3 at the third.
  const auto crystals = std::count(words->begin(), words->end(), "crystal");
  long long crystal_seen = 0;
  bool sure_given = false;
  Shop& shop = game.pages.shop.shop;
  auto& pd = game.playerdata;
  // Words beyond the tenth have no cell and are neither shown nor granted.
  const int cells = std::min(static_cast<int>(words->size()), kCells);
  for (int cell = 1; cell <= cells; ++cell) {
    const std::string& word = (*words)[static_cast<std::size_t>(cell - 1)];
    const std::optional<data::Prize> prize = table.ParseWord(word, &game.log);
    if (!prize) {
      game.log.Print("prize word " + word + " names nothing: cell " + std::to_string(cell) +
                     " left empty");
      // The cell number still moves on, so the later prizes keep their places.
      continue;
    }
    switch (prize->kind) {
      case data::PrizeKind::kCrystal: {
        const int row = CrystalRow(table, ++crystal_seen == crystals, sure_given);
        const int amount = table.crystal_num.Amount(row);
        if (!show_only) shop.ChangeCrystal(amount);
        ShowCell(cell, ui::kCrystalIcon, amount);
        break;
      }
      case data::PrizeKind::kGold: {
        const int amount = table.gold_num.AmountForRoll(Roll(1, data::WeightedAmounts::kRollMax));
        if (!show_only) shop.ChangeGold(amount);
        ShowCell(cell, ui::kGoldIcon, amount);
        break;
      }
      case data::PrizeKind::kRandomItem: {
        const int item = Roll(1, state::ItemInventory::kItems);
        const int count = Roll(1, kMaxCount);
        GrantItem(item, count, show_only);
        ShowCell(cell, ui::ItemIcon(item), count);
        break;
      }
      case data::PrizeKind::kShape:
        GrantItem(state::ItemInventory::kTransform, data::PrizeTable::kShapeCount, show_only);
        ShowCell(cell, ui::ItemIcon(state::ItemInventory::kTransform),
                 data::PrizeTable::kShapeCount);
        break;
      case data::PrizeKind::kItem:
        GrantItem(prize->id, table.item_num, show_only);
        ShowCell(cell, ui::ItemIcon(prize->id), table.item_num);
        break;
      case data::PrizeKind::kCar:
      case data::PrizeKind::kRole: {
        const bool car = prize->kind == data::PrizeKind::kCar;
        const data::RewardSymbols* symbols = game.tables.gift_symbol_data.Of(
            car ? data::RewardKind::kCar : data::RewardKind::kRole, prize->id);
        std::vector<int>& owned = car ? pd.m_cars : pd.m_roles;
        // Ids count from 1. An id of 0 turns into a huge unsigned index, which fails the size
        // check below like any id past the end of the list.
        const auto index = static_cast<std::size_t>(prize->id - 1);
        // An owned car or racer is shown and not granted again.
        if (!show_only && index < owned.size() && owned[index] == 0) owned[index] = 1;
        ShowCell(cell, symbols != nullptr ? symbols->image : "", 1);
        break;
      }
    }
  }
}

int LuckShopItem::Event_Enter(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace economy
