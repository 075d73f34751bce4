/*
 * Puts cars and missiles into trigger areas on a square course and checks what the areas do to
 * them and what their handlers return. Area describes one entity as JSON, SquareWith builds the
 * scene around it, and the fixture loads it before the cars are made. A test then either moves a
 * car with Place, which sets off the areas it enters and leaves, or calls Event_Enter and
 * Event_Leave itself. Mark and RecordSince bracket an action, so that the recorded calls checked
 * are those it caused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "race/track/branchroad.hpp"
#include "race/track/crossroad.hpp"
#include "race/track/flying.hpp"
#include "race/track/resetarea.hpp"
#include "race/track/reversepath.hpp"
#include "support/track_fixture.hpp"

namespace {

using nlohmann::json;
using testing_support::SquareWith;
using testing_support::TrackFixture;

// Left out, the properties stay an empty object and the entity runs on its declared defaults: a
// branchroad then has factor 1 and a reducer 0.6.
json Area(const std::string& name, const std::string& behaviour, double at, double length,
          json properties = json::object()) {
  return {{"name", name},
          {"behaviour", behaviour},
          {"at", at},
          {"length", length},
          {"properties", properties}};
}

bool Has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A branch that leaves the square's first side at 40 m and comes back on its second at 125 m,
// before the second checkpoint.
json WithBranch(json scene) {
  // The square's sides are 100 m, so 125 along the course is 25 m up the second side, which is
  // where the last point (100, 0, 25) lies. The first point is likewise the spot at 40 m on the
  // first side.
  scene["paths"]["branch_1"] = {
      {"kind", "branch"},
      {"from", 40},
      {"to", 125},
      {"points", {{40, 0, 0}, {60, 0, -30}, {130, 0, -30}, {130, 0, 25}, {100, 0, 25}}}};
  return scene;
}

// The uniform value that makes the branch's draw come out as n (1 to 10).
double DrawOf(int n) {
  // The division is in floating point, so small draws do not collapse to 0: n = 1 gives 0 and n =
  // 4 gives 3 / 180000, about 0.0000167.
  return (n - 1) / 180000.0;
}

// One row of the branch table: the area's two settings, the car sent in, the draw it gets, and
// whether it should end up on the branch.
struct BranchCase {
  double factor;
  bool actonplayer;
  const char* car;
  int draw;
  bool switched;
};
// GoogleTest finds this by argument lookup and uses it to describe the row in a failure; without
// it the struct would be shown as raw bytes.
void PrintTo(const BranchCase& c, std::ostream* os) {
  *os << c.car << " factor " << c.factor << " actonplayer " << c.actonplayer << " draw " << c.draw;
}

class TrackBranchroad : public ::testing::TestWithParam<BranchCase> {};

TEST_P(TrackBranchroad, SendsACompetitorDownTheBranchByChance) {
  const BranchCase c = GetParam();
  TrackFixture f;
  f.LoadJson(WithBranch(SquareWith(
      {Area("branch", "branchroad", 60, 10,
            {{"roadname", "branch_1"}, {"factor", c.factor}, {"actonplayer", c.actonplayer}})})));
  f.MakeCars();
  // Queued before the car is placed, because landing in the area at 65 m is what takes the draw.
  f.bridge().QueueUniform(DrawOf(c.draw));
  f.Place(c.car, 65, 0);
  EXPECT_EQ(f.world().PathName(f.Named(c.car)), c.switched ? "branch_1" : "Railway_path");
}

// With factor 0.3 the draws 1 to 3 out of 10 switch and 4 is the first that does not; factor 1
// takes even a 10. The last two rows differ in actonplayer alone: the same lucky draw leaves the
// player on the main road unless it is set.
INSTANTIATE_TEST_SUITE_P(Draws, TrackBranchroad,
                         ::testing::Values(BranchCase{0.3, false, "AI1", 1, true},
                                           BranchCase{0.3, false, "AI1", 3, true},
                                           BranchCase{0.3, false, "AI1", 4, false},
                                           BranchCase{0.3, false, "AI1", 10, false},
                                           BranchCase{1, false, "AI1", 10, true},
                                           BranchCase{0.3, false, "Player", 1, false},
                                           BranchCase{0.3, true, "Player", 1, true}));

// No factor is given, so the default of 1 makes the branch certain and no draw has to be queued.
TEST(TrackBranchroad, TakesProjectilesOnlyWhenItActsOnThePlayerAndIgnoresAnEmptyRoad) {
  for (const bool act : {true, false}) {
    TrackFixture f;
    f.LoadJson(WithBranch(SquareWith(
        {Area("branch", "branchroad", 60, 10, {{"roadname", "branch_1"}, {"actonplayer", act}}),
         Area("nowhere", "branchroad", 90, 4)},
        true)));
    f.MakeCars();
    f.Frames(60);
    ASSERT_TRUE(f.CarOf("Player").FireItem(1));
    // at() throws when no missile was made, so the test fails here and not on a bad handle later.
    const platform::EntityHandle missile = f.world().Projectiles().at(0);
    // Three seconds for the missile to fly into the area at 60 m and be switched or left alone.
    f.Frames(60 * 3);
    EXPECT_EQ(f.world().PathName(missile), act ? "branch_1" : "Railway_path") << act;
    // This area names no road, so entering it is answered with 0 even for a competitor.
    EXPECT_EQ(f.Behaviour<race::Branchroad>("nowhere").Event_Enter(f.Named("AI1"), 0, 0), 0);
  }
}

TEST(TrackCrossroad, RevisesTheWayOfNonCompetitorsOnly) {
  TrackFixture f;
  f.LoadJson(SquareWith({Area("cross", "crossroad", 50, 3)}, true));
  f.MakeCars();
  f.Frames(60);
  ASSERT_TRUE(f.CarOf("Player").FireItem(1));
  const platform::EntityHandle missile = f.world().Projectiles().at(0);
  race::Crossroad& cross = f.Behaviour<race::Crossroad>("cross");
  // The first side runs along x from 0, so 50 m along the course is x = 50.
  EXPECT_EQ(cross.m_pos.x, 50);
  // The answer tells whether the crossroad dealt with the visitor: 1 for a missile, 0 for a racing
  // car, on entry and on leaving alike.
  EXPECT_EQ(cross.Event_Enter(missile, 0, 0), 1);
  EXPECT_EQ(cross.Event_Leave(missile, 0, 0), 1);
  EXPECT_EQ(cross.Event_Enter(f.Named("Player"), 0, 0), 0);
  EXPECT_EQ(cross.Event_Leave(f.Named("Player"), 0, 0), 0);
  f.Place("AI1", 51, -3);  // three metres right of the middle
  // Right of the road is negative z but a positive lane, so z = -3 reads as lane 3. The car keeps
  // it, as the crossroad does not pull a competitor to the middle.
  EXPECT_NEAR(f.CarOf("AI1").lane(), 3, 1e-9);
}

TEST(TrackReversepath, DrivesTheLoopAndTurnsThePlayersCamera) {
  TrackFixture f;
  f.LoadJson(SquareWith({Area("loop", "reversepath", 120, 20)}));
  f.MakeCars();
  const platform::EntityHandle player = f.Named("Player");
  race::Reversepath& loop = f.Behaviour<race::Reversepath>("loop");
  // Marked before the entry, so the camera calls found below come from it and not from loading or
  // making the cars.
  std::size_t mark = f.Mark();
  EXPECT_EQ(loop.Event_Enter(player, 0, 0), 1);
  EXPECT_TRUE(f.CarOf("Player").loop_driving());
  EXPECT_TRUE(f.RacerOf("Player").m_reverse);
  EXPECT_EQ(f.RacerOf("Player").m_cameraid, 0);
  std::vector<std::string> seen = f.RecordSince(mark);
  EXPECT_TRUE(Has(seen, "camera EnableTargetUp true"));
  EXPECT_TRUE(Has(seen, "camera ActiveProfile GameCamera_on_circle 1"));
  // Marked again, so the calls of the entry cannot satisfy the checks on leaving.
  mark = f.Mark();
  EXPECT_EQ(loop.Event_Leave(player, 0, 0), 1);
  EXPECT_FALSE(f.CarOf("Player").loop_driving());
  EXPECT_FALSE(f.RacerOf("Player").m_reverse);
  seen = f.RecordSince(mark);
  EXPECT_TRUE(Has(seen, "camera EnableTargetUp false"));
  EXPECT_TRUE(Has(seen, "camera ActiveProfile GameCamera 1"));
  // An AI car loops without touching the camera; a non-car is refused.
  f.RacerOf("AI1").m_cameraid = 1;
  mark = f.Mark();
  // x = 100, z = 30 is on the second side, 130 m along the course, which the loop area covers.
  f.Place("AI1", 100, 30);
  EXPECT_TRUE(f.CarOf("AI1").loop_driving());
  EXPECT_TRUE(f.RacerOf("AI1").m_reverse);
  // The player's entry leaves this id at 0. The AI car's was set to 1 beforehand, so an unwanted
  // write would show.
  EXPECT_EQ(f.RacerOf("AI1").m_cameraid, 1);
  EXPECT_TRUE(f.RecordSince(mark).empty());
  EXPECT_EQ(loop.Event_Enter(f.Named("level"), 0, 0), 0);
  EXPECT_EQ(loop.Event_Leave(f.Named("level"), 0, 0), 0);
}

TEST(TrackResetarea, PutsACarThatLeftTheRoadBackAtTheFirstAreaItReached) {
  TrackFixture f;
  // Moves an area off the road to lane 14, where a car placed at z = -14 lands in it.
  const json off_road = {{"area_lane", 14}, {"area_width", 10}};
  json a = Area("reset_a", "resetarea", 20, 30);
  json b = Area("reset_b", "resetarea", 60, 30);
  // update merges these keys into the entity itself, beside "at" and "length", not into its
  // "properties".
  a.update(off_road);
  b.update(off_road);
  f.LoadJson(SquareWith({a, b}));
  f.MakeCars();
  testing_support::FakeRacer& player = f.RacerOf("Player");
  f.Place("Player", 30, -14);  // 14 m right of the road
  EXPECT_TRUE(player.m_reset);
  // The car goes back to the area's own point at 20 m, not to the 30 m where it left the road, and
  // faces along the first side.
  EXPECT_EQ(player.m_resetpos.x, 20);
  EXPECT_EQ(player.m_resetforward.x, 1);
  EXPECT_TRUE(f.bridge().camera().frozen());
  // Another area before the car is back keeps the first point.
  f.Place("Player", 70, -14);
  EXPECT_EQ(player.m_resetpos.x, 20);
  EXPECT_TRUE(f.bridge().camera().frozen());
  // A little over a second, enough for the reset to end: the car is then at 20 m in the middle of
  // the road and the camera is released.
  f.Frames(62);
  EXPECT_FALSE(player.m_reset);
  EXPECT_NEAR(f.world().PathDistance(f.Named("Player")), 20, 1e-6);
  EXPECT_NEAR(f.CarOf("Player").lane(), 0, 1e-6);
  EXPECT_FALSE(f.bridge().camera().frozen());
  // An AI car is put back too, but the camera is the player's.
  f.Place("AI1", 70, -14);
  EXPECT_TRUE(f.RacerOf("AI1").m_reset);
  // Reset points are kept per car. The player's earlier visit to reset_b was ignored, but for this
  // car it is the first area, so it gets 60.
  EXPECT_EQ(f.RacerOf("AI1").m_resetpos.x, 60);
  EXPECT_FALSE(f.bridge().camera().frozen());
  EXPECT_EQ(f.Behaviour<race::Resetarea>("reset_a").Event_Enter(f.Named("level"), 0, 0), 1);
}

TEST(TrackFlying, CountsEveryJumpOfThePlayersCar) {
  TrackFixture f;
  f.LoadJson(SquareWith({Area("jump", "flying", 50, 6)}));
  f.MakeCars();
  f.Place("Player", 52, 0);
  // Takes the car out of the area, so that the next placement is a new entry and counts as a
  // second jump.
  f.Place("Player", 20, 0);
  f.Place("Player", 52, 0);
  // Two entries give a count of 2 and banner 4 twice; an AI car's jump shows no banner.
  EXPECT_EQ(f.RacerOf("Player").trophies[8], 2);
  EXPECT_EQ(f.RacerOf("Player").banners, (std::vector<int>{4, 4}));
  f.Place("AI1", 52, 0);
  EXPECT_TRUE(f.RacerOf("AI1").banners.empty());
  race::Flying& jump = f.Behaviour<race::Flying>("jump");
  // The answers do not follow the counting. The player's entry, which is counted, gives 0, while
  // an AI car or a non-car gives 1; on leaving, the AI car gives 0 and the non-car 1.
  EXPECT_EQ(jump.Event_Enter(f.Named("AI1"), 0, 0), 1);
  EXPECT_EQ(jump.Event_Leave(f.Named("AI1"), 0, 0), 0);
  EXPECT_EQ(jump.Event_Enter(f.Named("level"), 0, 0), 1);
  EXPECT_EQ(jump.Event_Leave(f.Named("level"), 0, 0), 1);
  EXPECT_EQ(jump.Event_Enter(f.Named("Player"), 0, 0), 0);
}

// The ratio is held twice, as a number for the car and as the text it has in the recorded message.
struct GroundCase {
  int pendant;
  double ratio;
  const char* shown;
};
void PrintTo(const GroundCase& c, std::ostream* os) {
  *os << "pendant " << c.pendant;
}

class TrackReducer : public ::testing::TestWithParam<GroundCase> {};

TEST_P(TrackReducer, SlowsByTheGroundOrTheGrassPendantAndBlocksDrifting) {
  const GroundCase c = GetParam();
  TrackFixture f;
  f.LoadJson(SquareWith({Area("grass", "reducer", 50, 18, {{"ground_effect", 2}})}));
  f.MakeCars();
  // Set before the car is placed, because the pendant is taken into account on entry.
  f.RacerOf("Player").m_extra_equip = c.pendant;
  std::size_t mark = f.Mark();
  f.Place("Player", 55, 0);
  host::CarModel& car = f.CarOf("Player");
  EXPECT_DOUBLE_EQ(car.speed_down_ratio(), c.ratio);
  EXPECT_TRUE(Has(f.RecordSince(mark), std::string("message 1005 1.3 Player ") + c.shown + " 0"));
  EXPECT_FALSE(car.drift_enabled());
  EXPECT_EQ(car.wheel_effects(), std::vector<int>{2});
  // Leaving has to undo all that the entry did: speed ratio, drift block and wheel effect.
  mark = f.Mark();
  f.Place("Player", 20, 0);
  EXPECT_DOUBLE_EQ(car.speed_down_ratio(), 1);
  EXPECT_TRUE(Has(f.RecordSince(mark), "message 1008 1.3 Player 0 0"));
  EXPECT_TRUE(car.drift_enabled());
  EXPECT_TRUE(car.wheel_effects().empty());
}

// The area sets no factor, so 0.6 is the declared default. Pendant 1 softens it to 0.8, pendant 2
// cancels the slowing, and pendant 3 changes nothing. Drifting stays blocked and the wheel effect
// shows in all four cases, even at ratio 1.
INSTANTIATE_TEST_SUITE_P(Pendants, TrackReducer,
                         ::testing::Values(GroundCase{0, 0.6, "0.6"}, GroundCase{1, 0.8, "0.8"},
                                           GroundCase{2, 1, "1"}, GroundCase{3, 0.6, "0.6"}));

TEST(TrackAreas, AnAreaDisabledByItsPortIgnoresEveryoneUntilEnabled) {
  TrackFixture f;
  // The branch names a road because an empty one answers 0 even when enabled, which would hide the
  // difference between the two states.
  json scene =
      SquareWith({Area("cross", "crossroad", 100, 3),
                  Area("branch", "branchroad", 110, 3, {{"roadname", "branch_1"}, {"factor", 0}}),
                  Area("loop", "reversepath", 120, 3), Area("reset", "resetarea", 130, 3),
                  Area("jump", "flying", 140, 3), Area("grass", "reducer", 150, 3),
                  Area("coin", "gold", 160, 0), Area("glove", "boxingglove", 170, 0)},
                 true);
  const std::vector<std::string> names = {"cross", "branch", "loop", "reset",
                                          "jump",  "grass",  "coin", "glove"};
  // Builds one event graph per port. It has no wires, just a sequence that sends the port to all
  // eight areas with no delay.
  for (const char* port : {"Disable", "Enable"}) {
    json sequence = json::array();
    for (const std::string& name : names)
      sequence.push_back({{"delay", 0}, {"port", name + "." + port}});
    scene["eventgraphs"][std::string("eventgraph/") + port + ".xml"] = {{"wires", json::array()},
                                                                        {"sequence", sequence}};
  }
  f.LoadJson(WithBranch(scene));
  f.MakeCars();
  f.Frames(60);
  ASSERT_TRUE(f.CarOf("Player").FireItem(1));
  f.CarOf("Player").Pause(true);
  f.CarOf("AI1").Pause(true);
  const platform::EntityHandle missile = f.world().Projectiles().at(0);
  const platform::EntityHandle ai = f.Named("AI1");
  // Asks the areas directly and keeps their answers in the order of names, so position 0 is the
  // crossroad and position 2 the loop.
  auto answers = [&](platform::EntityHandle other) {
    std::vector<int> out;
    for (const std::string& name : names)
      out.push_back(race::BehaviourOf<race::EntityBehaviour>(f.entities(), f.Named(name))
                        ->Event_Enter(other, 0, 0));
    return out;
  };
  f.world().StartEventGraph("eventgraph/Disable.xml");
  // The sequence is run by the world's frames, so even a delay of 0 needs one before the areas
  // change.
  f.Frames(1);
  EXPECT_EQ(answers(ai), std::vector<int>(names.size(), 0));
  EXPECT_EQ(answers(missile), std::vector<int>(names.size(), 0));
  // Disabled slow ground does not slow a car driving onto it.
  f.Place("AI1", 151, 0);
  EXPECT_DOUBLE_EQ(f.CarOf("AI1").speed_down_ratio(), 1);
  // Off the grass again before it is enabled, so the car is not standing in it at that moment.
  f.Place("AI1", 20, 0);

  f.world().StartEventGraph("eventgraph/Enable.xml");
  f.Frames(1);
  // The crossroad's 0 is its normal refusal of a competitor, not a sign that it is still disabled.
  // The branch answers 1 although its factor is 0, so a 1 does not mean that the car was switched.
  EXPECT_EQ(answers(ai), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1}));
  // A missile turns the picture round: the crossroad takes it, and the loop refuses it because it
  // is not a car.
  EXPECT_EQ(answers(missile), (std::vector<int>{1, 1, 0, 1, 1, 1, 1, 1}));
}

}  // namespace
