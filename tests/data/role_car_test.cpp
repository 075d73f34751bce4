// Upgrade prices of racers and cars, the racers' buy-price prefix, and per-level reads.

#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

using data::CarStat;
using data::UpgradeCost;
using testing_support::Tables;

// Step 0 is the price of buying the racer, and steps 1 to 9 lead from that level to the next. An
// empty optional means there is no such step, which differs from a step that costs nothing.
TEST(RolePrices, StepsFromNotOwnedToTheTop) {
  const auto& roles = Tables().exl_role_data;
  const data::RoleRow& dov = *roles.Find("dov");
  EXPECT_EQ(dov.StepPrice(0), (UpgradeCost{0, 0}));  // owned from the start, never sold
  EXPECT_EQ(dov.StepPrice(1), (UpgradeCost{100, 1}));
  EXPECT_TRUE(dov.StepPrice(1)->InGold());
  EXPECT_EQ(dov.StepPrice(5)->Amount(), 507);
  EXPECT_FALSE(dov.StepPrice(6)->InGold());
  // The amount falls from 507 to 6 because the currency changes, so an amount means nothing
  // without InGold.
  EXPECT_EQ(dov.StepPrice(6)->Amount(), 6);
  EXPECT_EQ(dov.StepPrice(9)->Amount(), 12);
  EXPECT_EQ(dov.StepPrice(10), std::nullopt);
  EXPECT_EQ(dov.StepPrice(-1), std::nullopt);

  const data::RoleRow& kvr = *roles.FindById(2);
  EXPECT_EQ(kvr.StepPrice(0)->Amount(), 3000);
  EXPECT_TRUE(kvr.StepPrice(0)->InGold());
  const data::RoleRow& qsl = *roles.FindById(3);
  EXPECT_FALSE(qsl.StepPrice(0)->InGold());
  EXPECT_EQ(qsl.StepPrice(0)->Amount(), 500);
  EXPECT_EQ(roles.FindById(6), nullptr);
  EXPECT_EQ(roles.Find("zzz"), nullptr);
}

TEST(RolePrices, SetRoleTableDataTwiceChangesNoPrice) {
  // This is a private copy, so the repeated calls below can't disturb the tables shared with other
  // tests.
  data::GameData tables = Tables();
  // Plain auto makes this a copy of the list. A reference would follow later changes and compare
  // the list with itself.
  const auto before = tables.exl_role_data.Find("kvr")->m_upgradeGold;
  tables.exl_role_data.SetRoleTableData();
  tables.exl_role_data.SetRoleTableData();
  EXPECT_EQ(tables.exl_role_data.Find("kvr")->m_upgradeGold, before);
  // Repeated calls must not lengthen the list: one more price at the front would make it 12 and
  // move each upgrade price to the wrong level.
  EXPECT_EQ(before.size(), 11u);

  // Loading the tables again, as a second start-up would, gives the same prices.
  const data::GameData again =
      data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data");
  EXPECT_EQ(again.exl_role_data.Find("kvr")->m_upgradeGold, before);
}

TEST(RoleContent, EveryRacerIsPricedAndDrivesAKnownClass) {
  const auto& roles = Tables().exl_role_data;
  ASSERT_EQ(roles.Rows().size(), 5u);
  for (int id = 1; id <= 5; ++id) {
    const data::RoleRow* r = roles.FindById(id);
    ASSERT_NE(r, nullptr);
    // Ids start at 1 and the key array at 0, so racer 1 belongs to key 0. Reordering the keys
    // would break this pairing.
    EXPECT_EQ(r->key, data::kRoleKeys[static_cast<std::size_t>(id - 1)]);
    EXPECT_NE(Tables().exl_car_data.FindClass(r->car_size), nullptr);
    // Starts at 1 because buying a racer may cost 0, and stops at 9 because step 10 is empty and
    // must not be dereferenced.
    for (int level = 1; level < 10; ++level)
      EXPECT_GT(r->StepPrice(level)->Amount(), 0);
  }
}

