#pragma once
// exl_vip_info: per channel, the VIP points of each product, the thresholds of VIP
// levels 1-5 and what each level gives.

#include <array>
#include <string>
#include <vector>

#include "data/channel_rows.hpp"
#include "data/json_reader.hpp"
#include "data/reward_record.hpp"

namespace data {

struct VipLevelRow {
  int gold_add_percent = 0;                // extra race gold, whole percent of it
  int card = 1;                            // cards turned on the card-flip page
  int max_life = 0;                        // energy cap
  int daily_gift_add = 0;                  // the sign-in gift is multiplied by 1 + this
  std::array<int, kItemCount> item_get{};  // granted once on reaching the level; none at 0
  int net_online = 0;                      // extra online-race tickets per day
  int net_festival = 0;                    // extra festival-race tickets per day
};

struct VipRow {
  static constexpr int kMaxLevel = 5;
  static constexpr int kProductCount = 19;

  int vip_max_level = kMaxLevel;
  std::vector<int> vip_exp;  // by product id 1..19
  std::array<int, kMaxLevel> vip_price{};
  std::array<VipLevelRow, kMaxLevel + 1> levels{};
  int base_online_tickets = 0;  // the daily tickets before VIP extras
  int base_festival_tickets = 0;

  // VIP points one purchase of the product adds; 0 for a product without an entry.
  int Exp(int product) const;
  // The highest level whose threshold the points reach, 0 below the first.
  int VipLevel(int points) const;
  // The row of a VIP level; levels outside 0..5 read the nearest one.
  const VipLevelRow& Level(int vip) const;
  // The record a level-up grants for reaching one level: its items and nothing else.
  RewardRecord LevelUpRecord(int level) const;
  int SignInMultiplier(int vip) const { return 1 + Level(vip).daily_gift_add; }
  // The extra gold the result page pays on top of the race gold.
  int ExtraRaceGold(int vip, int race_gold) const;
};

using VipTable = ChannelRows<VipRow>;

VipTable LoadVipTable(const JsonReader& root, const std::vector<std::string>& known);

}  // namespace data
