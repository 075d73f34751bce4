// A broken data file stops start-up with a message naming the file, the key and the rule.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "data/game_data.hpp"
#include "support/temp_dir.hpp"

namespace {

using nlohmann::json;

// One way to spoil a data file: breaker edits the parsed file in place, and the refusal must then
// contain key and rule. Both are matched as parts of the message, so a short key such as
// "level_1_2.m_maxRound" also finds the full path with its table in front.
struct Case {
  const char* name;
  const char* file;
  std::function<void(json&)> breaker;
  const char* key;   // the key path the message must name
  const char* rule;  // and the rule
};

// Gives each test its own copy of the data files to damage. GoogleTest builds a new fixture object
// for each test, so one test's damage does not reach another, and the files in the source tree are
// only read.
class BrokenData : public ::testing::Test {
 protected:
  // Takes the .json files directly inside data and leaves subfolders out. The load then finds a
  // full set in which a test spoils one file, so a refusal points to that file and not to an
  // absent neighbour.
  BrokenData() {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KART_SOURCE_DIR) / "data"))
      if (entry.path().extension() == ".json")
        std::filesystem::copy_file(entry.path(), dir_.path() / entry.path().filename());
  }

  json Read(const std::string& file) const {
    std::ifstream in(dir_.path() / file);
    return json::parse(in);
  }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is written out before the next LoadError opens the file.
  void Write(const std::string& file, const json& value) const {
    std::ofstream(dir_.path() / file) << value.dump(1);
  }
  // For text that is not JSON, which Write cannot produce because it dumps a parsed value.
  void WriteText(const std::string& file, const std::string& text) const {
    std::ofstream(dir_.path() / file) << text;
  }

  // The message of the refused load; "" when the tables loaded.
  std::string LoadError() const {
    // Only DataError counts as a refusal. Another exception leaves this method and fails the test,
    // so a raw parser or file error cannot pass for a proper message.
    try {
      (void)data::GameData::Load(dir_.path());
    } catch (const data::DataError& e) {
      return e.what();
    }
    return "";
  }

  testing_support::TempDir dir_;
};

// On a non-const json, operator[] adds a null entry for a key that is absent. The cases that
// assign to level_7_1 or level_1_02 need this to create a row; elsewhere a mistyped level key
// would also add a row instead of failing here.
json& Row(json& levels, const char* key) {
  return levels["exl_level_data"][key];
}
json& Info(json& levels) {
  return levels["exl_level_data_info"];
}
// The index counts from 0, as the paths in the messages do: Car(j, 6) is reported as small[6]. The
// array holds 14 rows, so 13 is the last.
json& Car(json& cars, std::size_t index) {
  return cars["exl_car_data"]["small"][index];
}