TEST(CarPrices, GoldThenCrystalStepsAndTheTop) {
  const data::CarRow& car = *Tables().exl_car_data.Find("small", 1);
  EXPECT_EQ(car.StepPrice(CarStat::kSpeed, 1), (UpgradeCost{150, 2}));
  EXPECT_EQ(car.StepPrice(CarStat::kSpeed, 2)->Amount(), 225);
  // Speed level 4 is a crystal step.
  EXPECT_FALSE(car.StepPrice(CarStat::kSpeed, 3)->InGold());
  // The level at which crystals take over depends on the stat: speed already needs them at step 3,
  // while hit points still cost gold at step 5.
  EXPECT_EQ(car.StepPrice(CarStat::kSpeed, 3)->Amount(), 5);
  EXPECT_EQ(car.StepPrice(CarStat::kHp, 5)->Amount(), 913);
  EXPECT_TRUE(car.StepPrice(CarStat::kAcc, 5)->InGold());
  EXPECT_FALSE(car.StepPrice(CarStat::kCtrl, 6)->InGold());
  EXPECT_EQ(car.StepPrice(CarStat::kCtrl, 9)->Amount(), 40);
  EXPECT_EQ(car.StepPrice(CarStat::kHp, 10), std::nullopt);
  // Unlike a racer, a car has no step 0. Its buying price sits in the row's own gold and cry
  // fields.
  EXPECT_EQ(car.StepPrice(CarStat::kHp, 0), std::nullopt);
}

TEST(CarContent, LaterCarsCostMoreAndRaceBetterWithinTheBars) {
  const data::CarClass& cars = *Tables().exl_car_data.FindClass("small");
  const data::CarInfo& info = Tables().exl_car_data_info;
  ASSERT_EQ(cars.size(), 14u);
  EXPECT_EQ(data::CarTable::Find(cars, 0), nullptr);
  EXPECT_EQ(data::CarTable::Find(cars, 15), nullptr);
  EXPECT_EQ(Tables().exl_car_data.Find("big", 1), nullptr);
  for (std::size_t k = 0; k < cars.size(); ++k) {
    const data::CarRow& car = cars[k];
    SCOPED_TRACE("car " + std::to_string(k + 1));
    // Level 10 is the highest, so if that value fits its bar, the lower levels should too. The
    // order of max_data is hit points, shown top speed, acceleration, shown control.
    EXPECT_LE(car.hp.At(10), info.max_data[0]);
    EXPECT_LE(car.topSpeed_ui.At(10), info.max_data[1]);
    EXPECT_LE(car.accelerate.At(10), info.max_data[2]);
    EXPECT_LE(car.ctrl_ui.At(10), info.max_data[3]);
    // The first car has no predecessor, and k - 1 would wrap around because k is unsigned.
    if (k == 0) continue;
    const data::CarRow& prev = cars[k - 1];
    EXPECT_GE(car.hp.At(1), prev.hp.At(1));
    EXPECT_GE(car.topSpeed.At(1), prev.topSpeed.At(1));
    EXPECT_GE(car.accelerate.At(1), prev.accelerate.At(1));
    // Gold cars first, then crystal cars, each dearer than the one before.
    if (car.gold != 0) {
      EXPECT_GT(car.gold, prev.gold);
    }
    // Crystal prices are compared only between neighbouring crystal cars, since the first of them
    // follows a car priced in gold.
    if (car.cry != 0 && prev.cry != 0) {
      EXPECT_GT(car.cry, prev.cry);
    }
    // Reached for cars 2 to 14 only, as the first car has already left the loop body.
    EXPECT_TRUE(car.gold != 0 || car.cry != 0);
  }
}

TEST(PerLevel, ReadsClampTheLevel) {
  const data::CarRow& car = *Tables().exl_car_data.Find("small", 1);
  EXPECT_EQ(car.hp.At(1), 40);
  EXPECT_EQ(car.hp.At(10), 67);
  // Levels below 1 read as level 1 and levels above 10 as level 10, so a bad stored level still
  // yields a usable value. Hit points here grow by 3 a level: 40 + 9 × 3 = 67.
  EXPECT_EQ(car.hp.At(0), 40);
  EXPECT_EQ(car.hp.At(-5), 40);
  EXPECT_EQ(car.hp.At(11), 67);
  EXPECT_DOUBLE_EQ(Tables().exl_role_data.Find("kvr")->gold_add.At(99), 1.8);
}

}  // namespace
