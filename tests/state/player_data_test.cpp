/*
 * Checks how a Game is written to a SaveTable and read back, both directly and through the save
 * file on disk. Fill puts values that Load accepts into a whole Game, and Diff names the keys on
 * which two tables disagree. Other tests hand Load tables with absent, out of range or unholdable
 * values, then check the fields and the log. Load works on the live Game, so the result for an
 * absent key depends on what was in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>

#include "economy/shop_pages.hpp"
#include "host/save_file.hpp"
#include "support/game_fixture.hpp"

namespace {

using testing_support::GameFixture;

// A save with this beforetime belongs to the day already begun, so loading it must not redraw
// tasks or advance the challenge. It has to match the fixture's clock, or the same-day cases here
// would turn into new days.
constexpr double kToday = 1798239600;  // local midnight of the fixture's day

// Every differing key, for a readable failure.
std::string Diff(const platform::SaveTable& a, const platform::SaveTable& b) {
  std::string out;
  auto text = [](const platform::SaveValue* v) {
    if (v == nullptr) return std::string("(absent)");
    if (auto* t = std::get_if<std::string>(v)) return *t;
    return std::to_string(std::get<double>(*v));
  };
  for (const auto& [key, value] : a.Values())
    if (b.Find(key) == nullptr || !(*b.Find(key) == value))
      out += key + ": " + text(&value) + " vs " + text(b.Find(key)) + "\n";
  for (const auto& [key, value] : b.Values())
    if (a.Find(key) == nullptr) out += key + ": (absent) vs " + text(&value) + "\n";
  return out;
}

void Fill(Game& g) {
  auto& p = g.playerdata;
  p.m_gold = 987;
  p.m_crystal = 65;
  p.m_vip = 3;
  p.m_vipexp = 420;
  p.m_roleid = 4;
  p.m_roles = {3, 0, 7, 10, 1};
  for (std::size_t i = 0; i < p.m_cars.size(); ++i) {
    p.m_cars[i] = static_cast<int>(i % 2);
    p.m_cars_skins[i] = static_cast<int>(i % 6);
  }
  p.m_cars[0] = 1;
  p.m_tutorial_level = {1, 1, 0, 1, 0, 1};
  p.m_firstlose = 2;
  p.m_levellocks_normal = {1, 0, 1, 0, 1, 0};
  p.m_levellocks_cup = {0, 1, 0, 0, 0, 0};
  p.m_cuplevel = {1, 2, 3, 1, 2, 3};
  p.m_level_gift_data = {1, 0, 0, 1, 0, 1};
  for (std::size_t i = 0; i < p.m_gift_data.size(); ++i)
    p.m_gift_data[i] = static_cast<int>(i % 2);
  p.m_giftcodetime["gift_3"] = 1798000000;
  p.m_giftcodetime["gift_20"] = 1797000000;
  // With the sign-in a day back and beforetime on today, a load must begin no new day yet leave
  // the sign-in gift open, which the round-trip test checks through m_newday and m_openreg.
  p.m_opentime = 1798153200;  // the day before
  p.m_opennum = 5;
  p.m_beforetime = kToday;
  p.m_luckstage = 4;
  p.m_title_level = 3;
  p.m_title_id = 7;
  p.m_netrace_count = 1;
  p.m_festrace_count = 0;
  p.m_gravityctrl = 1;
  p.m_evaluate = 1;
  p.m_vedioad = 9;
  g.race_manager.SetPlayerChoice(9, 4);

  g.Prop.m_items = {3, 0, 5, 1, 2, 9};
  g.Prop.m_equips = {3, 1, 0};
  g.Prop.m_extra_items = {1, 0, 1, 0, 0, 1};
  g.Prop.m_extra_equips = 3;
  g.GameLevel.Find(1, 1)->star = 3;
  g.GameLevel.Find(6, 18)->star = 2;
  g.GameLevel.Find(6, 18)->time = 61.5;
  g.GameLevel.Find(105, 3)->first = 1;
  g.Task.m_taskids = {2, 5, 9};
  g.Task.Entry(2).stage = 1;
  g.Task.Entry(5).stage = 4;
  g.Task.Entry(9).stage = 11;
  g.Achievement.Entry(7).stage = 1;
  g.Achievement.data.item = {4, 0, 2, 7, 0, 1};
  g.TiredData.m_tired = 6;
  g.TiredData.m_time = 1798274000;
  g.TiredData.m_infinite = 1;
  g.TiredData.m_levelcd = 2;
  g.PlayerCarData.Car(3) = {2, 5, 7, 10};
  g.PlayerCarData.Car(14) = {10, 1, 1, 3};
  g.Challenge.day = 4;
  g.Challenge.stars = {3, 2, 1, 0, 0, 0, 0};
  g.Challenge.gold = 480;
  g.Festival.SetCoins(3, 12);
  g.NetRace.AddRace("race-2026-12-20");
  g.NetRace.AddRace("紅葉杯");
  g.musiclist.m_onmusic = 0.3;
  g.musiclist.m_onsound = 0;
}

TEST(PlayerData, EveryFieldSurvivesTheSaveFile) {
  GameFixture f;
  Fill(f.game());
  f.bridge().Save();
  platform::SaveTable before;
  f.game().Save(before);

  f.Restart();
  f.bridge().Load();
  const auto& p = f.game().playerdata;
  EXPECT_EQ(p.m_havesave, 1);
  platform::SaveTable after;
  f.game().Save(after);
  // An empty Diff proves only that Save gives the same keys and values again. A field that Save
  // never writes would pass unseen, which is why fields are also read one by one.
  EXPECT_EQ(Diff(before, after), "");

  // The fields themselves, not just their keys.
  EXPECT_EQ(p.m_gold, 987);
  EXPECT_EQ(p.m_roles, (std::vector<int>{3, 0, 7, 10, 1}));
  EXPECT_EQ(p.m_cars_skins[5], 5);
  EXPECT_EQ(p.m_cuplevel, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(p.m_levellocks_cup, (std::vector<int>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(p.m_giftcodetime.at("gift_3"), 1798000000);
  EXPECT_EQ(p.m_title_level, 3);
  EXPECT_EQ(p.m_title_id, 7);
  EXPECT_EQ(p.m_roleid, 4);
  EXPECT_EQ(f.game().race_manager.PlayerCarId(), 9);
  EXPECT_EQ(f.game().race_manager.PlayerRoleId(), 4);
  EXPECT_EQ(f.game().playerdata.m_newday, 0);
  EXPECT_TRUE(f.game().playerdata.m_openreg);
  EXPECT_EQ(f.game().Task.m_taskids, (std::array<int, 3>{2, 5, 9}));
  EXPECT_EQ(f.game().Task.Entry(9).stage, 11);
  EXPECT_EQ(f.game().Festival.coins, (std::vector<int>{0, 0, 12}));
  EXPECT_TRUE(f.game().NetRace.HoldRace("紅葉杯"));
  EXPECT_EQ(f.game().GameLevel.Find(6, 18)->time, 61.5);
}

TEST(PlayerData, SaveKeysKeepTheirStoredSpellings) {
  GameFixture f;
  auto& p = f.game().playerdata;
  // gift_3 holds the time of a gift code and gift3 the mark of pack 3, at index 2. The underscore
  // alone keeps them apart; in one flat table a shared spelling would lose one of them.
  p.m_giftcodetime["gift_3"] = 111;
  p.m_gift_data[2] = 1;
  platform::SaveTable t;
  f.game().Save(t);
  EXPECT_EQ(t.GetNumber("gift_3"), 111);
  EXPECT_EQ(t.GetNumber("gift3"), 1);
  for (const char* key : {"m_cars_skins1", "m_cars_skins14", "car14", "tutorial6", "lock_cup6",
                          "role5", "gift12", "cup_level6", "level_gift6", "gravity", "carid",
                          "roleid", "festrace_count", "vedioad", "gift_20", "beforetime"})
    EXPECT_TRUE(t.Has(key)) << key;
  EXPECT_FALSE(t.Has("car15"));
}

// In a flat table a key written twice loses the first value: no object may share a key.
TEST(PlayerData, NoTwoObjectsWriteTheSameKey) {
  GameFixture f;
  Fill(f.game());
  platform::SaveTable all;
  f.game().Save(all);
  std::size_t object_keys = 0;
  std::map<std::string, int> owner;
  const auto objects = f.game().SaveOrder();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    platform::SaveTable own;
    objects[i]->Save(own);
    object_keys += own.Size();
    for (const auto& [key, value] : own.Values()) {
      EXPECT_FALSE(owner.count(key)) << key << " written by objects " << owner[key] << " and " << i;
      owner[key] = static_cast<int>(i);
    }
  }
  // playerdata's own keys: 12 amounts and times, 20 gift codes, 6 tutorials, 2 per car,
  // 6 + 6 locks, 5 racers, the gift flags, 6 cup rounds, 6 map prizes, 6 last keys.
  const std::size_t own =
      12 + 20 + 6 + 2 * 14 + 12 + 5 + f.game().playerdata.m_gift_data.size() + 6 + 6 + 6;
  // The fixed part comes to 101 keys, plus the gift flags. Since playerdata is not compared key by
  // key above, a key it shares with an object shows up here as a total that is too small. A new
  // playerdata key needs the sum raised with it.
  EXPECT_EQ(all.Size(), own + object_keys);
}

TEST(PlayerData, LoadTakesOnlyWhatIsPresent) {
  GameFixture f;
  auto& g = f.game();
  platform::SaveTable t;
  t.SetNumber("car5", 1);  // its paint key is missing: neither is taken
  t.SetNumber("lock_cup5", 0);
  g.Load(t);
  EXPECT_EQ(g.playerdata.m_cars[4], 0);
  EXPECT_EQ(g.playerdata.m_cars_skins[4], 0);
  EXPECT_EQ(g.playerdata.m_gold, 150);  // absent on a first load: the default
  EXPECT_EQ(g.playerdata.m_levellocks_cup[4], 0);

  g.playerdata.m_gold = 700;
  g.Load(platform::SaveTable{});
  EXPECT_EQ(g.playerdata.m_gold, 700);  // absent on a later load: the value in memory
}

// Earlier hubs marked pack 6 in place of the racers' pack once every racer was owned.
TEST(PlayerData, AStrayMarkOnPackSixIsClearedWhereTheSaveShowsItWasNeverBought) {
  struct Case {
    const char* name;
    bool every_racer;
    bool car5;  // a car pack 6 grants
    int mark_after;
  };
  // Pack 6 grants car 5, so a mark without that car cannot come from a purchase. The mark goes
  // only if every racer is owned too, the state in which the hub set it; with car 5 owned the two
  // origins look the same and the mark stays.
  const Case cases[] = {
      {"the hub's stray mark", true, false, 0},
      {"bought or stray: alike", true, true, 1},
      {"a mark the hub never set", false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    auto& g = f.game();
    platform::SaveTable t;
    for (int role = 1; role <= 5; ++role)
      t.SetNumber("role" + std::to_string(role), c.every_racer || role < 5 ? 1 : 0);
    t.SetNumber("car5", c.car5 ? 1 : 0);
    // A car is taken only together with its paint key, so car5 is stored with a paint or the load
    // would ignore it.
    t.SetNumber("m_cars_skins5", 0);
    t.SetNumber("gift5", 1);
    t.SetNumber("gift6", 1);
    g.Load(t);
    EXPECT_EQ(g.playerdata.m_gift_data[4], 1);
    EXPECT_EQ(g.playerdata.m_gift_data[5], c.mark_after);
    EXPECT_EQ(g.pages.shop.shop.SoldOut(6), c.mark_after == 1);
    EXPECT_EQ(g.log.Contains("gift pack 6 was never bought"), c.mark_after == 0);
  }
}

TEST(PlayerData, IndexesOutOfRangeFallBackWithALogLine) {
  struct Case {
    const char* key;
    double value;
  };
  // Several values sit one step past the highest that Fill uses: 11 after 10 for a role, 6 after 5
  // for a paint, 4 after 3 for a cup round. The last case lies between valid VIP levels but is not
  // a whole number.
  const Case cases[] = {{"vip", 9},           {"vip", -1},       {"carid", 15},
                        {"carid", 0},         {"roleid", 6},     {"role2", 11},
                        {"m_cars_skins3", 6}, {"cup_level2", 4}, {"luckstage", 7},
                        {"title_level", 7},   {"title_id", 9},   {"vip", 2.5}};
  for (const auto& c : cases) {
    GameFixture f;
    auto& g = f.game();
    platform::SaveTable t;
    t.SetNumber(c.key, c.value);
    // m_cars_skins3 is read only with car3 beside it, so without this key its case would never
    // reach the range check.
    t.SetNumber("car3", 1);
    if (std::string(c.key) == "title_id") t.SetNumber("title_level", 1);
    g.Load(t);
    platform::SaveTable out;
    g.Save(out);
    const double stored = *out.GetNumber(c.key);
    EXPECT_NE(stored, c.value) << c.key;
    EXPECT_TRUE(g.log.Contains(std::string(c.key) + " out of range")) << c.key;
  }
  // Plain amounts load as stored.
  GameFixture f;
  platform::SaveTable t;
  t.SetNumber("gold", -40);
  t.SetNumber("crystal", 1e6);
  f.game().Load(t);
  EXPECT_EQ(f.game().playerdata.m_gold, -40);
  EXPECT_EQ(f.game().playerdata.m_crystal, 1000000);
}

// A stored VIP level out of its range is the level its stored points give, not 0: the next
// purchase then raises no level already held and pays no VIP gift twice.
TEST(PlayerData, AVipLevelOutOfRangeIsTheLevelOfItsPoints) {
  struct Case {
    double vip;
    int points, level;
  };
  // 40 points give level 2 and 150 give level 5, which replace the refused 9, -1 and 6; 2.5 with
  // no points becomes 0. The last case is in range and stands: 3 is kept although 40 points alone
  // would give only 2. ProcessVip returning 0 shows that no level is gained right after the load.
  for (const Case& c :
       {Case{9, 40, 2}, Case{-1, 40, 2}, Case{2.5, 0, 0}, Case{6, 150, 5}, Case{3, 40, 3}}) {
    GameFixture f;
    auto& g = f.game();
    platform::SaveTable t;
    t.SetNumber("vip", c.vip);
    t.SetNumber("vipexp", c.points);
    g.Load(t);
    EXPECT_EQ(g.playerdata.m_vip, c.level) << c.vip << " with " << c.points;
    EXPECT_EQ(g.playerdata.ProcessVip(), 0) << c.vip << " with " << c.points;
  }
}

// Numbers a field cannot hold (from a hand-edited or damaged file) keep the field as it was.
TEST(PlayerData, NumbersPastAFieldsRangeKeepItsValue) {
  GameFixture f;
  auto& g = f.game();
  platform::SaveTable t;
  t.SetNumber("gold", 1e300);
  t.SetNumber("crystal", -3e10);
  t.SetNumber("opentime", std::numeric_limits<double>::infinity());
  t.SetNumber("beforetime", -1e300);
  t.SetNumber("items2", 5e9);
  t.SetNumber("festszie", 1);
  t.SetNumber("festcoin1", 1e40);
  g.Load(t);
  EXPECT_EQ(g.playerdata.m_gold, 150);
  EXPECT_EQ(g.playerdata.m_crystal, 0);
  EXPECT_EQ(g.playerdata.m_opentime, 0);
  EXPECT_EQ(g.Prop.Count(2), 0);
  EXPECT_EQ(g.Festival.coins, (std::vector<int>{0}));
  EXPECT_TRUE(g.log.Contains("gold cannot be held"));
  // A far-off beforetime still reads as some earlier day.
  EXPECT_EQ(g.playerdata.m_newday, 1);
  EXPECT_EQ(g.playerdata.m_beforetime, kToday);

  platform::SaveTable same_day;
  same_day.SetNumber("beforetime", kToday);
  // A slot is taken whole or not at all: id 3 is valid, but the stage 1e20 cannot be held, so slot
  // 1 is skipped. The stored day is today, so this is not the redraw of a new day.
  same_day.SetNumber("id_1", 3);
  same_day.SetNumber("task_1", 1e20);
  g.Load(same_day);
  EXPECT_TRUE(g.log.Contains("task slot 1 skipped"));
  EXPECT_NE(g.Task.m_taskids[2], 0);  // the day's draw filled the slot
}

// The race manager's racer and car follow roleid and carid only when the save holds them.
TEST(PlayerData, AnAbsentRoleidLeavesTheRacersOfTheRace) {
  GameFixture f;
  auto& g = f.game();
  g.playerdata.m_roleid = 3;  // chosen in the racer shop
  // The race manager's racer, 2, differs from m_roleid, 3, so a copy in either direction would
  // show. After the empty load each must still hold its own value; only a stored roleid brings the
  // two together, at 5.
  g.race_manager.SetPlayerChoice(6, 2);
  g.Load(platform::SaveTable{});
  EXPECT_EQ(g.race_manager.PlayerRoleId(), 2);
  EXPECT_EQ(g.race_manager.PlayerCarId(), 6);
  EXPECT_EQ(g.playerdata.m_roleid, 3);
  platform::SaveTable t;
  t.SetNumber("roleid", 5);
  g.Load(t);
  EXPECT_EQ(g.race_manager.PlayerRoleId(), 5);
  EXPECT_EQ(g.race_manager.PlayerCarId(), 6);
  EXPECT_EQ(g.playerdata.m_roleid, 5);
  t.SetNumber("carid", 99);  // no such car: the first
  g.Load(t);
  EXPECT_EQ(g.race_manager.PlayerCarId(), 1);
}

TEST(PlayerData, ADamagedSaveFileIsReportedAndTheBackupLoads) {
  GameFixture f;
  f.game().playerdata.m_gold = 300;
  f.bridge().Save();
  f.game().playerdata.m_gold = 400;
  f.bridge().Save();
  // The second save left the 300 in the backup, one save behind. The temporary stream closes at
  // the end of the statement, so the text is written before the load. It is valid JSON with a
  // string where gold needs a number, and the report has to name both file and key.
  std::ofstream(f.dir() / "save.json") << R"({"gold": "lots"})";

  f.Restart();
  f.bridge().Load();
  EXPECT_EQ(f.game().playerdata.m_gold, 300);
  ASSERT_FALSE(f.bridge().problems().empty());
  EXPECT_NE(f.bridge().problems()[0].find("save.json"), std::string::npos);
  EXPECT_NE(f.bridge().problems()[0].find("key gold"), std::string::npos);
}

TEST(PlayerData, NoSaveMeansNoLoad) {
  GameFixture f;
  f.bridge().Load();
  // A missing file counts as a first start and not as damage: nothing is loaded and no problem is
  // reported.
  EXPECT_EQ(f.game().playerdata.m_havesave, 0);
  EXPECT_TRUE(f.bridge().problems().empty());
}

}  // namespace
