/*
 * Starts races through RaceFixture and compares the resulting cars with the table rows behind
 * them. Create starts a level and steps frames until the car list fills; the tests then read a car
 * from two sides, race::Car for hp, levels and ids, and host::CarModel for physics and looks. A
 * title, pendant or rewritten online row has to be in place before Create, because the cars are
 * checked as soon as they exist. Two tests cover refusals, and the last looks parameters up
 * without starting a race.
 */
#include <gtest/gtest.h>

#include "race/startpoint.hpp"
#include "race_fixture.hpp"

namespace {

using platform::CarPhysics;
using testing_support::RaceFixture;

class CarCreation : public ::testing::Test {
 protected:
  // Runs the event graph's Init step: every car of the race exists after it.
  void Create(int main, int secondary) {
    ASSERT_TRUE(f.Start(main, secondary));
    // Start only sets the race going, so frames are stepped until the first car is listed, ten at
    // the most.
    for (int i = 0; i < 10 && f.game().carlist.empty(); ++i)
      f.Frames(1);
    ASSERT_FALSE(f.game().carlist.empty());
  }
  // The result of Find is dereferenced directly, so the pair must exist: a car id counts only
  // within its racer's car class.
  const data::CarRow& Row(const std::string& class_name, int car_id) {
    return *f.game().tables.exl_car_data.Find(class_name, car_id);
  }
  // googletest builds a new CarCreation for each test, so every test gets its own fixture and
  // race.
  RaceFixture f;
};

TEST_F(CarCreation, PlayersCarOneAtLevelOne) {
  Create(1, 1);
  host::CarModel& car = f.Model("Player");
  EXPECT_NEAR(car.PhysicsParam(platform::TURN_MAX), 0.23, 1e-9);
  EXPECT_NEAR(car.PhysicsParam(platform::POWER_INCREMENT), 780, 1e-9);
  EXPECT_NEAR(car.PhysicsParam(platform::WHEEL_MAX_ANGULAR), 90, 1e-9);
  EXPECT_EQ(f.Car("Player").m_maxhp, 40);
  EXPECT_EQ(f.Car("Player").m_hp, 40);
  EXPECT_DOUBLE_EQ(f.Car("Player").m_inversemaxhp, 1.0 / 40);
  // The other 25 parameters come from the row by their names.
  const auto* role = f.game().tables.exl_role_data.FindById(1);
  const data::CarRow& row = Row(role->car_size, 1);
  // A sample of ids, compared exactly because these values are copied from the row without
  // arithmetic.
  for (int id : {0, 2, 8, 11, 13, 20, 24, 26})
    EXPECT_EQ(car.PhysicsParam(id), row.Physics(id)) << platform::kCarPhysicsNames[id];
  // Paint skin 0: the row's default colour.
  EXPECT_EQ(car.setup().paint, row.color[static_cast<std::size_t>(row.default_color - 1)]);
  EXPECT_EQ(car.setup().engine_sound, row.m_audio);
  EXPECT_EQ(car.setup().model, row.model);
  EXPECT_EQ(car.setup().sub_object, role->zc_car_id);
  EXPECT_FALSE(car.setup().tilt);
  EXPECT_EQ(f.rm().m_player, f.Handle("Player"));
}

TEST_F(CarCreation, TitleThenPendantRaiseThePlayersHp) {
  // The first title level's first title with its hp bonus, and the 20-HP pendant.
  const data::TitleTable& titles = f.game().tables.racer_title_data;
  int level = 0, id = 0;
  // id doubles as the found flag: the break leaves only the inner loop, and the outer one stops
  // because id is no longer 0. Titles with a speed bonus are passed over so that the top speed
  // checked at the end stays 90.
  for (int l = 1; l <= titles.size && id == 0; ++l)
    for (int i = 1; i <= titles.TitleCount(l); ++i)
      if (const auto* t = titles.Title(l, i); t->property.hp != 0 && t->property.speed == 0) {
        level = l;
        id = i;
        break;
      }
  ASSERT_NE(id, 0);
  const int percent = titles.Title(level, id)->property.hp;
  f.game().playerdata.m_title_level = level;
  f.game().playerdata.m_title_id = id;
  f.game().Prop.m_extra_equips = 4;
  Create(1, 1);
  // The percentage applies to the base 40 alone and the pendant's 20 is added afterwards: a 10
  // percent title gives 44 + 20 = 64, not 66.
  EXPECT_DOUBLE_EQ(f.Car("Player").m_maxhp, 40.0 * (100 + percent) / 100 + 20);
  EXPECT_EQ(f.Car("Player").m_hp, f.Car("Player").m_maxhp);
  EXPECT_NEAR(f.Model("Player").PhysicsParam(platform::WHEEL_MAX_ANGULAR), 90, 1e-9);
}

TEST_F(CarCreation, AiCarsFollowTheirSlots) {
  Create(3, 10);  // seven AI cars
  const data::LevelRow& level = *f.rm().CurrentRow();
  ASSERT_EQ(f.game().carlist.size(), 8u);
  EXPECT_EQ(f.world().Name(f.game().carlist[0]), "Player");
  for (int slot = 1; slot <= 7; ++slot) {
    const std::string name = "AI" + std::to_string(slot);
    // Slots count from 1 but the level's lists from 0: AI1 reads index 0 there and sits at
    // carlist[1], behind the player.
    const auto i = static_cast<std::size_t>(slot - 1);
    EXPECT_EQ(f.world().Name(f.game().carlist[i + 1]), name);
    race::Car& car = f.Car(name);
    const auto* role = f.game().tables.exl_role_data.FindById(level.m_aiRoleList[i]);
    const data::CarRow& row = Row(role->car_size, level.m_aiTypeList[i]);
    const data::AiLevels l = level.m_aiLevel[i];
    EXPECT_EQ(car.m_roleid, level.m_aiRoleList[i]);
    EXPECT_EQ(car.m_carid, level.m_aiTypeList[i]);
    EXPECT_EQ(car.m_level, (std::array<int, 4>{l.hp, l.speed, l.acc, l.ctrl}));
    EXPECT_EQ(f.Model(name).PhysicsParam(platform::TURN_MAX), row.ai_turnmax);
    // The AI car's acceleration is the row's value for its level times 1.3, hence the tolerance;
    // turn and top speed are taken over unscaled.
    EXPECT_NEAR(f.Model(name).PhysicsParam(platform::POWER_INCREMENT),
                row.accelerate.At(l.acc) * 1.3, 1e-9);
    EXPECT_EQ(f.Model(name).PhysicsParam(platform::WHEEL_MAX_ANGULAR), row.topSpeed.At(l.speed));
    const auto power = f.game().tables.exl_power_info.Effect(level.m_aiPower[i]);
    // The slot's power adds a flat hp amount on top of the value for the hp level.
    EXPECT_DOUBLE_EQ(car.m_maxhp, row.hp.At(l.hp) + power.hp_add);
    EXPECT_EQ(car.m_aiid, level.m_aiDif[i]);
    EXPECT_DOUBLE_EQ(car.m_aicd, level.m_aiDifTime[i]);
    EXPECT_EQ(f.Model(name).setup().ai_future_time, row.ai_futuretime);
    EXPECT_EQ(f.Model(name).setup().wheels_hidden, row.type == 2);
  }
  // All three lists start out equal, order included; they part once a car is destroyed, which
  // leaves carlist but stays in m_begincarlist.
  EXPECT_EQ(f.rm().m_constcarlist, f.game().carlist);
  EXPECT_EQ(f.rm().m_begincarlist, f.game().carlist);
  EXPECT_TRUE(f.game().log.Contains("CreateAI 7"));
  EXPECT_TRUE(f.game().log.Contains("CreatePlayer 0"));
}

TEST_F(CarCreation, AnOnlineSlotsFourLevels) {
  data::OnlineRace race;
  // Four different levels, so that a mix-up in their order shows: hp must use level 2 and top
  // speed level 5.
  race.opponents.push_back({1, 1, {2, 5, 1, 4}, std::string("rival")});
  ASSERT_TRUE(f.game().tables.exl_level_data.RewriteOnlineRow(race));
  Create(300, 1);
  EXPECT_EQ(f.Car("AI1").m_level, (std::array<int, 4>{2, 5, 1, 4}));
  const data::CarRow& row = Row(f.game().tables.exl_role_data.FindById(1)->car_size, 1);
  EXPECT_EQ(f.Car("AI1").m_maxhp, row.hp.At(2));
  EXPECT_EQ(f.Model("AI1").PhysicsParam(platform::WHEEL_MAX_ANGULAR), row.topSpeed.At(5));
}

TEST_F(CarCreation, ALevelNamingAMissingRacerOrCarIsRefusedBeforeAnythingLoads) {
  f.rm().SetPlayerChoice(f.rm().PlayerCarId(), 99);
  EXPECT_FALSE(f.Start(1, 1));
  EXPECT_TRUE(
      f.game().log.Contains("race refused: no racer 99 or car 1 for the player at level_1_1"));
  EXPECT_TRUE(f.game().log.Contains("error no role"));
  // The valid racer is restored so that the second refusal can only come from the AI slot.
  f.rm().SetPlayerChoice(f.rm().PlayerCarId(), 1);
  // A slot whose car the racer's car class lacks (the row is rewritten behind the table's back).
  data::LevelRow& row = const_cast<data::LevelRow&>(*f.game().tables.exl_level_data.Find(1, 1));
  // Index 2 is the slot that the log counts as 3.
  row.m_aiTypeList[2] = 99;
  EXPECT_FALSE(f.Start(1, 1));
  EXPECT_TRUE(f.game().log.Contains("race refused: no racer " +
                                    std::to_string(row.m_aiRoleList[2]) +
                                    " or car 99 at level_1_1 slot 3"));
  // Gives a wrongly accepted start time to load something before the scene, cars and loading page
  // are checked.
  f.Frames(5);
  EXPECT_EQ(f.world().scene(), nullptr);
  EXPECT_TRUE(f.game().carlist.empty());
  EXPECT_FALSE(f.game().ui.IsOpen("loading"));
}

TEST_F(CarCreation, AStartPointRefusesAMissingRacerBeforeItMakesACar) {
  Create(1, 1);
  const std::size_t cars = f.world().cars().size();
  // The choice turns invalid only after the race has started, so the start point's own check is
  // reached instead of the one in Start.
  f.rm().SetPlayerChoice(f.rm().PlayerCarId(), 99);
  auto* start = race::BehaviourOf<race::StartPoint>(f.world(), f.Handle("start1_0"));
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->Event_CreatePlayer(0));
  EXPECT_TRUE(f.game().log.Contains("CreatePlayer refused: no racer 99"));
  EXPECT_EQ(f.world().cars().size(), cars);
}

