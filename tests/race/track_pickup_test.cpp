/*
 * Checks the objects on the track, namely coins, item boxes, boost pads, obstacles and
 * projectiles, against a small square track built from JSON. A test loads the track, makes the
 * cars and then places a car on an object or calls the object's behaviour directly. Effects are
 * read from the fake racers, which note gold, items, trophies, contacts and damage, and from the
 * recorded messages. Time passes through Frames at 60 per second, which drives the box's return,
 * the end of a boost and the glove's cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "race/track/acc.hpp"
#include "race/track/boxingglove.hpp"
#include "race/track/gold.hpp"
#include "race/track/item_box.hpp"
#include "support/track_fixture.hpp"

namespace {

using nlohmann::json;
using testing_support::SquareWith;
using testing_support::TrackFixture;

constexpr int kDianjin = 3;  // the gold pendant
constexpr int kDaodan = 6;   // the missile pendant

// The last value is the distance along the track, and the tests place a car at the same number to
// make it meet the object.
json Point(const std::string& name, const std::string& behaviour, double at) {
  return {{"name", name}, {"behaviour", behaviour}, {"at", at}};
}

// Matches the start of a line, so a short prefix counts a message for any car and a longer one
// pins down its arguments.
long Count(const std::vector<std::string>& lines, std::string_view prefix) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

TEST(TrackGold, PaysTheCollectingCarOnceWithItsPendantAndGoes) {
  TrackFixture f;
  f.LoadJson(SquareWith({Point("coin_a", "gold", 50), Point("coin_b", "gold", 60)}));
  f.MakeCars();
  // The pendant raises the gold from 1 to 2, but the trophy still counts one coin.
  f.RacerOf("Player").m_extra_equip = kDianjin;
  f.Place("Player", 50, 0);
  EXPECT_EQ(f.RacerOf("Player").m_gold, 2);
  EXPECT_EQ(f.RacerOf("Player").trophies[11], 1);
  EXPECT_FALSE(f.Named("coin_a"));
  EXPECT_TRUE(f.game().log.Contains("enter gold"));
  // The coin is gone: the next car over the spot gets nothing.
  f.Place("AI1", 50, 0);
  EXPECT_EQ(f.RacerOf("AI1").m_gold, 0);
  f.Place("AI1", 60, 0);
  EXPECT_EQ(f.RacerOf("AI1").m_gold, 1);
  EXPECT_EQ(f.RacerOf("Player").m_gold, 2);
}

TEST(TrackGold, TwoCollisionsPayOnceAndNonCarsAreIgnored) {
  TrackFixture f;
  f.LoadJson(SquareWith({Point("coin", "gold", 50)}));
  f.MakeCars();
  race::Gold& coin = f.Behaviour<race::Gold>("coin");
  const platform::EntityHandle level = f.Named("level");
  // Both entry points are tried with something that is not a car; the coin must survive each.
  coin.Enter(level);
  coin.CollisionCallBack(level);
  EXPECT_TRUE(f.Named("coin"));
  coin.CollisionCallBack(f.Named("Player"));
  // Called directly after the first hit with no frame between, so the coin itself has to remember
  // that it has been taken.
  coin.CollisionCallBack(f.Named("AI1"));
  EXPECT_EQ(f.RacerOf("Player").m_gold, 1);
  EXPECT_EQ(f.RacerOf("AI1").m_gold, 0);
}

TEST(TrackItemBox, GivesAnAiItsItemAndThePlayerADrawThenComesBackAfterThreeSeconds) {
  TrackFixture f;
  f.LoadJson(SquareWith({Point("box", "item_box", 50)}));
  f.MakeCars();
  const platform::EntityHandle box = f.Named("box");
  // A non-car takes nothing.
  f.Behaviour<race::ItemBox>("box").Enter(f.Named("level"));
  EXPECT_TRUE(f.world().Visible(box));

  // The value is queued before the car arrives because the box draws at the moment of contact.
  f.bridge().QueueUniform(0.5);  // RandomInt(1, 5) -> 3, the nitro
  f.Place("AI1", 50, 0);
  // A computer car holds its item at once, whereas the player gets a draw to be shown first and
  // holds nothing yet.
  EXPECT_EQ(f.RacerOf("AI1").held, (std::map<int, int>{{3, 1}}));
  EXPECT_FALSE(f.world().Visible(box));
  // Taken again within 3 s: nothing.
  f.Place("Player", 50, 0);
  EXPECT_TRUE(f.RacerOf("Player").drawn.empty());
  f.Frames(60 * 2);
  // The box's clock stands while the race is paused.
  f.world().SetPaused(true);
  f.Frames(60 * 5);
  EXPECT_FALSE(f.world().Visible(box));
  f.world().SetPaused(false);
  // Two seconds passed before the pause and 62 frames add a little over one, so the box passes its
  // 3 seconds; the 5 paused seconds do not count.
  f.Frames(62);
  EXPECT_TRUE(f.world().Visible(box));

  f.bridge().QueueUniform(0.0);  // -> 1, the missile
  // The player still stands on the box from the earlier try and has to leave the spot before it
  // can enter again.
  f.Place("Player", 20, 0);
  f.Place("Player", 50, 0);
  EXPECT_EQ(f.RacerOf("Player").drawn, std::vector<int>{1});
  EXPECT_TRUE(f.RacerOf("Player").held.empty());
  EXPECT_EQ(f.RacerOf("AI1").held, (std::map<int, int>{{3, 1}}));
}

TEST(TrackAcc, BoostsOnlyWhenNoSpeedChangeRuns) {
  TrackFixture f;
  f.LoadJson(SquareWith({Point("pad_a", "acc", 50), Point("pad_b", "acc", 70)}));
  f.MakeCars();
  EXPECT_FALSE(f.world().Visible(f.Named("pad_a")));
  f.Behaviour<race::Acc>("pad_a").Enter(f.Named("level"));
  // Marked after the non-car has been tried, so the counts below begin with the player's first
  // pad.
  std::size_t mark = f.Mark();
  f.Place("Player", 50, 0);
  EXPECT_DOUBLE_EQ(f.CarOf("Player").speed_up_ratio(), 1.3);
  EXPECT_DOUBLE_EQ(f.RacerOf("Player").m_recovertime, 5);
  EXPECT_EQ(f.RacerOf("Player").trophies[7], 1);
  // The second pad while the first boost runs does nothing.
  f.Place("Player", 70, 0);
  std::vector<std::string> seen = f.RecordSince(mark);
  // The wide count and the exact one are both 1, so the only boost sent was the player's, with
  // these values.
  EXPECT_EQ(Count(seen, "message 1006"), 1);
  EXPECT_EQ(Count(seen, "message 1006 1.3 Player 150 0"), 1);
  EXPECT_DOUBLE_EQ(f.RacerOf("Player").m_recovertime, 5);
  EXPECT_EQ(f.RacerOf("Player").trophies[7], 1);
  // Once the boost is over a pad boosts again.
  f.Frames(5 * 60 + 2);
  EXPECT_DOUBLE_EQ(f.CarOf("Player").speed_up_ratio(), 1);
  f.Place("Player", 20, 0);
  f.Place("Player", 50, 0);
  EXPECT_EQ(f.RacerOf("Player").trophies[7], 2);
  EXPECT_DOUBLE_EQ(f.CarOf("Player").speed_up_ratio(), 1.3);
  mark = f.Mark();
  f.Place("AI1", 50, 0);
  EXPECT_EQ(Count(f.RecordSince(mark), "message 1006 1.3 AI1 150 0"), 1);
  // The computer car is boosted like the player, but no trophy is counted for it.
  EXPECT_TRUE(f.RacerOf("AI1").trophies.empty());
}

TEST(TrackObstacles, HammerHitsAndGloveHitsOnlyDuringItsPunch) {
  TrackFixture f;
  json hammer = Point("hammer", "hammer", 50);
  hammer["knock"] = true;
  json glove = Point("glove", "boxingglove", 80);
  glove["knock"] = true;
  // The glove can hit between 1.2 and 1.8 seconds of a 3-second loop. The times tried are about
  // 0.5, 1.5, 2 and 4 seconds, and only the second lies in that window.
  glove["animation"] = {{"length", 3}, {"marks", {{"startactive", 1.2}, {"endactive", 1.8}}}};
  f.LoadJson(SquareWith({hammer, glove}));
  f.MakeCars();
  testing_support::FakeRacer& player = f.RacerOf("Player");
  f.Place("Player", 50, 0);
  EXPECT_EQ(player.contacts, 1);
  // 0.5 s into the glove's cycle: not punching.
  f.Frames(29);
  f.Place("Player", 80, 0);
  EXPECT_EQ(player.contacts, 1);
  // Moving away between tries makes each return a new contact instead of one that continues.
  f.Place("Player", 20, 0);
  f.Frames(60);  // 1.5 s
  f.Place("Player", 80, 0);
  EXPECT_EQ(player.contacts, 2);
  f.Place("Player", 20, 0);
  f.Frames(30);  // 2 s: after "endactive"
  f.Place("Player", 80, 0);
  EXPECT_EQ(player.contacts, 2);
  f.Place("Player", 20, 0);
  f.Frames(60 * 2);  // 4 s: 1 s into the next cycle, before "startactive" again
  f.Place("Player", 80, 0);
  EXPECT_EQ(player.contacts, 2);
  EXPECT_FALSE(f.Behaviour<race::Boxingglove>("glove").m_bActive);
}

struct Shot {
  int item_id;
  int pendant;
  double damage;
};
// GoogleTest finds this overload by the type of its argument and uses it to describe the parameter
// in test output; without it the struct would be printed as raw bytes.
void PrintTo(const Shot& s, std::ostream* os) {
  *os << "item " << s.item_id << " pendant " << s.pendant;
}

class TrackProjectiles : public ::testing::TestWithParam<Shot> {};

TEST_P(TrackProjectiles, HitTheCarAheadForTheirDamage) {
  TrackFixture f;
  f.LoadJson(SquareWith({}, true));
  f.MakeCars();
  f.Frames(60);  // the race begins
  f.RacerOf("Player").m_extra_equip = GetParam().pendant;
  ASSERT_TRUE(f.CarOf("Player").FireItem(GetParam().item_id));
  // Both cars stand still, so the projectile alone moves and the hit does not depend on how they
  // drive. The 25 seconds give it time to reach the target and be removed.
  f.CarOf("Player").Pause(true);
  f.CarOf("AI1").Pause(true);
  f.Frames(60 * 25);
  // Comparing the whole list checks the amount and also that there was exactly one hit.
  EXPECT_EQ(f.RacerOf("AI1").damage_taken, std::vector<double>{GetParam().damage});
  EXPECT_TRUE(f.RacerOf("Player").damage_taken.empty());
  EXPECT_TRUE(f.world().Projectiles().empty());
}

// The missile pendant doubles the missile from 25 to 50. The gold pendant does not affect it, and
// item 5 stays at 25 even with the missile pendant.
INSTANTIATE_TEST_SUITE_P(MissileAndTop, TrackProjectiles,
                         ::testing::Values(Shot{1, 0, 25}, Shot{1, kDaodan, 50},
                                           Shot{1, kDianjin, 25}, Shot{5, kDaodan, 25}));

TEST(TrackProjectile, NeverHitsItsShooter) {
  TrackFixture f(0);
  f.LoadJson(SquareWith({}, true));
  f.MakeCars();
  f.Frames(60);
  ASSERT_TRUE(f.CarOf("Player").FireItem(1));
  // Shows that a projectile is really in flight, so the empty list at the end means it expired and
  // not that nothing was fired.
  ASSERT_EQ(f.world().Projectiles().size(), 1u);
  // The missile laps the track past its standing shooter before its range runs out.
  f.CarOf("Player").Pause(true);
  f.Frames(60 * 25);
  EXPECT_TRUE(f.RacerOf("Player").damage_taken.empty());
  EXPECT_EQ(f.RacerOf("Player").contacts, 0);
  EXPECT_TRUE(f.world().Projectiles().empty());
}

}  // namespace
