// The values the tables must hold exactly as the game was designed.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/log.hpp"
#include "support/game_fixture.hpp"

namespace {

using testing_support::Tables;

// Widens each element to double, so integer lists such as target and floating lists such as
// m_aiDifTime can go through the same ExpectNear. T and N are deduced from the argument, so a
// caller names neither.
template <typename T, std::size_t N>
std::vector<double> ToVector(const std::array<T, N>& a) {
  return std::vector<double>(a.begin(), a.end());
}

// Builds an evenly spaced list of ten entries, starting with first itself. Steps(20, -2) runs 20,
// 18, ... 2, and Steps(0, 0) is ten zeros. Ten is fixed here, so a list of another length fails
// the size check in ExpectNear.
std::vector<double> Steps(double first, double step) {
  std::vector<double> out;
  // Multiplying the step by i, instead of adding it to a running total, keeps rounding errors from
  // piling up towards the tenth entry.
  for (int i = 0; i < 10; ++i)
    out.push_back(first + step * i);
  return out;
}

// Compares two lists entry by entry within a small tolerance, because sums such as 0.23 + 0.01 * i
// need not equal the stored decimal bit for bit.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  // A size mismatch has to leave before the loop, which indexes expected by the length of actual.
  // ASSERT returns from this helper only, so the calling test carries on with its next check.
  ASSERT_EQ(actual.size(), expected.size());
  // Entries are reported from 1, so "entry 3" in a failure means index 2.
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9) << "entry " << i + 1;
}

