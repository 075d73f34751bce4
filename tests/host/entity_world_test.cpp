#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/entity_test_support.hpp"

namespace {

using nlohmann::json;
using testing_support::SceneFixture;
using testing_support::SquareScene;

std::vector<std::string> Matching(const testing_support::EventLog& log, std::string_view prefix) {
  std::vector<std::string> out;
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

TEST(EntityWorld, EventGraphRunsItsPortsInOrderAfterTheirDelays) {
  SceneFixture f(7);
  ASSERT_TRUE(f.Load("t2"));
  EXPECT_FALSE(f.world().StartEventGraph("eventgraph/none.xml"));
  EXPECT_TRUE(f.world().StartEventGraph("eventgraph/level2.xml"));
  f.Frames(1);
  // Init: the player's car at start point 0 of layout 2, then the AI slots 1 .. 7.
  std::vector<std::string> created = Matching(f.log, "start2_");
  ASSERT_EQ(created.size(), 8u);
  EXPECT_EQ(created[0], "start2_0 Event_CreatePlayer 0");
  EXPECT_EQ(created[7], "start2_7 Event_CreateAI 7");
  EXPECT_EQ(f.world().cars().size(), 8u);
  EXPECT_TRUE(f.Named("Player"));
  EXPECT_TRUE(f.CarOf("AI3").IsPlayer() == false);
  EXPECT_TRUE(f.CarOf("Player").IsPlayer());
  EXPECT_TRUE(Matching(f.log, "level Event_start_camera_1").empty());
  f.Frames(30);
  EXPECT_EQ(Matching(f.log, "level Event_start_camera_1").size(), 1u);
  f.Frames(60 * 6);
  EXPECT_EQ(Matching(f.log, "level ").size(), 6u);  // every step once
  EXPECT_TRUE(f.CarOf("AI7").racing());
  EXPECT_NE(f.bridge().record().Lines().end(),
            std::find(f.bridge().record().Lines().begin(), f.bridge().record().Lines().end(),
                      "problem event graph eventgraph/none.xml is not in the scene"));
}

TEST(EntityWorld, APortNoBehaviourDeclaresIsAProblemNotACall) {
  SceneFixture f(0);
  json scene = SquareScene();
  scene["eventgraphs"]["eventgraph/level.xml"]["sequence"].push_back(
      {{"delay", 0}, {"port", "start_0.Explode"}});
  f.LoadJson(scene);
  f.world().StartEventGraph("eventgraph/level.xml");
  f.Frames(70);
  ASSERT_FALSE(f.world().problems().empty());
  EXPECT_EQ(f.world().problems().back(), "entity start_0 has no input port Explode");
}

TEST(EntityWorld, LookupByNameAndIdWithHandlesThatAreNeverReused) {
  SceneFixture f(1);
  json scene = SquareScene();
  scene["entities"].push_back(
      {{"name", "coin"}, {"behaviour", "test_pickup"}, {"at", 50}, {"lane", 1}});
  f.LoadJson(scene);
  const platform::EntityHandle coin = f.Named("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(f.game().entity_system.Name(coin), "coin");
  EXPECT_EQ(f.game().entity_system.Behaviour(coin), "test_pickup");
  EXPECT_EQ(f.game().entity_system.Position(coin).x, 50);
  EXPECT_EQ(f.game().entity_system.Position(coin).z, -1);  // one metre to the right of +x
  f.StartRace();
  f.Frames(60 * 5);
  // Both cars touched the coin; the first took it, and it is gone for good.
  EXPECT_EQ(Matching(f.log, "coin touch").size(), 1u);
  EXPECT_EQ(Matching(f.log, "coin collected").size(), 1u);
  EXPECT_FALSE(f.game().entity_system.Exists(coin));
  EXPECT_FALSE(f.Named("coin"));
  EXPECT_EQ(f.game().entity_system.Script(coin), nullptr);
  // Ids of made entities never repeat one that went.
  const platform::EntityHandle player = f.Named("Player");
  f.CarOf("Player").FireItem(1);
  for (platform::EntityHandle p : f.world().Projectiles()) {
    EXPECT_NE(p, coin);
    EXPECT_NE(p, player);
  }
}

TEST(EntityWorld, AreasHearCarsCrossingAndMovesInAndOut) {
  SceneFixture f(0);
  json scene = SquareScene();
  // A thin area that a car at speed passes within one frame, and a wide one.
  scene["entities"].push_back({{"name", "thin"}, {"behaviour", "test_area"}, {"at", 60}});
  scene["entities"].push_back(
      {{"name", "wide"}, {"behaviour", "test_area"}, {"at", 150}, {"length", 40}});
  f.LoadJson(scene);
  f.StartRace();
  f.Frames(60 * 20, 1.0 / 10);  // large steps
  const auto thin = Matching(f.log, "thin ");
  ASSERT_GE(thin.size(), 2u);
  EXPECT_EQ(thin[0], "thin enter Player");
  EXPECT_EQ(thin[1], "thin leave Player");
  f.log.clear();
  // Placing the car inside the wide area enters it; placing it out leaves it.
  platform::CarComponent& car = *f.game().entity_system.Car(f.Named("Player"));
  car.Stop();
  car.SetPosition({100, 0, 70});  // 170 m along the square
  EXPECT_EQ(Matching(f.log, "wide "), std::vector<std::string>{"wide enter Player"});
  car.SetPosition({100, 0, 75});
  EXPECT_EQ(Matching(f.log, "wide ").size(), 1u);  // still inside: nothing new
  car.SetPosition({50, 0, 100});
  EXPECT_EQ(Matching(f.log, "wide ").back(), "wide leave Player");
}

TEST(EntityWorld, AnAreaOffTheRoadHearsOnlyCarsPlacedOffTheRoad) {
  SceneFixture f(1);
  json scene = SquareScene();
  scene["entities"].push_back({{"name", "fall"},
                               {"behaviour", "test_area"},
                               {"at", 200},
                               {"length", 60},
                               {"area_lane", 14},
                               {"area_width", 10}});
  f.LoadJson(scene);
  f.StartRace();
  f.Frames(60 * 30);
  EXPECT_TRUE(Matching(f.log, "fall ").empty());
  platform::CarComponent& car = *f.game().entity_system.Car(f.Named("AI1"));
  car.SetPosition({80, -5, 114});  // 220 m along, 14 m to the right: off the road
  EXPECT_EQ(Matching(f.log, "fall "), std::vector<std::string>{"fall enter AI1"});
  car.SetPosition({80, 0, 100});  // put back on the road
  car.Adjust();
  EXPECT_EQ(Matching(f.log, "fall ").back(), "fall leave AI1");
}

TEST(EntityWorld, OutputPortsReachTheInputPortsWiredToThem) {
  SceneFixture f(0);
  json scene = SquareScene();
  scene["entities"].push_back({{"name", "gate"}, {"behaviour", "test_area"}, {"at", 60}});
  scene["entities"].push_back({{"name", "later"}, {"behaviour", "test_area"}, {"at", 80}});
  // Entering the gate disables the later area.
  scene["wires"] = {{{"from", "gate.Enter"}, {"to", "later.Disable"}}};
  f.LoadJson(scene);
  f.StartRace();
  f.Frames(60 * 8);
  EXPECT_EQ(Matching(f.log, "gate enter").size(), 1u);
  EXPECT_TRUE(Matching(f.log, "later ").empty());
  EXPECT_FALSE(f.game().entity_system.Properties(f.Named("later"))->Flag("bEnable", true));
}

TEST(EntityWorld, ABetterCarIsFaster) {
  SceneFixture f(1);
  f.tunings[0] = {90, 780, 0.23};   // the player's car: car 1 at level 1
  f.tunings[1] = {110, 980, 0.28};  // a better car, placed behind it
  f.LoadJson(SquareScene());
  f.StartRace();
  platform::CarComponent& player = *f.game().entity_system.Car(f.Named("Player"));
  platform::CarComponent& ai = *f.game().entity_system.Car(f.Named("AI1"));
  f.Frames(60 * 30);
  EXPECT_GT(ai.RaceProgress(), player.RaceProgress() + 0.1);
  EXPECT_EQ(ai.Place(), 1);
  EXPECT_EQ(player.Place(), 2);
  EXPECT_GT(ai.Speed(), 0);
}

TEST(EntityWorld, ProjectilesNeverHitTheirShooter) {
  SceneFixture f(1);
  f.LoadJson(SquareScene());
  f.StartRace();
  f.Frames(60);
  // The player leads; its missile leaves it and the AI behind never meets it.
  host::CarModel& player = f.CarOf("Player");
  ASSERT_EQ(player.Place(), 1);
  EXPECT_TRUE(player.FireItem(1));
  f.Frames(60 * 40);
  EXPECT_TRUE(Matching(f.log, "Player damage").empty());
  // The AI behind fires at the player ahead: the player takes 25, by no player.
  f.log.clear();
  EXPECT_TRUE(f.CarOf("AI1").FireItem(1));
  EXPECT_EQ(Matching(f.log, "Player font"), std::vector<std::string>{"Player font 5"});
  f.Frames(60 * 20);
  EXPECT_EQ(Matching(f.log, "missile touch"), std::vector<std::string>{"missile touch Player"});
  EXPECT_EQ(Matching(f.log, "Player damage"), std::vector<std::string>{"Player damage 25"});
  EXPECT_EQ(Matching(f.log, "AI1 font"), std::vector<std::string>{"AI1 font 7"});
  EXPECT_TRUE(Matching(f.log, "AI1 damage").empty());
  EXPECT_TRUE(f.world().Projectiles().empty());
}

TEST(EntityWorld, ProjectilesPassAreasButTouchNoPickUps) {
  SceneFixture f(0);
  json scene = SquareScene();
  scene["entities"].push_back({{"name", "coin"}, {"behaviour", "test_pickup"}, {"at", 150}});
  scene["entities"].push_back({{"name", "gate"}, {"behaviour", "test_area"}, {"at", 160}});
  f.LoadJson(scene);
  f.StartRace();
  f.Frames(60);
  // Stop the player before both, then fire past them.
  host::CarModel& player = f.CarOf("Player");
  ASSERT_LT(f.world().PathDistance(f.Named("Player")), 140);
  f.log.clear();
  ASSERT_TRUE(player.FireItem(5));
  player.Stop();
  f.Frames(60 * 3);
  EXPECT_TRUE(Matching(f.log, "coin ").empty());
  EXPECT_EQ(Matching(f.log, "gate "),
            (std::vector<std::string>{"gate enter tuoluo", "gate leave tuoluo"}));
}

TEST(EntityWorld, AShieldTakesOneHitAndTheRefusalIsScriptable) {
  SceneFixture f(1);
  f.LoadJson(SquareScene());
  EXPECT_TRUE(f.world().cars().empty());  // cars come with the graph's Init
  f.StartRace();
  host::CarModel& player = f.CarOf("Player");
  host::CarModel& ai = f.CarOf("AI1");
  player.RefuseFire(1);
  EXPECT_FALSE(player.FireItem(4));
  EXPECT_TRUE(player.FireItem(4));
  EXPECT_GT(player.shield_time(), 0);
  EXPECT_TRUE(ai.FireItem(1));
  f.Frames(60 * 4);
  EXPECT_TRUE(Matching(f.log, "Player damage").empty());
  EXPECT_EQ(player.shield_time(), 0);
  EXPECT_EQ(f.CarScriptOf("Player").achieved, std::vector<int>{4});
  EXPECT_TRUE(f.CarScriptOf("AI1").achieved.empty());
  EXPECT_FALSE(player.FireItem(9));
  player.Pause(true);
  EXPECT_FALSE(player.FireItem(3));
}

TEST(EntityWorld, NitroReportsItsSpeedChangeAndRaisesTheRatio) {
  SceneFixture f(0);
  f.LoadJson(SquareScene());
  f.StartRace();
  host::CarModel& player = f.CarOf("Player");
  const double before = player.Speed();
  EXPECT_TRUE(player.FireItem(3));
  EXPECT_EQ(f.CarScriptOf("Player").speed_change, 3);
  EXPECT_EQ(player.speed_up_ratio(), 1.5);
  f.Frames(120);
  EXPECT_GT(player.Speed(), before);
  player.SetSpeedChangeTime(5);  // as a boost pad does
  EXPECT_EQ(f.CarScriptOf("Player").speed_change, 8);
  f.game().entity_system.SendEntityMessage(1006, "1.3", f.Named("Player"), 150, 0);
  EXPECT_EQ(f.bridge().record().Lines().back(), "message 1006 1.3 Player 150 0");
}

TEST(EntityWorld, PhysicsParametersByNameAndDriftMarksInCurves) {
  EXPECT_EQ(platform::CarPhysicsId("TURN_MAX"), 16);
  EXPECT_EQ(platform::CarPhysicsId("WHEEL_MAX_ANGULAR"), 27);
  EXPECT_EQ(platform::CarPhysicsId("CAR_PARAM_MAX"), std::nullopt);
  EXPECT_EQ(platform::CarPhysicsId("turn_max"), std::nullopt);
  EXPECT_EQ(platform::kCarPhysicsNames[platform::POWER_INCREMENT], "POWER_INCREMENT");

  SceneFixture f(1);
  ASSERT_TRUE(f.Load("t2"));
  f.StartRace();
  host::CarModel& player = f.CarOf("Player");
  host::CarModel& ai = f.CarOf("AI1");
  EXPECT_EQ(player.PhysicsParam(platform::POWER_INCREMENT), 780);
  ai.EnableDrift(false);
  int player_marks = 0, ai_marks = 0, straight = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    f.Frames(1);
    player_marks += player.IsDrifting();
    ai_marks += ai.IsDrifting();
    straight += !player.IsDrifting();
  }
  EXPECT_GT(player_marks, 0);
  EXPECT_GT(straight, player_marks);  // only in the curves
  EXPECT_EQ(ai_marks, 0);
}

TEST(EntityWorld, TheHostLoadsTheSceneTheShellIsAskedForAndEndsIt) {
  SceneFixture f(0);
  f.game().bridge.StartLoading("scene/levels/t4/t4.lv");
  f.bridge().loading_step = 100;
  EXPECT_EQ(f.game().bridge.GetLoadingStep(), 100);
  EXPECT_EQ(f.world().scene(), nullptr);  // between frames, not inside the request
  f.Frames(1);
  ASSERT_NE(f.world().scene(), nullptr);
  EXPECT_EQ(f.world().scene()->scene, "scene/levels/t4/t4.lv");
  EXPECT_TRUE(f.Named("level"));
  f.world().StartEventGraph("eventgraph/level3.xml");
  f.Frames(2);
  EXPECT_EQ(f.world().cars().size(), 1u);
  f.game().bridge.EndLevel();
  f.Frames(1);
  EXPECT_EQ(f.world().scene(), nullptr);
  EXPECT_FALSE(f.Named("Player"));
}

TEST(EntityWorld, AnimationMarksReachTheDeclaredMethods) {
  SceneFixture f(0);
  json scene = SquareScene();
  scene["entities"].push_back(
      {{"name", "glove"},
       {"behaviour", "boxingglove"},
       {"at", 300},
       {"knock", true},
       {"animation", {{"length", 3}, {"marks", {{"startactive", 1.2}, {"endactive", 1.8}}}}}});
  f.LoadJson(scene);
  f.Frames(60 * 6 + 1);
  EXPECT_EQ(Matching(f.log, "glove "),
            (std::vector<std::string>{"glove AnimStart", "glove AnimEnd", "glove AnimStart",
                                      "glove AnimEnd"}));
}

TEST(EntityWorld, UpdatesRunSceneEntitiesThenCarsInCreationOrderAndStopWhilePaused) {
  SceneFixture f(1);
  f.LoadJson(SquareScene());
  f.StartRace();
  testing_support::TestCar& player = f.CarScriptOf("Player");
  testing_support::TestCar& ai = f.CarScriptOf("AI1");
  f.order.clear();
  f.Frames(1);
  EXPECT_EQ(f.order, (std::vector<std::string>{"level", "Player", "AI1"}));
  EXPECT_EQ(player.updates, ai.updates);
  f.world().SetPaused(true);
  const double progress = f.CarOf("Player").RaceProgress();
  const int updates = player.updates;
  f.Frames(120);
  EXPECT_EQ(player.updates, updates);
  EXPECT_EQ(f.CarOf("Player").RaceProgress(), progress);
  f.world().SetPaused(false);
  f.Frames(1);
  EXPECT_EQ(player.updates, updates + 1);
}

TEST(EntityWorld, ABranchTakesTheCarAwayAndBackToTheMainPath) {
  SceneFixture f(0);
  ASSERT_TRUE(f.Load("t3"));
  f.StartRace();
  const platform::EntityHandle car = f.Named("Player");
  ASSERT_TRUE(f.game().entity_system.FollowPath(car, "branch_1", true));
  EXPECT_FALSE(f.game().entity_system.FollowPath(car, "nowhere", true));
  bool on_branch = false, back = false;
  double last = f.CarOf("Player").RaceProgress();
  for (int i = 0; i < 60 * 60 && !back; ++i) {
    f.Frames(1);
    const double progress = f.CarOf("Player").RaceProgress();
    EXPECT_GE(progress, last);
    last = progress;
    if (f.world().PathName(car) == "branch_1") on_branch = true;
    if (on_branch && f.world().PathName(car) == "Railway_path") back = true;
  }
  EXPECT_TRUE(on_branch);
  EXPECT_TRUE(back);
}

// Every car's progress and place after a whole minute of racing.
std::vector<double> Race(unsigned long long seed, std::string_view city) {
  SceneFixture f(7);
  f.host().world().Seed(seed);
  EXPECT_TRUE(f.Load(city));
  f.StartRace();
  f.Frames(60 * 40);
  std::vector<double> out;
  for (platform::EntityHandle car : f.world().cars()) {
    out.push_back(f.game().entity_system.Car(car)->RaceProgress());
    out.push_back(f.game().entity_system.Car(car)->Place());
  }
  return out;
}

TEST(EntityWorld, TheSameSeedRacesTheSameRace) {
  for (const char* city : {"t2", "t6"}) {
    SCOPED_TRACE(city);
    const auto first = Race(7, city);
    EXPECT_EQ(first, Race(7, city));
    EXPECT_NE(first, Race(8, city));
  }
}

}  // namespace

// A long loop whose two ends are hairpins of 7 m radius: sharper than car 1's steering lock
// at level 1 lets it follow at speed, not sharper than an AI driver's.
json HairpinScene() {
  json scene = SquareScene();
  json points = json::array();
  constexpr double kPi = 3.141592653589793, kRadius = 7, kStraight = 200;
  for (int end = 0; end < 2; ++end)
    for (int k = 0; k <= 12; ++k) {
      const double a = kPi * k / 12 + (end == 0 ? -kPi / 2 : kPi / 2);
      const double x = (end == 0 ? kStraight : 0) + kRadius * std::cos(a);
      points.push_back({x, 0, kRadius + kRadius * std::sin(a)});
    }
  scene["paths"]["Railway_path"]["points"] = points;
  return scene;
}

// The steering lock is how far a car can steer, not how fast it may corner: on equal car
// and level the player's lock (the row's `ctrl`) and an AI driver's (`ai_turnmax`) make an
// even match on curves they can both follow, and only a curve sharper than the smaller lock
// sets them apart.
TEST(EntityWorld, SteeringLockDecidesOnlyCurvesSharperThanIt) {
  struct Case {
    const char* name;
    json scene;
    bool even;
  };
  for (const Case& c :
       {Case{"square", SquareScene(), true}, Case{"hairpins", HairpinScene(), false}}) {
    SCOPED_TRACE(c.name);
    SceneFixture f(1);
    f.tunings[0] = {90, 780, 0.23};  // car 1 at level 1, as the player drives it
    f.tunings[1] = {90, 780, 0.39};  // the same car with an AI driver's lock
    f.LoadJson(c.scene);
    f.StartRace();
    f.Frames(60 * 60);
    const double player = f.world().ProgressOf(f.Named("Player"));
    const double ai = f.world().ProgressOf(f.Named("AI1"));
    ASSERT_GT(player, 1);
    if (c.even) {
      EXPECT_NEAR(player / ai, 1, 0.01);
    } else {
      EXPECT_LT(player / ai, 0.97);
    }
  }
}

// A projectile leaves from the shooter's place forward along the path: a car just behind the
// shooter is never touched, a car just ahead is.
TEST(EntityWorld, AProjectileTouchesOnlyCarsAheadOfItsShooter) {
  struct Case {
    const char* item;
    int item_id;
    double other_x;  // the AI car on the first side of the square, the shooter at 50
    bool touched;
  };
  for (const Case& c : {Case{"missile", 1, 49, false}, Case{"missile", 1, 48.5, false},
                        Case{"missile", 1, 51.5, true}, Case{"tuoluo", 5, 49, false},
                        Case{"tuoluo", 5, 51.5, true}}) {
    SCOPED_TRACE(std::string(c.item) + " other at " + std::to_string(c.other_x));
    SceneFixture f(1);
    f.LoadJson(SquareScene());
    f.StartRace();
    f.Frames(60 * 3);
    f.game().entity_system.Car(f.Named("Player"))->SetPosition({50, 0, 0});
    f.game().entity_system.Car(f.Named("AI1"))->SetPosition({c.other_x, 0, 0});
    f.log.clear();
    ASSERT_TRUE(f.CarOf("Player").FireItem(c.item_id));
    f.Frames(20);
    // Both kinds log as the test's one projectile behaviour.
    EXPECT_EQ(Matching(f.log, "missile touch AI1").size(), c.touched ? 1u : 0u);
    EXPECT_TRUE(Matching(f.log, "missile touch Player").empty());
  }
}