const std::vector<Case>& Cases() {
  // Built on the first call and kept for the program's run, so the returned reference stays valid.
  // A new case should break one rule only: a second fault met earlier in the load could hide the
  // expected text. Where fields depend on each other, the breaker changes them together.
  static const std::vector<Case> cases = {
      {"level row missing", "levels.json", [](json& j) { j["exl_level_data"].erase("level_3_4"); },
       "exl_level_data.level_3_4", "missing"},
      {"level key the game never builds", "levels.json",
       [](json& j) { Row(j, "level_7_1") = Row(j, "level_1_2"); }, "exl_level_data.level_7_1",
       "not a level key the game builds"},
      {"key with a second spelling", "levels.json",
       [](json& j) { Row(j, "level_1_02") = Row(j, "level_1_2"); }, "exl_level_data.level_1_02",
       "not a level key the game builds"},
      {"race mode 5", "levels.json", [](json& j) { Row(j, "level_1_2")["m_Mode"] = 5; },
       "exl_level_data.level_1_2.m_Mode", "must be between 1 and 4, is 5"},
      {"0 laps outside an elimination race", "levels.json",
       [](json& j) { Row(j, "level_1_2")["m_maxRound"] = 0; }, "level_1_2.m_maxRound",
       "0 laps end a race only in an elimination race"},
      {"city 0", "levels.json", [](json& j) { Row(j, "level_2_3")["m_city"] = 0; },
       "level_2_3.m_city", "must be between 1 and 5, is 0"},
      {"start layout 4", "levels.json", [](json& j) { Row(j, "level_2_3")["m_startpoint_id"] = 4; },
       "level_2_3.m_startpoint_id", "must be between 1 and 3"},
      {"eight AI cars", "levels.json", [](json& j) { Row(j, "level_4_1")["m_aiCount"] = 8; },
       "level_4_1.m_aiCount", "must be between 0 and 7"},
      {"six AI slots", "levels.json", [](json& j) { Row(j, "level_4_1")["m_aiRoleList"].erase(6); },
       "level_4_1.m_aiRoleList", "must hold 7 entries, holds 6"},
      {"unknown racer in a slot", "levels.json",
       [](json& j) { Row(j, "level_4_1")["m_aiRoleList"][3] = 6; }, "level_4_1.m_aiRoleList[3]",
       "must be between 1 and 5"},
      {"AI profile 10", "levels.json", [](json& j) { Row(j, "level_5_2")["m_aiDif"][2] = 10; },
       "level_5_2.m_aiDif[2]", "must be between 0 and 9"},
      {"three AI levels", "levels.json",
       [](json& j) {
         // An entry may be one level or a list of four, so a list is a legal type here and the
         // refusal must come from its length.
         Row(j, "level_300_1")["m_aiLevel"][0] = json::array({1, 2, 3});
       },
       "level_300_1.m_aiLevel[0]", "must hold 4 entries, holds 3"},
      {"AI level as text", "levels.json",
       [](json& j) { Row(j, "level_1_3")["m_aiLevel"][1] = "x"; }, "level_1_3.m_aiLevel[1]",
       "must be a level 1-10 or a list of four levels"},
      {"pendant 7 on an AI car", "levels.json",
       [](json& j) { Row(j, "level_6_3")["m_aiPower"][0] = 7; }, "level_6_3.m_aiPower[0]",
       "must be between 0 and 6"},
      {"item chance off the tenths", "levels.json",
       [](json& j) { Row(j, "level_1_1")["m_aiDifLevel"][0] = 0.25; }, "level_1_1.m_aiDifLevel[0]",
       "must be whole tenths"},
      {"star field disagreeing with target", "levels.json",
       [](json& j) { Row(j, "level_1_1")["target"][5] = 111; }, "level_1_1.star_all_time",
       "must equal entry 6 of target (111)"},
      {"four targets", "levels.json",
       [](json& j) {
         // Entry 4 of target and star_lap_time get the same 50, since a star field that differs
         // from its target is refused by another rule. What remains broken is the count, four
         // non-zero targets in place of three.
         Row(j, "level_0_0")["target"][3] = 50;
         Row(j, "level_0_0")["star_lap_time"] = 50;
       },
       "level_0_0.target", "must hold exactly three non-zero targets, holds 4"},
      {"item target without its item", "levels.json",
       [](json& j) {
         // One target is cleared and another set, each with its star field, so the row still has
         // three targets and the fields still agree.
         json& row = Row(j, "level_0_0");
         row["target"][2] = 0;
         row["star_no_3"] = 0;
         // Sets an item target of 2 in entry 8 but leaves star_item_id_1 alone; the refusal is
         // about that id.
         row["target"][7] = 2;
         row["star_item_1"] = 2;
       },
       "level_0_0.star_item_id_1", "must name an item 1-6 while its target is set"},
      {"online names on a map row", "levels.json",
       [](json& j) { Row(j, "level_1_1")["m_playernames"] = json::array(); },
       "level_1_1.m_playernames", "only the online row level_300_1 carries it"},
      {"dialogue flag without dialogue", "levels.json",
       [](json& j) { Row(j, "level_1_2")["story_talk"] = true; }, "level_1_2.story_talk",
       "story.json holds no dialogue for the level"},
      {"dialogue for a level without the flag", "story.json",
       [](json& j) { j["exl_story_data"]["level_1_2"] = j["exl_story_data"]["level_1_1"]; },
       "exl_story_data.level_1_2", "its level row's story_talk is false"},
      {"dialogue for no level", "story.json",
       [](json& j) { j["exl_story_data"]["level_9_9"] = json::array(); },
       "exl_story_data.level_9_9", "not a level key of exl_level_data"},
      {"unknown portrait", "story.json",
       [](json& j) { j["exl_story_data"]["level_2_2"][1]["role_id"] = "duihua_9"; },
       "exl_story_data.level_2_2[1].role_id", "must be a portrait duihua_1 to duihua_8"},
      {"seven maps", "levels.json", [](json& j) { Info(j)["level_normal_num"] = 7; },
       "exl_level_data_info.level_normal_num", "must be 6"},
      {"map with a level more", "levels.json", [](json& j) { Info(j)["level_1"] = 6; },
       "exl_level_data_info.level_1", "must be 5"},
      {"cup with a round less", "levels.json", [](json& j) { Info(j)["level_104"] = 2; },
       "exl_level_data_info.level_104", "must be 3"},
      {"level row with a field of no table", "levels.json",
       [](json& j) { Row(j, "level_2_5")["m_aiSpeed"] = 1; }, "exl_level_data.level_2_5.m_aiSpeed",
       "unknown key"},
      {"level row without its laps", "levels.json",
       [](json& j) { Row(j, "level_6_9").erase("m_maxRound"); },
       "exl_level_data.level_6_9.m_maxRound", "missing"},
      {"career shape with an unknown field", "levels.json", [](json& j) { Info(j)["level_7"] = 4; },
       "exl_level_data_info.level_7", "unknown key"},
      {"festival icon missing", "levels.json",
       [](json& j) { Info(j)["net_fest_map_icon"].erase("ficon3"); },
       "exl_level_data_info.net_fest_map_icon.ficon3", "missing"},
      {"arena 6", "levels.json", [](json& j) { Info(j)["net_map_id"]["map6"] = 5; },
       "exl_level_data_info.net_map_id.map6", "unknown key"},
      {"cup prize of no sequence", "levels.json",
       [](json& j) { Info(j)["level_cup_giftid"][2][0] = 13; },
       "exl_level_data_info.level_cup_giftid[2][0]",
       "must name a prize sequence lucky_seq_<id> of top_gift"},
      {"map prize from the cup table", "levels.json",
       [](json& j) { Info(j)["level_mainlevel_gifetid"][0][0] = 1; },
       "exl_level_data_info.level_mainlevel_gifetid[0][0]",
       "must name a prize sequence lucky_seq_<id> of top_gift_2"},
      {"a third table in the level file", "levels.json",
       [](json& j) { j["exl_level_extra"] = json::object(); }, "exl_level_extra", "unknown key"},
      {"dialogue line with a voice", "story.json",
       [](json& j) { j["exl_story_data"]["level_4_1"][0]["voice"] = 3; },
       "exl_story_data.level_4_1[0].voice", "unknown key"},
      {"car row with a field of no table", "cars.json", [](json& j) { Car(j, 6)["speed"] = 3; },
       "exl_car_data.small[6].speed", "unknown key"},
      {"car offering a pack the shop lacks", "cars.json",
       [](json& j) { Car(j, 4)["gift_pack"] = "gift_yueyeche"; }, "exl_car_data.small[4].gift_pack",
       "must name a gift pack of exl_shop_info"},
      {"racer offering a pack the shop lacks", "roles.json",
       [](json& j) { j["exl_role_data"]["tul"]["gift_pack"] = "gift_tulvan"; },
       "exl_role_data.tul.gift_pack", "must name a gift pack of exl_shop_info"},
      {"racer row with a field of no table", "roles.json",
       [](json& j) { j["exl_role_data"]["mab"]["skill"] = 0; }, "exl_role_data.mab.skill",
       "unknown key"},
      {"item row with a field of no table", "items.json",
       [](json& j) { j["exl_item_info"]["nos"]["duration"] = 3; }, "exl_item_info.nos.duration",
       "unknown key"},
      {"pendant without its price", "powers.json",
       [](json& j) { j["exl_power_info"]["cheti_2"].erase("price_gold"); },
       "exl_power_info.cheti_2.price_gold", "missing"},
      {"eleventh profile", "ai.json",
       [](json& j) { j["exl_ai_info"]["ai_10"] = j["exl_ai_info"]["ai_1"]; }, "exl_ai_info.ai_10",
       "unknown key"},
      {"arena icons disagreeing", "levels.json",
       [](json& j) { Info(j)["net_map_icon"]["map3"] = "net_tu4"; },
       "exl_level_data_info.net_map_icon.map3", "must equal the icon of index 3"},
      {"cup prizes shaped unlike the cups", "levels.json",
       [](json& j) {
         // The path counts from 0 and the rule text from 1, so level_cup_giftid[1] is held against
         // entry 2 of level_cup. The new array is wrong by its length.
         Info(j)["level_cup_giftid"][1] = json::array({2, 3});
       },
       "exl_level_data_info.level_cup_giftid[1]", "as many entries as entry 2 of level_cup"},
      {"arena to city 6", "levels.json", [](json& j) { Info(j)["net_map_id"]["map5"] = 6; },
       "exl_level_data_info.net_map_id.map5", "must be between 1 and 5"},
      {"thirteen cars", "cars.json", [](json& j) { j["exl_car_data"]["small"].erase(13); },
       "exl_car_data.small", "must hold 14 entries, holds 13"},
      {"physics parameter missing", "cars.json", [](json& j) { Car(j, 0).erase("TIRE_MU"); },
       "exl_car_data.small[0].TIRE_MU", "missing"},
      {"nine handling levels", "cars.json", [](json& j) { Car(j, 2)["ctrl"].erase(9); },
       "exl_car_data.small[2].ctrl", "must hold 10 entries, holds 9"},
      {"free upgrade step", "cars.json",
       [](json& j) {
         // Both prices go to 0 because either one alone is enough for a step. Index 3 is named
         // level 4 in the message.
         Car(j, 0)["m_upgradeGoldHp"][3] = 0;
         Car(j, 0)["m_upgradeDiaHp"][3] = 0;
       },
       "exl_car_data.small[0].m_upgradeGoldHp[3]", "level 4 needs a gold or a crystal price"},
      {"paint 6 by default", "cars.json", [](json& j) { Car(j, 4)["default_color"] = 6; },
       "exl_car_data.small[4].default_color", "must be between 1 and 5"},
      {"car count", "cars.json", [](json& j) { j["exl_car_data_info"]["size"] = 13; },
       "exl_car_data_info.size", "must be 14"},
      {"racer missing", "roles.json", [](json& j) { j["exl_role_data"].erase("mab"); },
       "exl_role_data.mab", "missing"},
      {"racer id of another key", "roles.json",
       [](json& j) { j["exl_role_data"]["kvr"]["id"] = 3; }, "exl_role_data.kvr.id",
       "role id 3 belongs to the key qsl"},
      {"racer driving an unknown class", "roles.json",
       [](json& j) { j["exl_role_data"]["tul"]["car_size"] = "big"; }, "exl_role_data.tul.car_size",
       "must name a car class of exl_car_data"},
      {"eleven transform times", "roles.json",
       [](json& j) { j["exl_role_data"]["dov"]["trans_time"].push_back(15); },
       "exl_role_data.dov.trans_time", "must hold 10 entries, holds 11"},
      {"racer level 11", "roles.json", [](json& j) { j["role_data"]["max_level"] = 11; },
       "role_data.max_level", "must be 10"},
      {"two items with one id", "items.json",
       [](json& j) { j["exl_item_info"]["tuoluo"]["id"] = 1; }, "exl_item_info",
       "item id 1 is taken twice"},
      {"spinning top under another key", "items.json",
       [](json& j) {
         // Copied before the erase, as afterwards the source row would be gone. Moving the row
         // rather than duplicating it keeps its item id from being taken twice, so the absent
         // tuoluo key is what gets reported.
         j["exl_item_info"]["yoyo"] = j["exl_item_info"]["tuoluo"];
         j["exl_item_info"].erase("tuoluo");
       },
       "exl_item_info.tuoluo", "missing"},
      {"unknown pendant effect", "powers.json",
       [](json& j) { j["exl_power_info"]["dianjin"]["property"] = json::array({"speed"}); },
       "exl_power_info.dianjin.property[0]", "must name an effect field"},
      {"pendant id 7", "powers.json", [](json& j) { j["exl_power_info"]["daodan"]["id"] = 7; },
       "exl_power_info.daodan.id", "must be between 1 and 6"},
      {"weights adding up to 1.1", "ai.json",
       [](json& j) {
         // Each weight is a whole tenth, so only the sum fails: 3 + 3 + 1 + 1 + 1 + 2 = 11 tenths.
         j["exl_ai_info"]["ai_4"] = json::array({0.3, 0.3, 0.1, 0.1, 0.1, 0.2});
       },
       "exl_ai_info.ai_4", "must add up to 1 (or all be 0), add up to 11 tenths"},
      {"weight off the tenths", "ai.json",
       [](json& j) {
         // The sum is right, 0.15 + 0.25 + 0.4 + 0.1 + 0.1 = 1, so the tenths rule is the one
         // broken. Two weights are off, and the message names the first, at index 0.
         j["exl_ai_info"]["ai_2"] = json::array({0.15, 0.25, 0.4, 0.1, 0.1, 0});
       },
       "exl_ai_info.ai_2[0]", "must be whole tenths"},
      {"profile missing", "ai.json", [](json& j) { j["exl_ai_info"].erase("ai_9"); },
       "exl_ai_info.ai_9", "missing"},
  };
  return cases;
}