TEST(CarPhysics, ParametersByNameAndId) {
  testing_support::RaceFixture f;
  const auto& cars = *f.rm().GetCarData(1)->cars;
  EXPECT_EQ(race::RaceManager::GetCarPhysicsID("TURN_MAX"), platform::TURN_MAX);
  // CAR_PARAM_MAX is the end marker: it has an entry in the name array, yet the lookup does not
  // accept it as a parameter.
  EXPECT_EQ(race::RaceManager::GetCarPhysicsID("CAR_PARAM_MAX"), std::nullopt);
  EXPECT_EQ(race::RaceManager::GetCarPhysicsID("hp"), std::nullopt);
  EXPECT_EQ(race::RaceManager::GetCarPhysicsByName(1, "TURN_MAX", cars), 0.28);
  EXPECT_EQ(race::RaceManager::GetCarPhysicsByName(1, "AERO_LOAD", cars),
            race::RaceManager::GetCarPhysicsByID(1, platform::AERO_LOAD, cars));
  // An unknown name gives no value rather than 0, which could pass for a real parameter.
  EXPECT_EQ(race::RaceManager::GetCarPhysicsByName(1, "nothing", cars), std::nullopt);
  EXPECT_EQ(race::car_physics_enum_string[platform::CAR_PARAM_MAX], "CAR_PARAM_MAX");
}

}  // namespace
