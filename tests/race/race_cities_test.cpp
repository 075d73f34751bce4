#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// A whole race in each city: every car finishes its laps, and the race manager's outcome is
// set once the player's last lap closes. On the way the AI cars fire free items drawn from
// their profiles besides what they took from item boxes, cars collect coins, boost pads and
// nitros speed cars up and hits cost hit points.
TEST(RaceCities, EveryCityRacesToTheEndWithItemsPickUpsBoostsAndDamage) {
  const std::vector<std::pair<int, int>> levels = {{2, 5}, {5, 5}, {2, 7}, {3, 1}, {3, 2}};
  std::set<int> cities;
  for (const auto& [main, secondary] : levels) {
    RaceFixture f;
    ASSERT_TRUE(f.Start(main, secondary));
    ASSERT_TRUE(f.UntilBegun()) << main << "_" << secondary;
    const data::LevelRow& row = *f.rm().CurrentRow();
    cities.insert(row.m_city);
    // Items an AI car took from boxes show as a rise of its held count.
    std::map<std::uint32_t, int> held;  // by entity id
    int taken = 0;
    auto held_now = [&](platform::EntityHandle car) {
      int n = 0;
      for (const auto& [key, count] : f.rm().CarOf(car)->m_item)
        n += count;
      return n;
    };
    bool boosted = false, all = false;
    for (int frame = 0; frame < 60 * 600 && !all; ++frame) {
      // A destroyed player takes the revive, as after a watched video.
      if (f.game().ui.IsOpen("revive"))
        f.game().pages.race.revive.Event_Revive(platform::FromCode{});
      f.Frames(1);
      all = true;
      for (platform::EntityHandle car : f.rm().m_constcarlist) {
        const race::Car& c = *f.rm().CarOf(car);
        all = all && c.m_bRaceEnd;
        boosted = boosted || c.m_speedchange;
        const int now = held_now(car);
        taken += std::max(0, now - held[car.id]);
        held[car.id] = now;
      }
    }
    ASSERT_TRUE(all) << main << "_" << secondary;
    int fired = 0, gold = 0, remaining = 0;
    bool hurt = false;
    for (platform::EntityHandle car : f.rm().m_constcarlist) {
      const race::Car& c = *f.rm().CarOf(car);
      gold += c.m_gold;
      hurt = hurt || c.m_injured;
      if (c.m_isplayer) continue;
      remaining += held[car.id];
      for (int item = 1; item <= 6; ++item)
        fired += f.world().CarModelOf(car)->fired(item);
    }
    const std::string level = std::to_string(main) + "_" + std::to_string(secondary);
    EXPECT_GT(fired - (taken - remaining), 0) << level << ": no free item fired";
    EXPECT_GT(taken, 0) << level;
    EXPECT_GT(gold, 0) << level;
    EXPECT_TRUE(boosted) << level;
    EXPECT_TRUE(hurt) << level;

    f.rm().EndRank();
    for (auto car : f.rm().m_constcarlist) {
      const race::Car& c = *f.rm().CarOf(car);
      if (f.game().entity_system.Car(car)->IsHidden()) continue;  // destroyed on the way
      EXPECT_EQ(c.m_round, std::min(row.m_maxRound, 3)) << f.world().Name(car);
      EXPECT_GT(c.m_racetime, 0);
    }
    EXPECT_TRUE(f.rm().m_winlose.has_value()) << level;
    EXPECT_TRUE(f.rm().m_aiatkstop);
    EXPECT_TRUE(f.game().ui.IsOpen("rank"));
    EXPECT_EQ(f.rm().m_ranks.size(), f.rm().m_constcarlist.size());
  }
  EXPECT_EQ(cities.size(), 5u);
}

}  // namespace