// Reaches the tutorial by its number pair and the first level by its string key, so both forms of
// Find are exercised. The two null checks must come first because everything below dereferences
// the rows.
TEST(GivenLevelRows, TutorialAndFirstLevel) {
  const auto& levels = Tables().exl_level_data;
  const data::LevelRow* tutorial = levels.Find(0, 0);
  const data::LevelRow* first = levels.Find("level_1_1");
  ASSERT_NE(tutorial, nullptr);
  ASSERT_NE(first, nullptr);

  EXPECT_EQ(tutorial->m_Mode, 1);
  EXPECT_EQ(tutorial->m_city, 4);
  EXPECT_EQ(tutorial->m_startpoint_id, 1);
  EXPECT_EQ(tutorial->m_name_map_lv, "name_level_0_0");
  EXPECT_EQ(tutorial->story_title, "");
  EXPECT_FALSE(tutorial->story_talk);
  EXPECT_EQ(tutorial->m_aiCount, 5);
  // The outer parentheses keep the preprocessor from splitting the macro argument at the commas
  // inside the template and the braces. All seven slots are compared even though m_aiCount is 5,
  // so the slots beyond the count are pinned too.
  EXPECT_EQ(tutorial->m_aiRoleList, (std::array<int, 7>{2, 4, 3, 3, 2, 1, 3}));
  EXPECT_EQ(tutorial->m_aiDifLevel, (std::array<int, 7>{5, 5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(tutorial->m_aiDif, (std::array<int, 7>{0, 0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(tutorial->m_pointPerStar, 80);
  for (int carried : {tutorial->m_eventType, tutorial->m_raceTypeE, tutorial->m_raceNumE,
                      tutorial->m_raceTypeC, tutorial->m_raceNumC})
    EXPECT_EQ(carried, 0);
  EXPECT_EQ(tutorial->story_title_voice, 0);
  EXPECT_EQ(tutorial->m_unlockCount, 0);
  EXPECT_EQ(tutorial->m_aiTypeList, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
  // Every element of m_aiLevel must hold four ones. The loop covers however many elements the
  // array has, without a separate check of its length.
  for (const data::AiLevels& l : tutorial->m_aiLevel)
    EXPECT_EQ(l, (data::AiLevels{1, 1, 1, 1}));
  // Empty braces value-initialise the array, so this expects seven zeros.
  EXPECT_EQ(tutorial->m_aiPower, (std::array<int, 7>{}));
  ExpectNear(ToVector(tutorial->m_aiDifTime), {11, 12, 12, 11, 10, 9, 8});
  EXPECT_EQ(tutorial->m_aiAttackSelf, 1);
  EXPECT_EQ(tutorial->m_maxRound, 1);
  // One check covers three ids: as long as none is negative, the sum is 0 only when each of them
  // is 0.
  EXPECT_EQ(tutorial->star_item_id_1 + tutorial->star_item_id_2 + tutorial->star_item_n_id, 0);
  // The whole list is compared, so the zeros behind 3, 2, 1 count as data and a stray target
  // further back would fail.
  ExpectNear(ToVector(tutorial->target), {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

  EXPECT_EQ(first->m_eventType, 0);
  EXPECT_EQ(first->m_raceTypeC, 0);
  EXPECT_EQ(first->m_raceNumC, 0);
  EXPECT_EQ(first->m_Mode, 1);
  EXPECT_EQ(first->m_startpoint_id, 1);
  EXPECT_EQ(first->m_name_map_lv, "name_level_1_1");
  EXPECT_EQ(first->m_aiCount, 5);
  EXPECT_EQ(first->m_aiDif, (std::array<int, 7>{0, 0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(first->m_pointPerStar, 80);
  EXPECT_EQ(first->m_raceTypeE, 1);
  EXPECT_EQ(first->m_raceNumE, 1);
  EXPECT_EQ(first->m_city, 5);
  EXPECT_EQ(first->story_title, "story_01");
  EXPECT_TRUE(first->story_talk);
  EXPECT_EQ(first->story_title_voice, 1);
  EXPECT_EQ(first->m_unlockCount, 0);
  EXPECT_EQ(first->m_aiRoleList, (std::array<int, 7>{4, 1, 3, 3, 2, 4, 2}));
  EXPECT_EQ(first->m_aiTypeList, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
  for (const data::AiLevels& l : first->m_aiLevel)
    EXPECT_EQ(l, (data::AiLevels{1, 1, 1, 1}));
  EXPECT_EQ(first->m_aiPower, (std::array<int, 7>{}));
  EXPECT_EQ(first->m_aiDifLevel, (std::array<int, 7>{2, 2, 2, 5, 5, 5, 5}));
  ExpectNear(ToVector(first->m_aiDifTime), {11, 12, 12, 11, 10, 9, 8});
  EXPECT_EQ(first->m_aiAttackSelf, 1);
  EXPECT_EQ(first->m_maxRound, 1);
  // Target is called with selected numbers instead of comparing the whole array. Entry 6 and
  // star_all_time must both be 110, while entry 3 and the far entry 19 must both read as 0.
  EXPECT_EQ(first->Target(1), 6);
  EXPECT_EQ(first->Target(2), 5);
  EXPECT_EQ(first->Target(6), 110);
  EXPECT_EQ(first->star_all_time, 110);
  EXPECT_EQ(first->Target(3), 0);
  EXPECT_EQ(first->Target(19), 0);
  EXPECT_EQ(first->star_item_id_1 + first->star_item_id_2 + first->star_item_n_id, 0);
}

TEST(GivenLevelInfo, CareerShape) {
  const data::LevelInfo& info = Tables().exl_level_data_info;
  EXPECT_EQ(info.level_normal_num, 6);
  EXPECT_EQ(info.level_cup_num, 6);
  // Map numbers start at 1 and this array at 0, hence counts[m - 1]: map 1 expects 5 levels and
  // map 6 expects counts[5], which is 18.
  const std::array<int, 6> counts = {5, 7, 10, 10, 10, 18};
  for (int m = 1; m <= 6; ++m)
    EXPECT_EQ(info.LevelCount(m), counts[m - 1]) << "map " << m;
  for (int c = 100; c <= 105; ++c)
    EXPECT_EQ(info.LevelCount(c), 3) << "cup " << c;
  // LevelCount has no answer for 200 and gives 0, even though the separate field level_200 holds
  // 7. Code that needs that 7 has to read the field.
  EXPECT_EQ(info.LevelCount(200), 0);
  EXPECT_EQ(info.level_daily_battle_num, 7);
  EXPECT_EQ(info.level_200, 7);
  EXPECT_EQ(info.level_big_num, 10);
  EXPECT_EQ(info.level_order, (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(info.level_unlock_price, (std::vector<int>{0, 5, 20, 40, 60, 80, 100, 120, 150}));
  // This list and level_cup_giftid are paired by row: cup 103 sits in row 3, and row 3 of the gift
  // list holds 4. Reordering one without the other would change which prize a cup gives.
  EXPECT_EQ(info.level_cup, (data::NestedInts{{100}, {101}, {102}, {103}, {104}, {105}}));
  EXPECT_EQ(info.level_cup_giftid, (data::NestedInts{{1}, {2}, {3}, {4}, {5}, {6}}));
  for (std::size_t m = 0; m < 6; ++m) {
    EXPECT_EQ(info.level_cup_name[m],
              (std::vector<std::string>{"cup_name_" + std::to_string(m + 1)}));
    // The cast is needed because m is a std::size_t, and narrowing it to int inside braces does
    // not compile. Row 0 holds map 1, row 5 holds map 6.
    EXPECT_EQ(info.level_mainlevel[m], (std::vector<int>{static_cast<int>(m) + 1}));
  }
  EXPECT_EQ(info.level_name, (std::vector<std::string>{"map_name_1", "map_cup_1", "map_name_1",
                                                       "map_name_1", "map_name_1", "map_name_1",
                                                       "map_name_1", "map_name_1", "map_name_1"}));
  EXPECT_EQ(info.level_icon, (std::vector<std::array<std::string, 2>>{{"map_zu7", "map_zu8"},
                                                                      {"map_zu9", "map_zu10"},
                                                                      {"map_zu11", "map_zu12"},
                                                                      {"map_zu13", "map_zu14"},
                                                                      {"map_zu2", "map_zu3"},
                                                                      {"map_zu1", "map_zu4"}}));
  // Each city's icon is stored under two keys: for city 3 both "3" and "map3" lead to "net_tu3".
  // The id is looked up under the "map" form. A missing key makes at() throw, which fails the
  // test.
  for (int city = 1; city <= 5; ++city) {
    const std::string icon = "net_tu" + std::to_string(city);
    EXPECT_EQ(info.net_map_icon.at(std::to_string(city)), icon);
    EXPECT_EQ(info.net_map_icon.at("map" + std::to_string(city)), icon);
    EXPECT_EQ(info.net_map_id.at("map" + std::to_string(city)), city);
  }
  // Five cities with two keys each make ten entries, so together with the lookups above this
  // proves that the map holds no further key.
  EXPECT_EQ(info.net_map_icon.size(), 10u);
  // The expected map must name std::less<> as well, since maps with different comparators are
  // different types and have no operator== between them.
  EXPECT_EQ(info.net_fest_map_icon,
            (std::map<std::string, std::string, std::less<>>{{"ficon1", "net_tu_xianshi"},
                                                             {"ficon2", "net_tu_shumiao"},
                                                             {"ficon3", "net_tu_qingren"},
                                                             {"ficon4", "net_tu_hongbao"},
                                                             {"ficon5", "net_tu_tangyuan"}}));
  // Map prizes continue the numbering of the cup prizes: cups use gift ids 1 to 6, maps 7 to 12.
  EXPECT_EQ(info.level_mainlevel_gifetid, (data::NestedInts{{7}, {8}, {9}, {10}, {11}, {12}}));
  EXPECT_EQ(info.level_name.size(), 9u);
  EXPECT_EQ(info.level_name[1], "map_cup_1");
  EXPECT_EQ(info.level_icon[4], (std::array<std::string, 2>{"map_zu2", "map_zu3"}));
  EXPECT_EQ(info.level_icon[5], (std::array<std::string, 2>{"map_zu1", "map_zu4"}));
  EXPECT_EQ(info.net_map_icon.at("3"), "net_tu3");
  EXPECT_EQ(info.net_map_icon.at("map5"), "net_tu5");
  EXPECT_EQ(info.net_fest_map_icon.at("ficon4"), "net_tu_hongbao");
  EXPECT_EQ(info.net_map_id.at("map2"), 2);
  // Parentheses select the count-and-value constructor, giving five copies of the same path.
  EXPECT_EQ(info.cubemap, std::vector<std::string>(5, "scene/cubemap/cubemap_1.dds"));
}

// Checks both forms of GetCiftID: the member call, which takes just a level, and the static one,
// which is handed the two lists to match. A miss is signalled twice, by a result of 0 and by a log
// message.
TEST(GivenLevelInfo, GetCiftIdFindsCupAndMapPrizes) {
  const data::LevelInfo& info = Tables().exl_level_data_info;
  core::Log log;
  // 103 is in row 3 of level_cup, so the result is row 3 of level_cup_giftid, which is 4. In the
  // same way 100 is in row 0 and gives 1.
  EXPECT_EQ(info.GetCiftID(103, log), 4);
  EXPECT_EQ(info.GetCiftID(100, log), 1);
  // This must stay ahead of the lookup of 7 below, because that one writes the message into the
  // same log.
  EXPECT_FALSE(log.Contains("no cup gift"));
  // With the map lists passed in, map 3 is found in row 2 of level_mainlevel and gives row 2 of
  // level_mainlevel_gifetid: 9, that is 6 + 3.
  for (int m = 1; m <= 6; ++m)
    EXPECT_EQ(
        data::LevelInfo::GetCiftID(m, info.level_mainlevel, info.level_mainlevel_gifetid, log),
        6 + m);
  // 7 is not among the cups 100 to 105, so the lookup falls through to 0.
  EXPECT_EQ(info.GetCiftID(7, log), 0);
  EXPECT_TRUE(log.Contains("no cup gift"));
}

TEST(GivenStory, DialogueLevelsAndLineCounts) {
  const auto& story = Tables().exl_story_data;
  // Each entry is main number, secondary number and line count. In maps 1 to 6 the highest
  // secondary number here, such as 5 in map 1 or 18 in map 6, equals that map's LevelCount, so the
  // last level of each map has dialogue.
  const std::vector<std::tuple<int, int, std::size_t>> given = {
      {1, 1, 6}, {1, 3, 7},  {1, 5, 6}, {2, 1, 5},  {2, 2, 3}, {2, 7, 7},   {3, 1, 8},  {3, 10, 8},
      {4, 1, 4}, {4, 10, 5}, {5, 1, 8}, {5, 10, 5}, {6, 1, 8}, {6, 18, 12}, {100, 1, 7}};
  // Equal sizes, plus finding each distinct pair below, mean the table holds exactly these
  // dialogues and no others.
  EXPECT_EQ(story.Size(), given.size());
  for (const auto& [main, secondary, count] : given) {
    const auto* lines = story.Find(main, secondary);
    ASSERT_NE(lines, nullptr) << main << "_" << secondary;
    EXPECT_EQ(lines->size(), count) << main << "_" << secondary;
    // Ties the two tables together: a level with dialogue must have a row in the level table,
    // which is dereferenced directly here, and that row must have story_talk set.
    EXPECT_TRUE(Tables().exl_level_data.Find(main, secondary)->story_talk);
  }
  // A level without dialogue yields null, not an empty list, so callers have to test the pointer.
  EXPECT_EQ(story.Find(1, 2), nullptr);
}

TEST(GivenCar, FirstCarRowAndPhysics) {
  const data::CarRow* car = Tables().exl_car_data.Find("small", 1);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->level, 1);
  EXPECT_EQ(car->type, 1);
  EXPECT_EQ(car->anim_graph, 0);
  EXPECT_EQ(car->type_name, "car_name_kadingche");
  EXPECT_EQ(car->rank_name, "car_name_kadingche_text");
  EXPECT_EQ(car->model, "obj/kadingche/kadingche.zc");
  EXPECT_EQ(car->effect, "obj/kadingche/kadingche_zs.zc");
  EXPECT_DOUBLE_EQ(car->show_height, 0.2);
  EXPECT_DOUBLE_EQ(car->battle_height, 0.08);
  EXPECT_EQ(car->m_audio, "audio/roadrunner.ogg");
  EXPECT_EQ(car->shadow, "obj/shadow/shadow_kdc_1.zdx");
  EXPECT_EQ(car->shadow_scale, (std::array<double, 3>{1, 1, 1}));
  EXPECT_EQ(car->color[0], "obj/kadingche/kadingche.jpg");
  EXPECT_EQ(car->color[4], "obj/kadingche/kadingche_5.jpg");
  EXPECT_EQ(car->default_color, 5);
  EXPECT_EQ(car->gold, 0);
  EXPECT_EQ(car->cry, 0);
  EXPECT_EQ(car->gold_buy_stars, 10);
  EXPECT_EQ(car->gift_pack, "");
  EXPECT_DOUBLE_EQ(car->ai_turnmax, 0.39);
  EXPECT_DOUBLE_EQ(car->ai_futuretime, 0.9);
  EXPECT_EQ(car->max_level, (std::array<int, 4>{10, 10, 10, 10}));
  // The _ui lists have scales of their own and cannot be computed from the plain ones by a fixed
  // factor: ctrl runs from 0.23 to 0.32 while ctrl_ui runs from 23 to 41.
  ExpectNear(ToVector(car->ctrl.values), Steps(0.23, 0.01));
  ExpectNear(ToVector(car->ctrl_ui.values), Steps(23, 2));
  ExpectNear(ToVector(car->accelerate.values), Steps(600, 10));
  ExpectNear(ToVector(car->topSpeed.values), Steps(90, 0.6));
  ExpectNear(ToVector(car->topSpeed_ui.values), Steps(86, 1.8));
  ExpectNear(ToVector(car->hp.values), Steps(40, 3));
  // Gold prices stop after the sixth entry and are 0 from there on, whereas the dia list goes on
  // rising to 40 in the tenth.
  const std::array<int, 10> gold = {0, 150, 225, 338, 507, 913, 0, 0, 0, 0};
  const std::array<int, 10> dia = {0, 2, 3, 5, 7, 10, 14, 20, 28, 40};
  EXPECT_EQ(car->m_upgradeGoldHp, gold);
  EXPECT_EQ(car->m_upgradeGoldAcc, gold);
  EXPECT_EQ(car->m_upgradeGoldCtrl, gold);
  // Top speed has a shorter gold list than the other three: it ends after 225, so it cannot share
  // the array above.
  EXPECT_EQ(car->m_upgradeGoldTopSpeed, (std::array<int, 10>{0, 150, 225, 0, 0, 0, 0, 0, 0, 0}));
  // The loop goes over pointers so that the four arrays are compared in place without being copied
  // into the list.
  for (const auto* list : {&car->m_upgradeDiaHp, &car->m_upgradeDiaTopSpeed, &car->m_upgradeDiaAcc,
                           &car->m_upgradeDiaCtrl})
    EXPECT_EQ(*list, dia);

  // The position in this array is the parameter id, and kCarParamNames uses the same order. Id 19,
  // for instance, is POWER_INCREMENT with the value 200. Inserting or moving an entry shifts every
  // id behind it.
  const std::array<double, 28> physics = {
      0.99,  0.99, 0.0002, 0.0002, 0.99, 0.99, 0.001, 0.001, -800, 500, 3,   8e-05, 0.001, 0.08,
      0.001, 0,    0.28,   2,      4,    200,  4000,  600,   50,   50,  800, 0.02,  30,    88};
  for (int id = 0; id < 28; ++id)
    EXPECT_DOUBLE_EQ(car->Physics(id), physics[static_cast<std::size_t>(id)])
        << data::kCarParamNames[static_cast<std::size_t>(id)];
  EXPECT_EQ(data::kCarParamNames[19], "POWER_INCREMENT");
  // Valid ids are 0 to 27; the first one past the end must give 0.
  EXPECT_EQ(car->Physics(28), 0);

  const data::CarInfo& info = Tables().exl_car_data_info;
  EXPECT_EQ(info.size, 14);
  EXPECT_EQ(info.max_data, (std::array<double, 5>{350, 150, 1050, 70, 10}));
}

// Rows are fetched partly by key and partly by id, and the key check on the second row shows that
// id 2 and "kvr" mean the same racer. Values that follow a pattern are checked in one loop,
// individual ones after it.
TEST(GivenRacers, ThreeRoleRowsAsStoredAndPrefixed) {
  const auto& roles = Tables().exl_role_data;
  const data::RoleRow* dov = roles.Find("dov");
  const data::RoleRow* kvr = roles.FindById(2);
  const data::RoleRow* qsl = roles.Find("qsl");
  ASSERT_TRUE(dov && kvr && qsl);
  EXPECT_EQ(kvr->key, "kvr");
  struct Given {
    const data::RoleRow* row;
    int id;
    const char* model;
    const char* transformed;  // model_b without its folder and extension
    const char* info;
    double t_speed, t_speed_ui;
    int zc_car_id, def_car_skin;
  };
  // Given is spelled out for each element because a range-for cannot deduce a type from nested
  // bare braces.
  for (const Given& g :
       {Given{dov, 1, "obj/pavlek/pavlek_zs.zc", "brannok", "dov_info", 55, 180, 0, 1},
        Given{kvr, 2, "obj/kivra/kivra_zs.zc", "selvamir", "kivra_info", 56, 200, 1, 3},
        Given{qsl, 3, "obj/sarli/sarli_zs.zc", "corvath", "qsl_info", 58, 230, 2, 2}}) {
    // Adds the racer's id to every failure in this pass; without it the shared checks would not
    // tell which row was wrong.
    SCOPED_TRACE(g.id);
    const std::string n = std::to_string(g.id);
    // Held as std::string so that "obj/" + t concatenates; two raw character pointers cannot be
    // added. "brannok" becomes "obj/brannok/brannok.zc" and, for model_b_zs,
    // "obj/brannok/brannok_zs.zc".
    const std::string t = g.transformed;
    EXPECT_EQ(g.row->id, g.id);
    EXPECT_EQ(g.row->level, 1);
    EXPECT_EQ(g.row->number, g.id);
    // All three rows carry the icon "dov", unlike m_audio, which equals the row's own key.
    EXPECT_EQ(g.row->icon, "dov");
    EXPECT_EQ(g.row->model_2, "");
    EXPECT_EQ(g.row->model, g.model);
    EXPECT_DOUBLE_EQ(g.row->m_height, 0.2);
    EXPECT_DOUBLE_EQ(g.row->m_height_effect, 1.3);
    EXPECT_EQ(g.row->model_b, "obj/" + t + "/" + t + ".zc");
    EXPECT_EQ(g.row->model_b_zs, "obj/" + t + "/" + t + "_zs.zc");
    EXPECT_EQ(g.row->t_ui, "manhua_role_" + n);
    EXPECT_EQ(g.row->m_audio, g.row->key);
    EXPECT_EQ(g.row->anim_id, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(g.row->m_role_info, g.info);
    EXPECT_EQ(g.row->rmb, 0);
    EXPECT_DOUBLE_EQ(g.row->t_speed, g.t_speed);
    EXPECT_DOUBLE_EQ(g.row->t_speed_ui, g.t_speed_ui);
    EXPECT_EQ(g.row->car_size, "small");
    EXPECT_EQ(g.row->zc_car_id, g.zc_car_id);
    EXPECT_EQ(g.row->def_car_skin, g.def_car_skin);
    EXPECT_EQ(g.row->battle_point, "battle_yuan_" + n);
  }
  EXPECT_EQ(dov->gold + dov->cry + kvr->cry + qsl->gold, 0);
  EXPECT_EQ(kvr->price_unlock, "");
  ExpectNear(ToVector(kvr->trans_atk.values), Steps(25, 2));
  ExpectNear(ToVector(qsl->gold_add.values), Steps(0, 0.2));
  // The number in a name does not follow the id: id 2 has role_name4 and id 3 has role_name2. That
  // is why names are checked singly and not built from the id in the loop.
  EXPECT_EQ(dov->name, "role_name1");
  EXPECT_EQ(kvr->name, "role_name4");
  EXPECT_EQ(qsl->name, "role_name2");
  EXPECT_EQ(qsl->number, 3);
  EXPECT_EQ(kvr->model, "obj/kivra/kivra_zs.zc");
  EXPECT_EQ(qsl->model_b, "obj/corvath/corvath.zc");
  EXPECT_EQ(dov->model_b_zs, "obj/brannok/brannok_zs.zc");
  EXPECT_DOUBLE_EQ(dov->m_height, 0.2);
  EXPECT_DOUBLE_EQ(dov->m_height_effect, 1.3);
  EXPECT_EQ(kvr->t_ui, "manhua_role_2");
  EXPECT_EQ(qsl->m_audio, "qsl");
  EXPECT_EQ(dov->anim_id, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(kvr->m_role_info, "kivra_info");
  EXPECT_EQ(kvr->gold, 3000);
  EXPECT_EQ(qsl->cry, 500);
  EXPECT_EQ(dov->price_unlock, "");
  // The unlock condition has the same form as a level table key, like "level_1_1" in the level
  // test.
  EXPECT_EQ(qsl->price_unlock, "level_1_5");
  EXPECT_DOUBLE_EQ(qsl->t_speed, 58);
  EXPECT_DOUBLE_EQ(kvr->t_speed_ui, 200);
  EXPECT_EQ(kvr->car_size, "small");
  EXPECT_EQ(kvr->zc_car_id, 1);
  EXPECT_EQ(kvr->def_car_skin, 3);
  EXPECT_EQ(dov->gift_pack, "");
  EXPECT_EQ(kvr->gift_pack, "gift_kivra");
  EXPECT_EQ(qsl->gift_pack, "gift_sarli");
  EXPECT_EQ(qsl->battle_point, "battle_yuan_3");
  for (const data::RoleRow* r : {dov, kvr, qsl}) {
    ExpectNear(ToVector(r->trans_cd_time.values), Steps(20, -2));
    ExpectNear(ToVector(r->hp_add.values), Steps(0, 2));
    // Eleven zeros: parentheses give count and value, whereas braces would make a list of the two
    // numbers 11 and 0.
    EXPECT_EQ(r->m_upgradeRmb, std::vector<int>(11, 0));
  }
  // The spacing changes from 0.5 to 1 after the fifth entry, so Steps cannot produce this list.
  // The third racer's list is one higher throughout.
  ExpectNear(ToVector(dov->trans_time.values), {7, 7.5, 8, 8.5, 9, 10, 11, 12, 13, 14});
  ExpectNear(ToVector(kvr->trans_time.values), {7, 7.5, 8, 8.5, 9, 10, 11, 12, 13, 14});
  ExpectNear(ToVector(qsl->trans_time.values), {8, 8.5, 9, 9.5, 10, 11, 12, 13, 14, 15});
  ExpectNear(ToVector(dov->trans_atk.values), Steps(20, 2));
  ExpectNear(ToVector(qsl->trans_atk.values), Steps(25, 2));
  ExpectNear(ToVector(dov->gold_add.values), Steps(0, 0));
  ExpectNear(ToVector(kvr->gold_add.values), Steps(0, 0.2));
  // After start-up the buy price stands in front of each price list.
  EXPECT_EQ(dov->m_upgradeGold, (std::vector<int>{0, 100, 150, 225, 338, 507, 0, 0, 0, 0, 0}));
  // The leading 3000 is this racer's gold price. For qsl, priced in cry, the gold list starts with
  // 0 and the 500 leads m_upgradeDia instead. Code indexing these lists must allow for that extra
  // first entry.
  EXPECT_EQ(kvr->m_upgradeGold,
            (std::vector<int>{3000, 500, 750, 1125, 1688, 2532, 0, 0, 0, 0, 0}));
  EXPECT_EQ(qsl->m_upgradeGold, (std::vector<int>{0, 1000, 1500, 2250, 3375, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dov->m_upgradeDia, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15}));
  EXPECT_EQ(kvr->m_upgradeDia, (std::vector<int>{0, 5, 6, 8, 10, 12, 15, 18, 22, 27, 33}));
  EXPECT_EQ(qsl->m_upgradeDia, (std::vector<int>{500, 10, 12, 15, 18, 22, 27, 33, 40, 48, 58}));

  EXPECT_EQ(Tables().role_data.size, 5);
  EXPECT_EQ(Tables().role_data.max_level, 10);
}

// Checks each item through both lookups against one table of expected values. Every item has a
// price in exactly one currency, the other being 0. The evil flag is listed separately from atk
// because water_bomb has it set with an atk of 0.
TEST(GivenItems, EveryItemRow) {
  struct Given {
    const char* key;
    int id;
    double atk;
    bool evil;
    int gold;
    int crystal;
    const char* pic_list;
    const char* pic_big;
  };
  const Given given[] = {
      {"missile_line", 1, 25, true, 0, 10, "item_daodan3", "st_item_pic_4"},
      {"water_bomb", 2, 0, true, 0, 20, "item_shuiqiu1", "st_item_pic_2"},
      {"nos", 3, 0, false, 0, 20, "item_danqi", "st_item_pic_5"},
      {"protect", 4, 0, false, 0, 10, "item_dun1", "st_item_pic_1"},
      {"tuoluo", 5, 25, true, 800, 0, "item_huan", "st_item_pic_6"},
      {"transform", 6, 0, false, 0, 50, "item_bianshen", "st_item_pic_3"},
  };
  const auto& items = Tables().exl_item_info;
  for (const Given& g : given) {
    SCOPED_TRACE(g.key);
    const data::ItemRow* row = items.Find(g.key);
    ASSERT_NE(row, nullptr);
    // Compares addresses, so both lookups must lead to the same row object and not merely to rows
    // with equal contents.
    EXPECT_EQ(items.FindById(g.id), row);
    EXPECT_EQ(row->atk, g.atk);
    EXPECT_EQ(row->evil, g.evil);
    EXPECT_EQ(row->price_gold, g.gold);
    EXPECT_EQ(row->price_crystal, g.crystal);
    EXPECT_EQ(row->speed_change, 0);
    EXPECT_EQ(row->name, std::string(g.key) + "_name");
    EXPECT_EQ(row->info, std::string(g.key) + "_info");
    EXPECT_EQ(row->pic_list, g.pic_list);
    EXPECT_EQ(row->pic_big, g.pic_big);
  }
  // Ids run from 1 to 6, so 0 and 7 are the nearest values outside and must give null.
  EXPECT_EQ(items.FindById(0), nullptr);
  EXPECT_EQ(items.FindById(7), nullptr);
}

TEST(GivenPendants, EveryPowerRow) {
  struct Given {
    const char* key;
    int id;
    const char* property;
    double hp_add;
    int gold;
    int crystal;
    const char* symbol;
    const char* pic_list;
  };
  // hp_add is 0.5 in the four rows whose property is something else, and 20 or 50 in the two rows
  // that name it. A row therefore holds values for effects it does not list in property.
  const Given given[] = {
      {"luntai_1", 1, "speed_on_grass", 0.5, 2400, 0, "power_tire_1", "st_item_list_pic10"},
      {"luntai_2", 2, "speed_on_grass", 0.5, 10000, 0, "power_tire_2", "st_item_list_pic11"},
      {"dianjin", 3, "gold_add", 0.5, 0, 120, "power_gold", "st_item_list_pic12"},
      {"cheti_1", 4, "hp_add", 20, 1800, 0, "power_body_1", "st_item_list_pic13"},
      {"cheti_2", 5, "hp_add", 50, 36000, 0, "power_body_2", "st_item_list_pic14"},
      {"daodan", 6, "missile_add", 0.5, 0, 200, "power_missile", "st_item_list_pic2"},
  };
  const auto& powers = Tables().exl_power_info;
  for (const Given& g : given) {
    SCOPED_TRACE(g.key);
    const data::PowerRow* row = powers.FindById(g.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->key, g.key);
    EXPECT_EQ(row->property, std::vector<std::string>{g.property});
    // Only id 2 has 1 here; the other five rows hold 0.8, including those whose property is not
    // speed_on_grass.
    EXPECT_DOUBLE_EQ(row->speed_on_grass, g.id == 2 ? 1 : 0.8);
    EXPECT_DOUBLE_EQ(row->hp_add, g.hp_add);
    EXPECT_DOUBLE_EQ(row->gold_add, 2);
    EXPECT_DOUBLE_EQ(row->missile_add, 2);
    EXPECT_EQ(row->price_gold, g.gold);
    EXPECT_EQ(row->price_crystal, g.crystal);
    // Text keys are built from the symbol and not from the row key, as they are for items:
    // luntai_1 uses "power_tire_1_name", and the bare symbol is the large picture.
    EXPECT_EQ(row->name, std::string(g.symbol) + "_name");
    EXPECT_EQ(row->info, std::string(g.symbol) + "_info");
    EXPECT_EQ(row->pic_big, g.symbol);
    EXPECT_EQ(row->pic_list, g.pic_list);
  }
}

TEST(GivenAiProfiles, EveryProfileInTenths) {
  // Apart from the all-zero first profile, the six numbers of each row add up to 10, for example 5
  // + 2 + 2 + 1 + 0 + 0. Changing one share means adjusting another to keep that total.
  const std::array<data::AiProfile, 10> given = {{{0, 0, 0, 0, 0, 0},
                                                  {5, 2, 2, 1, 0, 0},
                                                  {2, 2, 4, 1, 1, 0},
                                                  {1, 1, 2, 3, 3, 0},
                                                  {3, 3, 1, 1, 1, 1},
                                                  {1, 2, 3, 1, 2, 1},
                                                  {1, 1, 1, 3, 3, 1},
                                                  {3, 3, 1, 1, 0, 2},
                                                  {2, 2, 3, 1, 0, 2},
                                                  {2, 1, 1, 3, 1, 2}}};
  const auto& ai = Tables().exl_ai_info;
  EXPECT_EQ(ai.ai_count, 10);
  for (int n = 0; n < 10; ++n) {
    ASSERT_NE(ai.Profile(n), nullptr);
    EXPECT_EQ(*ai.Profile(n), given[static_cast<std::size_t>(n)]) << "ai_" << n;
  }
  // Profiles are numbered 0 to 9. Both the first number past the end and a negative one must give
  // null instead of reading outside the list.
  EXPECT_EQ(ai.Profile(10), nullptr);
  EXPECT_EQ(ai.Profile(-1), nullptr);
}

}  // namespace
