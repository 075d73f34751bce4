/*
 * Checks that loading is refused when one value in a data table breaks a rule, and that the
 * message names the file, the key path and the rule. Each case pairs an edit with the fragments
 * expected in the message. Refusal copies the shipped directory, applies the edit to one parsed
 * file, loads the result and returns the message, which the test then searches. Each call has a
 * directory of its own, so cases cannot affect each other and nothing has to be restored. A last
 * test loads the shipped directory unedited, the baseline for all the refusals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "data/game_data.hpp"
#include "support/temp_dir.hpp"

namespace {

using nlohmann::json;

// A copy of the shipped tables with one file changed, and the loader's refusal.
std::string Refusal(const std::string& file, const std::function<void(json&)>& change) {
  testing_support::TempDir dir;
  const auto source = std::filesystem::path(KART_SOURCE_DIR) / "data";
  // Every entry is copied, whatever its extension. copy_file throws for a directory, so the data
  // directory must hold plain files only.
  for (const auto& entry : std::filesystem::directory_iterator(source))
    std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
  // A wrong file name in a case gives the parser an empty stream and throws here, outside the try
  // below, so it cannot pass as a refusal.
  json doc = json::parse(std::ifstream(dir.path() / file));
  change(doc);
  // The temporary stream is flushed and closed at the semicolon, before Load opens the file.
  std::ofstream(dir.path() / file) << doc.dump();
  try {
    data::GameData::Load(dir.path());
  } catch (const data::DataError& e) {
    return e.what();
  }
  // Returned when the edit was accepted. The word contains none of the expected fragments, so the
  // case fails and its trace shows "loaded".
  return "loaded";
}

// The key must be the end of the path in the message, because the test appends a colon to it; the
// start may be left out. The rule may be any fragment.
struct Case {
  const char* file;
  std::function<void(json&)> change;
  const char* key;
  const char* rule;
};

TEST(BrokenTables, AreRefusedNamingFileKeyAndRule) {
  // Two edits rest on arithmetic. Raising the first card_gift gold weight from 0.4 to 0.5 turns a
  // sum of 1 into 1.1. The weight 0.00051 lies between 0.0005 and 0.0006, so it is no multiple of
  // 0.0001.
  const std::vector<Case> cases = {
      {"shop.json", [](json& d) { d["exl_shop_info"].erase("android_zevo"); },
       "exl_shop_info.android_zevo", "fallback"},
      {"shop.json", [](json& d) { d["exl_shop_info"]["android_google"] = json::object(); },
       "exl_shop_info.android_google", "not a known channel"},
      {"shop.json",
       [](json& d) {
         // Assigning a braced list of numbers makes a JSON array, here with two entries where the
         // six items need one each.
         d["exl_shop_info"]["ios_zevo"]["gift_fuqi"]["item"] = {5, 0};
       },
       "exl_shop_info.ios_zevo.gift_fuqi.item", "must hold 6 entries"},
      {"shop.json",
       [](json& d) {
         // Fifteen zeros, one more than there are cars. The limit is an upper bound and not a
         // fixed length, so a shorter list would not trigger it.
         d["exl_shop_info"]["ios_zevo"]["gift_fuqi"]["car"] = json(std::vector<int>(15, 0));
       },
       "exl_shop_info.ios_zevo.gift_fuqi.car", "at most 14"},
      {"shop.json",
       [](json& d) { d["exl_shop_info"]["ios_zevo"]["gift_chaoji"]["content"].push_back("gems"); },
       "gift_chaoji.content[2]", "must be one of"},
      {"shop.json", [](json& d) { d["exl_shop_info"]["ios_zevo"]["gift_extra"] = 1; },
       "exl_shop_info.ios_zevo.gift_extra", "unknown key"},
      {"shop.json",
       [](json& d) {
         // 13 is one past the twelve packs. The other three entries are in range, so index 1 is
         // the one to be named.
         d["exl_shop_info"]["ios_zevo"]["dialog"]["gift_page"] = {1, 13, 2, 3};
       },
       "dialog.gift_page[1]", "between 1 and 12"},
      {"shop.json",
       [](json& d) { d["exl_shop_info"]["android_zevo"]["gold_price_type"][0] = "gold"; },
       "gold_price_type[0]", "money or crystal"},
      {"vip.json",
       [](json& d) {
         // Entry 0 of net_count takes four numbers and entry 2 takes two. This case and the next
         // give each of them the other's length.
         d["exl_vip_info"]["ios_zevo"]["net_count"][0] = {0, 0};
       },
       "exl_vip_info.ios_zevo.net_count[0]", "must hold 4 entries"},
      {"vip.json",
       [](json& d) {
         d["exl_vip_info"]["ios_zevo"]["net_count"][2] = {2, 2, 1, 1};
       },
       "net_count[2]", "must hold 2 entries"},
      {"vip.json",
       [](json& d) {
         // The added row has a valid length of six, so the row itself passes and the outer count
         // is what fails, with six rows instead of five.
         d["exl_vip_info"]["ios_zevo"]["item_get"].insert(
             d["exl_vip_info"]["ios_zevo"]["item_get"].begin(), json{0, 0, 0, 0, 0, 0});
       },
       "exl_vip_info.ios_zevo.item_get", "must hold 5 entries"},
      {"vip.json", [](json& d) { d["exl_vip_info"]["ios_zevo"]["vip_price"][2] = 20; },
       "vip_price[2]", "above the threshold"},
      {"vip.json", [](json& d) { d["exl_vip_info"]["ios_zevo"]["vip_exp"].push_back(1); },
       "vip_exp", "must hold 19 entries"},
      {"sign_in.json",
       [](json& d) {
         d["exl_sign_in_info"]["ios_zevo"][3] = {0, 0};
       },
       "exl_sign_in_info.ios_zevo[3]", "must hold 3 entries"},
      {"sign_in.json", [](json& d) { d["exl_sign_in_info"]["ios_zevo"].erase(0); },
       "exl_sign_in_info.ios_zevo", "must hold 15 entries"},
      {"gift_code.json", [](json& d) { d["gift_code"].erase("gift_20"); }, "gift_code.gift_20",
       "missing"},
      {"gift_code.json", [](json& d) { d["gift_code"]["gift_3"]["limit"] = 1; },
       "gift_code.gift_3.limit", "true or false"},
      {"gift_code.json",
       [](json& d) {
         // One entry for each of the five racers is needed; this list stops at four.
         d["gift_code"]["gift_9"]["role"] = {0, 1, 1, 1};
       },
       "gift_code.gift_9.role", "must hold 5 entries"},
      {"prizes.json", [](json& d) { d["card_gift"]["gold_num"][0][1] = 0.5; }, "card_gift.gold_num",
       "add up to 1, add up to 1.1"},
      {"prizes.json", [](json& d) { d["lucky_shop"]["crystal_num"][5][1] = 0.00051; },
       "lucky_shop.crystal_num[5][1]", "multiple of 0.0001"},
      {"prizes.json", [](json& d) { d["top_gift_2"]["lucky_seq_7"].push_back("car_3"); },
       "top_gift_2.lucky_seq_7[2]", "no prize word"},
      {"prizes.json", [](json& d) { d["lucky_shop"]["lucky_seq_2"].push_back("item"); },
       "lucky_shop.lucky_seq_2", "must hold 8 entries"},
      {"prizes.json", [](json& d) { d["top_gift"]["lucky_seq_13"] = {"gold"}; },
       "top_gift.lucky_seq_13", "unknown key"},
      {"prizes.json", [](json& d) { d["card_gift"]["card_seq_3"][0] = "shape"; },
       "card_gift.card_seq_3[0]", "gold, crystal or item"},
      {"prize_wheel.json",
       [](json& d) { d["net_slot_gift_info"]["channels"]["ios_zevo"]["slot1"]["gifts"].erase(7); },
       "net_slot_gift_info.channels.ios_zevo.slot1.gifts", "must hold 8 entries"},
      {"prize_wheel.json",
       [](json& d) { d["net_slot_gift_info"]["channels"]["ios_zevo"]["slot3"]["gifts"][2][1] = 0; },
       "slot3.gifts[2][1]", "between 1 and 6"},
      {"symbols.json", [](json& d) { d["gift_symbol_data"]["car"].erase(13); },
       "gift_symbol_data.car", "must hold 14 entries"},
      {"tips.json", [](json& d) { d["tips_symbol"].erase(16); }, "tips_symbol",
       "must hold 17 entries"},
      {"tasks.json",
       [](json& d) {
         // 300 gold and 2 crystals are each fine alone; the rule refuses a reward that sets the
         // two together.
         d["exl_task_data"]["task_4"]["reward"] = {300, 2};
       },
       "exl_task_data.task_4.reward", "not both"},
      {"tasks.json", [](json& d) { d["exl_task_data"]["task_num"] = 11; }, "exl_task_data.task_num",
       "must be 10"},
      {"tasks.json", [](json& d) { d["exl_task_data"]["task_size"] = 4; },
       "exl_task_data.task_size", "must be 3"},
      {"tasks.json", [](json& d) { d["exl_task_data"]["task_11"] = d["exl_task_data"]["task_1"]; },
       "exl_task_data.task_11", "unknown key"},
      {"achievements.json", [](json& d) { d["exl_achive_data"]["achive_size"] = 18; },
       "exl_achive_data.achive_size", "must be 19"},
      {"titles.json", [](json& d) { d["racer_title_data"]["size"] = 7; }, "racer_title_data.size",
       "must be 6"},
      {"vip.json", [](json& d) { d["exl_vip_info"].erase("android_xiaomi"); },
       "exl_vip_info.android_xiaomi", "holds rows for android_zevo, ios_zevo and android_xiaomi"},
      {"sign_in.json", [](json& d) { d["exl_sign_in_info"].erase("ios_zevo"); },
       "exl_sign_in_info.ios_zevo", "holds rows for android_zevo, ios_zevo and android_xiaomi"},
      {"prize_wheel.json", [](json& d) { d["net_slot_gift_info"]["channels"].erase("ios_zevo"); },
       "net_slot_gift_info.channels.ios_zevo", "missing"},
      {"shop.json", [](json& d) { d["exl_shop_info"]["android_xiaomi"].erase("gift_kivra"); },
       "exl_shop_info.android_xiaomi.gift_kivra", "missing"},
      {"achievements.json",
       [](json& d) { d["exl_achive_data"]["achive_5"]["achive_info"] = "achive_other_info"; },
       "exl_achive_data.achive_5.achive_info", "must be achive_saiche_2_info"},
      {"titles.json",
       [](json& d) { d["racer_title_data"]["lv6"]["title_content"][6]["property"]["hp"] = -0.705; },
       "lv6.title_content[6].property.hp", "whole percent"},
      {"titles.json",
       [](json& d) { d["racer_title_data"]["lv2"]["title_content"][0]["property"]["acc"] = 0.1; },
       "lv2.title_content[0].property", "one or two properties"},
      {"titles.json", [](json& d) { d["racer_title_data"]["lv3"]["star_need"] = 20; },
       "lv3.star_need", "above the star_need"},
  };
  for (const Case& c : cases) {
    const std::string message = Refusal(c.file, c.change);
    // The trace carries the loader's own words, since the searches below would otherwise report
    // nothing but a position.
    SCOPED_TRACE(message);
    EXPECT_NE(message.find(c.file), std::string::npos);
    // The colon pins the end of the path: "card_gift.gold_num:" does not match a message about
    // "card_gift.gold_num[0][1]:", so the error has to be reported at the right depth.
    EXPECT_NE(message.find(std::string(c.key) + ":"), std::string::npos);
    EXPECT_NE(message.find(c.rule), std::string::npos);
  }
}

TEST(BrokenTables, ShippedTablesLoad) {
  const auto dir = std::filesystem::path(KART_SOURCE_DIR) / "data";
  // Fails on any exception type, not just DataError, and reads the source directory itself and not
  // a copy.
  EXPECT_NO_THROW(data::GameData::Load(dir));
}

}  // namespace
