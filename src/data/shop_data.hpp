#pragma once
// exl_shop_info: per channel, the crystal, gold and energy packs, the twelve gift packs,
// the ticket prices, the newbie gift and the gift lists of the offer dialogs.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/channel_rows.hpp"
#include "data/json_reader.hpp"
#include "data/reward_record.hpp"

namespace data {

enum class PriceType { kMoney, kCrystal };

struct GiftPack : RewardRecord {
  std::string name;
  int price = 0;  // money, or crystals when currency_crystal
  std::string price_text;
  std::string icon;
  std::string big_pic;
  std::string window;
  std::string window_name;
  bool rebuy = false;
  std::string discount;
  std::string special_icon;
  bool currency_crystal = false;
};

struct NewbieItem {
  int id = 0;
  RewardKind type = RewardKind::kGold;
  int num = 0;
};

struct GiftDialog {
  std::vector<int> shop;       // gift indexes offered by the VIP tab's buy button
  std::vector<int> end_menu;   // offered after the newbie gift is taken
  std::vector<int> gift_page;  // the activity page's four packs
};

struct ShopRow {
  static constexpr int kGiftCount = 12;
  static constexpr int kFirstGiftProduct = 8;  // product id of gift index 1

  std::string currency_type;
  std::vector<int> crystal_num;  // crystal packs 1..5 = products 1..5
  std::vector<int> crystal_price;
  std::vector<PriceType> crystal_price_type;
  std::array<int, 3> gold_num{};
  std::array<int, 3> gold_price{};
  std::array<PriceType, 3> gold_price_type{};
  std::array<int, 3> life_num{};
  std::array<int, 3> life_price{};
  std::array<PriceType, 3> life_price_type{};
  std::vector<std::string> gift_key;  // by gift index 1..12
  std::vector<GiftPack> gifts;        // by gift index 1..12
  std::array<int, 2> ticket_price{};  // online race, festival race
  std::array<std::string, 2> ticket_price_type;
  NewbieItem newbie_item;
  RewardRecord gift_newbie;
  GiftDialog dialog;

  // The pack of a gift index 1..12; nothing for any other index.
  const GiftPack* Gift(int index) const;
  std::optional<int> GiftIndex(std::string_view key) const;
};

using ShopTable = ChannelRows<ShopRow>;

ShopTable LoadShopTable(const JsonReader& root, const std::vector<std::string>& known);

}  // namespace data
