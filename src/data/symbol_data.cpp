/*
 * Loads the symbols for reward cells and the help tips, and looks them up by kind and id or by tip
 * id. Reward ids start at 1 but tip ids at 0, so the two lookups check their bounds differently.
 */
#include "data/symbol_data.hpp"

#include "data/key_set.hpp"

namespace data {

namespace {

// [image, name] or, for cars, [image, name, third].
RewardSymbols LoadSymbols(const JsonReader& r, bool third) {
  // The length must match exactly, so a third entry is refused where none is expected.
  r.RequireSize(third ? 3 : 2);
  RewardSymbols out{r.At(0).Text(), r.At(1).Text(), {}};
  if (third) out.third = r.At(2).Text();
  return out;
}

// The array size, taken from the destination, fixes how many entries the file must hold.
template <std::size_t N>
void LoadList(const JsonReader& list, std::array<RewardSymbols, N>& out, bool third) {
  list.RequireSize(N);
  for (std::size_t i = 0; i < N; ++i)
    out[i] = LoadSymbols(list.At(i), third);
}

}  // namespace

GiftSymbolTable GiftSymbolTable::Load(const JsonReader& root) {
  RequireKeySet(root, {"gift_symbol_data"});
  const JsonReader r = root.At("gift_symbol_data");
  RequireKeySet(r, {"role", "car", "item", "crystal", "gold", "life"});
  GiftSymbolTable table;
  LoadList(r.At("role"), table.role, false);
  LoadList(r.At("car"), table.car, true);
  LoadList(r.At("item"), table.item, false);
  table.crystal = LoadSymbols(r.At("crystal"), false);
  table.gold = LoadSymbols(r.At("gold"), false);
  table.life = LoadSymbols(r.At("life"), false);
  return table;
}

// Car 14 reads car[13]. Crystals, gold and energy ignore the id, while a role, car or item with
// the default id 0 gives null.
const RewardSymbols* GiftSymbolTable::Of(RewardKind kind, int id) const {
  const auto pick = [id](const auto& list) -> const RewardSymbols* {
    if (id < 1 || id > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(id - 1)];
  };
  switch (kind) {
    case RewardKind::kRole:
      return pick(role);
    case RewardKind::kCar:
      return pick(car);
    case RewardKind::kItem:
      return pick(item);
    case RewardKind::kCrystal:
      return &crystal;
    case RewardKind::kGold:
      return &gold;
    case RewardKind::kLife:
      return &life;
  }
  // Reached only by a value outside the enumerators.
  return nullptr;
}

TipTable TipTable::Load(const JsonReader& root) {
  RequireKeySet(root, {"tips_symbol"});
  const JsonReader list = root.At("tips_symbol");
  list.RequireSize(17);
  TipTable table;
  table.tips = list.Texts();
  return table;
}

// Valid ids run from 0 to 16, since Load demands 17 tips.
const std::string* TipTable::Tip(int id) const {
  if (id < 0 || id >= static_cast<int>(tips.size())) return nullptr;
  return &tips[static_cast<std::size_t>(id)];
}

}  // namespace data
