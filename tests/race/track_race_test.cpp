/*
 * Loads track scenes and checks that their entities get scripts and property values, and that they
 * work in a running race. One test walks the entities of five cities, one reads the defaults of
 * entities that set no properties, and one runs a race in t6 and sums what the cars gathered. A
 * new fixture is built for each test, and for each city in the first, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/track_fixture.hpp"

namespace {

using testing_support::TrackFixture;

// A filter for the city walk: entities with other behaviours are counted by kind but not required
// to have a script.
const std::set<std::string, std::less<>> kTrackBehaviours = {
    "crossroad",   "branchroad", "reversepath", "resetarea",       "flying",
    "acc",         "reducer",    "gold",        "item_box",        "hammer",
    "boxingglove", "missile",    "tuoluo",      "carmodelposition"};

TEST(TrackRace, EveryCityBindsItsTrackEntitiesWithTheirDeclaredDefaults) {
  for (const char* city : {"t2", "t3", "t4", "t5", "t6"}) {
    TrackFixture f;
    ASSERT_TRUE(f.Load(city)) << city;
    int bound = 0;
    std::map<std::string, int, std::less<>> kinds;
    for (const host::SceneEntity& e : f.world().scene()->entities) {
      ++kinds[e.behaviour];
      if (!kTrackBehaviours.contains(e.behaviour)) continue;
      const platform::EntityHandle h = f.Named(e.name);
      // Fatal, since the script is dereferenced just below for its declaration.
      ASSERT_NE(f.entities().Script(h), nullptr) << city << " " << e.name;
      ++bound;
      const platform::PropertyTable& p = *f.entities().Properties(h);
      const platform::EntityDeclaration& d = f.entities().Script(h)->Declaration();
      // A declaration may come without a property list; the entity still counts as bound.
      if (!d.Properties) continue;
      for (const platform::PropertyDecl& decl : *d.Properties) {
        EXPECT_NE(p.Find(decl.name), nullptr) << city << " " << e.name << " " << decl.name;
      }
    }
    EXPECT_GT(bound, 40) << city;
    // Every city has the pick-ups and boost pads a race is run with.
    for (const char* kind : {"item_box", "gold", "acc"})
      EXPECT_GT(kinds[kind], 0) << city << " " << kind;
    EXPECT_TRUE(f.world().problems().empty()) << city;
  }
}

TEST(TrackRace, UndeclaredPropertiesTakeTheDeclaredDefaults) {
  TrackFixture f;
  nlohmann::json extra = nlohmann::json::array();
  for (const char* kind : {"crossroad", "branchroad", "reducer", "acc", "resetarea"})
    extra.push_back({{"name", kind}, {"behaviour", kind}, {"at", 50}});
  f.LoadJson(testing_support::SquareWith({extra.begin(), extra.end()}));
  // -1 is the fallback for a missing property. No default expected below is -1, so a property that
  // was never filled in fails its check.
  auto number = [&](const char* entity, const char* name) {
    return f.entities().Properties(f.Named(entity))->Number(name, -1);
  };
  EXPECT_EQ(number("crossroad", "factor"), 0.2);
  EXPECT_EQ(number("branchroad", "factor"), 1);
  EXPECT_EQ(number("reducer", "factor"), 0.6);
  EXPECT_EQ(number("reducer", "ground_effect"), 0);
  EXPECT_EQ(number("acc", "factor"), 1.3);
  EXPECT_EQ(number("acc", "time"), 5);
  EXPECT_EQ(number("acc", "maxangular"), 150);
  EXPECT_EQ(number("resetarea", "factor"), 0.2);
  EXPECT_TRUE(f.entities().Properties(f.Named("branchroad"))->Flag("bEnable", false));
}

TEST(TrackRace, ARaceInTheCityWithEveryKindOfEntityPaysCoinsAndHandsOutItems) {
  TrackFixture f(7);
  ASSERT_TRUE(f.Load("t6"));
  f.world().StartEventGraph("eventgraph/level.xml");
  // 5400 frames, ninety seconds at 60 a second.
  f.Frames(60 * 90);
  ASSERT_EQ(f.world().cars().size(), 8u);
  int gold = 0, items = 0;
  for (platform::EntityHandle car : f.world().cars()) {
    const auto& racer = *race::BehaviourOf<testing_support::FakeRacer>(f.entities(), car);
    gold += racer.m_gold;
    // Items already drawn and items still held both count, so a car that has used up its items
    // still adds to the sum.
    items += static_cast<int>(racer.drawn.size());
    for (const auto& [id, count] : racer.held) {
      EXPECT_GE(id, 1);
      EXPECT_LE(id, 5);
      items += count;
    }
  }
  EXPECT_GT(gold, 0);
  EXPECT_LE(gold, 25);  // each of the 25 coins pays once, no pendant
  EXPECT_GT(items, 0);
  EXPECT_TRUE(f.world().problems().empty());
}

}  // namespace
