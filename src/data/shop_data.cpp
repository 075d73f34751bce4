/*
 * Reads each channel's shop row and turns gift keys and gift indexes into packs. LoadShopRow takes
 * the gift keys first, because they decide which other members the row may have, then the price
 * lists, the newbie gift, the packs and the dialogs. Gift indexes start at 1 and follow the order
 * of gift_key; gifts is filled in that same order, so an index from GiftIndex can be handed
 * straight to Gift. A value out of range is reported through Fail on the reader that holds it.
 */
#include "data/shop_data.hpp"

#include <algorithm>

#include "data/key_set.hpp"

namespace data {

namespace {

// The function has no return after Fail, so it relies on Fail not coming back.
PriceType LoadPriceType(const JsonReader& value) {
  const std::string text = value.Text();
  if (text == "money") return PriceType::kMoney;
  if (text == "crystal") return PriceType::kCrystal;
  value.Fail("must be money or crystal");
}

// N is deduced from the destination, so the field's array size sets the length demanded of the
// file: three for gold_num, two for ticket_price.
template <std::size_t N>
void LoadInts(const JsonReader& list, std::array<int, N>& out) {
  list.RequireSize(N);
  for (std::size_t i = 0; i < N; ++i)
    out[i] = list.At(i).Int(0, 100000000);
}

// Same length rule as LoadInts, with each entry going through LoadPriceType.
template <std::size_t N>
void LoadPriceTypes(const JsonReader& list, std::array<PriceType, N>& out) {
  list.RequireSize(N);
  for (std::size_t i = 0; i < N; ++i)
    out[i] = LoadPriceType(list.At(i));
}

// Checks the pack's own keys and the reward keys in one call, because LoadRewardRecord leaves the
// key-set check to its caller.
GiftPack LoadGiftPack(const JsonReader& r) {
  RequireKeySet(r, kRewardRecordKeys,
                {"name", "price", "price_text", "icon", "big_pic", "window", "window_name", "rebuy",
                 "discount", "special_icon", "currency_crystal"},
                kRewardRecordOptionalKeys);
  GiftPack pack;
  // Assigns only the base part of the pack; the fields of GiftPack itself are filled below.
  static_cast<RewardRecord&>(pack) = LoadRewardRecord(r);
  pack.name = r.Text("name");
  pack.price = r.Int("price", 0, 100000);
  pack.price_text = r.Text("price_text");
  pack.icon = r.Text("icon");
  pack.big_pic = r.Text("big_pic");
  pack.window = r.Text("window");
  pack.window_name = r.Text("window_name");
  // The file writes this flag as 0 or 1, unlike currency_crystal, which is read as a Bool.
  pack.rebuy = r.Int("rebuy", 0, 1) == 1;
  pack.discount = r.Text("discount");
  pack.special_icon = r.Text("special_icon");
  pack.currency_crystal = r.At("currency_crystal").Bool();
  return pack;
}

// The type is read before the id because it decides the id's range.
NewbieItem LoadNewbieItem(const JsonReader& r) {
  RequireKeySet(r, {"id", "type", "num"});
  NewbieItem out;
  const auto type = RewardKindFromName(r.Text("type"));
  if (!type) r.At("type").Fail("must be one of gold, crystal, item, role, car, life");
  out.type = *type;
  // A car id must lie in 1 to 14, an item id in 1 to 6 and a role id in 1 to 5. Gold, crystals and
  // energy have no id, so max_id is 0 and the only value accepted is 0.
  const int max_id = *type == RewardKind::kItem   ? kItemCount
                     : *type == RewardKind::kCar  ? kCarCount
                     : *type == RewardKind::kRole ? kRoleCount
                                                  : 0;
  out.id = r.Int("id", max_id == 0 ? 0 : 1, max_id);
  out.num = r.Int("num", 1, 100000000);
  return out;
}

// Reads gift indexes for a dialog, each from 1 to 12 so that Gift can resolve it. When min equals
// max the message names one number ("must hold 4") instead of a range.
std::vector<int> LoadGiftList(const JsonReader& list, std::size_t min, std::size_t max) {
  list.RequireArray();
  if (list.Size() < min || list.Size() > max)
    list.Fail(
        "must hold " +
        (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
        " gift indexes, holds " + std::to_string(list.Size()));
  std::vector<int> out;
  for (std::size_t i = 0; i < list.Size(); ++i)
    out.push_back(list.At(i).Int(1, ShopRow::kGiftCount));
  return out;
}

// A row mixes fixed fields with twelve members whose names come from its own gift_key list.
ShopRow LoadShopRow(const JsonReader& r) {
  ShopRow row;
  row.gift_key = r.At("gift_key").Texts();
  r.At("gift_key").RequireSize(ShopRow::kGiftCount);
  // Keys must differ: a repeated one would give two indexes the same pack, and GiftIndex would
  // only ever return the first.
  for (std::size_t i = 0; i < row.gift_key.size(); ++i)
    if (std::count(row.gift_key.begin(), row.gift_key.end(), row.gift_key[i]) > 1)
      r.At("gift_key").At(i).Fail("gift key named twice");

  // Lists the fixed fields, so that the loop below can reject a member that is neither one of
  // these nor a gift key. It does not notice a missing member; that fails later, when At asks for
  // it.
  const std::vector<std::string_view> kFields = {
      "currency_type",     "crystal_num",     "crystal_price",   "crystal_price_type",
      "gold_num",          "gold_price",      "gold_price_type", "life_num",
      "life_price",        "life_price_type", "gift_key",        "ticket_price",
      "ticket_price_type", "newbie_item",     "gift_newbie",     "dialog"};
  for (const auto& key : r.Keys())
    if (std::find(kFields.begin(), kFields.end(), key) == kFields.end() &&
        std::find(row.gift_key.begin(), row.gift_key.end(), key) == row.gift_key.end())
      r.At(key).Fail("unknown key (neither a shop field nor a gift key)");

  row.currency_type = r.Text("currency_type");
  // The number of crystal packs varies from 1 to 5, and this list sets it. The price and price
  // type lists must have the same length, so that one index describes one pack in all three.
  const JsonReader crystal_num = r.At("crystal_num");
  crystal_num.RequireArray();
  if (crystal_num.Size() == 0 || crystal_num.Size() > 5)
    crystal_num.Fail("must hold 1 to 5 crystal packs, holds " + std::to_string(crystal_num.Size()));
  for (std::size_t i = 0; i < crystal_num.Size(); ++i)
    row.crystal_num.push_back(crystal_num.At(i).Int(1, 100000000));
  const JsonReader crystal_price = r.At("crystal_price");
  crystal_price.RequireSize(crystal_num.Size());
  for (std::size_t i = 0; i < crystal_price.Size(); ++i)
    row.crystal_price.push_back(crystal_price.At(i).Int(0, 100000));
  const JsonReader crystal_type = r.At("crystal_price_type");
  crystal_type.RequireSize(crystal_num.Size());
  for (std::size_t i = 0; i < crystal_type.Size(); ++i)
    row.crystal_price_type.push_back(LoadPriceType(crystal_type.At(i)));

  LoadInts(r.At("gold_num"), row.gold_num);
  LoadInts(r.At("gold_price"), row.gold_price);
  LoadPriceTypes(r.At("gold_price_type"), row.gold_price_type);
  LoadInts(r.At("life_num"), row.life_num);
  LoadInts(r.At("life_price"), row.life_price);
  LoadPriceTypes(r.At("life_price_type"), row.life_price_type);
  LoadInts(r.At("ticket_price"), row.ticket_price);
  // Kept as text and not passed through LoadPriceType, so these two entries are not limited to
  // money or crystal.
  const JsonReader ticket_type = r.At("ticket_price_type");
  ticket_type.RequireSize(2);
  for (std::size_t i = 0; i < 2; ++i)
    row.ticket_price_type[i] = ticket_type.At(i).Text();

  row.newbie_item = LoadNewbieItem(r.At("newbie_item"));
  // A plain reward record with no pack fields, so only the reward keys are allowed.
  const JsonReader newbie = r.At("gift_newbie");
  RequireKeySet(newbie, kRewardRecordKeys, {}, kRewardRecordOptionalKeys);
  row.gift_newbie = LoadRewardRecord(newbie);
  // Follows gift_key order, which keeps gifts[i] the pack of gift_key[i].
  for (const auto& key : row.gift_key)
    row.gifts.push_back(LoadGiftPack(r.At(key)));

  const JsonReader dialog = r.At("dialog");
  RequireKeySet(dialog, {"shop", "end_menu", "gift_page"});
  // The first four end-menu entries can be replaced by a promotion, so four must exist.
  row.dialog.shop = LoadGiftList(dialog.At("shop"), 1, ShopRow::kGiftCount);
  row.dialog.end_menu = LoadGiftList(dialog.At("end_menu"), 4, ShopRow::kGiftCount);
  // The page shows four packs, so the minimum and the maximum are both 4.
  row.dialog.gift_page = LoadGiftList(dialog.At("gift_page"), 4, 4);
  return row;
}

}  // namespace

// Index 1 is gifts[0] and index 12 is gifts[11]; 0 and 13 give null. The pointer refers into the
// row, so it must not outlive it.
const GiftPack* ShopRow::Gift(int index) const {
  if (index < 1 || index > static_cast<int>(gifts.size())) return nullptr;
  return &gifts[static_cast<std::size_t>(index - 1)];
}

// Returns the position plus one, so the first key gives 1. A key not in the list gives nothing
// rather than 0.
std::optional<int> ShopRow::GiftIndex(std::string_view key) const {
  auto it = std::find(gift_key.begin(), gift_key.end(), key);
  if (it == gift_key.end()) return std::nullopt;
  return static_cast<int>(it - gift_key.begin()) + 1;
}

// ChannelRows gets LoadShopRow as the reader for a single row.
ShopTable LoadShopTable(const JsonReader& root, const std::vector<std::string>& known) {
  RequireKeySet(root, {"exl_shop_info"});
  return ShopTable::Load(root.At("exl_shop_info"), "exl_shop_info", known, LoadShopRow);
}

}  // namespace data