// The baseline for the cases below: were the undamaged copies refused, the refusal of a broken one
// would prove nothing about its rule.
TEST_F(BrokenData, TheShippedFilesLoad) {
  EXPECT_EQ(LoadError(), "");
}

// Runs each case as break, load, restore on the same folder. The EXPECT checks do not stop the
// loop, so one run lists the failing cases together, each under its name from SCOPED_TRACE.
TEST_F(BrokenData, EachBrokenRuleIsRefusedWithFileKeyAndRule) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const json original = Read(c.file);
    json broken = original;
    c.breaker(broken);
    Write(c.file, broken);
    const std::string message = LoadError();
    // Restored before the next case, which must meet its own fault alone: a levels.json left
    // broken could be reported in place of a later fault in cars.json. The file comes back with
    // equal values though not the same layout, as it is dumped anew.
    Write(c.file, original);
    EXPECT_NE(message.find((dir_.path() / c.file).string() + ": "), std::string::npos) << message;
    EXPECT_NE(message.find(c.key), std::string::npos) << message;
    EXPECT_NE(message.find(c.rule), std::string::npos) << message;
  }
}

TEST_F(BrokenData, UnreadableAndMalformedFiles) {
  // The array and the object are left open, so the parser runs out of text; the refusal must still
  // come as a DataError, as LoadError catches nothing else.
  WriteText("levels.json", "{\"exl_level_data\": [");
  std::string message = LoadError();
  EXPECT_NE(message.find("levels.json: not valid JSON"), std::string::npos) << message;

  // Removes the malformed file too, so the error turns from bad syntax to a file that cannot be
  // read. With two files gone, the message must name levels.json.
  std::filesystem::remove(dir_.path() / "levels.json");
  std::filesystem::remove(dir_.path() / "powers.json");
  message = LoadError();
  EXPECT_NE(message.find("levels.json: cannot be read"), std::string::npos) << message;
}

}  // namespace
