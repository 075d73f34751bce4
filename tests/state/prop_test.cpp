/*
 * Checks the three equipment slots and the item counts behind them. A slot holds an item number
 * from 1 to 6, or 0 when empty, and item n has its count in m_items[n - 1]. Queueing, unloading,
 * automatic filling and loading all have to keep filled slots at the front and no item in two
 * slots.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

using Slots = std::array<int, 3>;

TEST(Prop, QueueEquipsPushesInFront) {
  testing_support::GameFixture f;
  auto& p = f.game().Prop;
  p.m_equips = {1, 2, 0};
  p.QueueEquips(5);
  EXPECT_EQ(p.m_equips, (Slots{5, 1, 2}));
  // Item 2 is already equipped, so it is neither added again nor moved to the front.
  p.QueueEquips(2);
  EXPECT_EQ(p.m_equips, (Slots{5, 1, 2}));
  EXPECT_FALSE(p.HaveEmptyEquip());
}

TEST(Prop, UnloadClosesUpUntilNoEmptyItemIsEquipped) {
  testing_support::GameFixture f;
  auto& p = f.game().Prop;
  p.m_items = {1, 0, 1, 0, 0, 0};
  p.m_equips = {1, 2, 3};
  p.Unload();
  EXPECT_EQ(p.m_equips, (Slots{1, 3, 0}));
  p.m_items = {0, 0, 1, 0, 0, 0};
  p.m_equips = {1, 2, 3};  // two run-out items side by side
  p.Unload();
  // Removing item 2 moves item 3 into its place. When items 1 and 2 are both used up, the slot
  // just refilled has to be tested again, or item 2 would stay equipped.
  EXPECT_EQ(p.m_equips, (Slots{3, 0, 0}));
  EXPECT_TRUE(p.HaveEmptyEquip());
}

TEST(Prop, AutoEquipNeverTakesTheTransformOrAnItemTwice) {
  testing_support::GameFixture f;
  auto& p = f.game().Prop;
  p.m_items = {1, 1, 0, 0, 0, 4};
  p.m_equips = {0, 0, 0};
  p.AutoEquip();
  // Item 6 has a count of 4 but is passed over, so the third slot stays empty.
  EXPECT_EQ(p.m_equips, (Slots{1, 2, 0}));
  p.m_items = {1, 1, 1, 1, 1, 0};
  p.m_equips = {3, 0, 0};
  p.AutoEquip();
  EXPECT_EQ(p.m_equips, (Slots{3, 1, 2}));
}

TEST(Prop, DamagedSlotsAreEmptiedAndCompacted) {
  struct Case {
    Slots saved;
    Slots loaded;
  };
  const Case cases[] = {
      {{0, 2, 3}, {2, 3, 0}},
      {{9, 2, 0}, {2, 0, 0}},
      {{4, 4, 1}, {4, 1, 0}},
      {{-1, 0, 5}, {5, 0, 0}},
  };
  for (const auto& c : cases) {
    testing_support::GameFixture f;
    platform::SaveTable t;
    for (int n = 1; n <= 3; ++n)
      t.SetNumber("equips" + std::to_string(n), c.saved[n - 1]);
    t.SetNumber("extra_equips1", 12);
    f.game().Prop.Load(t);
    EXPECT_EQ(f.game().Prop.m_equips, c.loaded);
    EXPECT_EQ(f.game().Prop.m_extra_equips, 0);
  }
}

TEST(Prop, AnAbsentCountKeepsItsValue) {
  testing_support::GameFixture f;
  auto& p = f.game().Prop;
  p.m_items = {1, 2, 3, 4, 5, 6};
  platform::SaveTable t;
  p.Save(t);
  platform::SaveTable partial;
  for (const auto& [key, value] : t.Values())
    if (key != "items4") partial.Set(key, value);
  partial.SetNumber("items1", 9);
  p.m_items[3] = 40;
  p.Load(partial);
  EXPECT_EQ(p.m_items[0], 9);
  EXPECT_EQ(p.m_items[3], 40);
}

}  // namespace
