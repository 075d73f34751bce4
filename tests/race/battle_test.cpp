#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "race/pages/battle.hpp"
#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"
#include "ui/controls/steerbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

using platform::Steering;
using testing_support::RaceFixture;

// A race on its way with the HUD open; the cars stand still and the AI cars fire nothing,
// so that each test moves what it looks at. A car fires only while it drives: a test that
// fires lets the player's car go (it moves only when frames run).
void BeginRace(RaceFixture& f, int main, int secondary) {
  ASSERT_TRUE(f.Start(main, secondary));
  ASSERT_TRUE(f.UntilBegun());
  f.rm().m_aiatkstop = true;
  for (auto car : f.game().carlist)
    f.world().CarModelOf(car)->Stop();
}

// A touch on a HUD control's centre with a finger of its own.
void Touch(RaceFixture& f, std::string_view path, platform::TouchKind kind, int finger) {
  const platform::Vec2 at = f.Hud(path).ScreenPosition();
  f.host().ui().Touch(kind, finger, at.x, at.y);
}

void Tap(RaceFixture& f, std::string_view path) {
  Touch(f, path, platform::TouchKind::Begin, 1);
  Touch(f, path, platform::TouchKind::End, 1);
}

std::size_t Saves(RaceFixture& f) {
  std::size_t n = 0;
  for (const std::string& line : f.bridge().record().Lines())
    n += line == "Save";
  return n;
}

class Hud : public ::testing::Test {
 protected:
  void Begin(int main = 1, int secondary = 1) { BeginRace(f, main, secondary); }
  race::Battle& hud() { return f.game().pages.race.battle; }
  host::CarModel& Player() { return f.Model("Player"); }
  void Touch(std::string_view path, platform::TouchKind kind, int finger) {
    ::Touch(f, path, kind, finger);
  }
  void Tap(std::string_view path) { ::Tap(f, path); }
  RaceFixture f;
};

// The visible effects of the activation and of one frame come in the order of their steps.
TEST_F(Hud, ActivationAndFrameRunInTheirOrder) {
  ASSERT_TRUE(f.Start(1, 1));
  for (int i = 0; i < 60 * 20 && !f.game().ui.IsOpen("battle"); ++i) {
    f.bridge().record().TakeSinceMark();
    f.Frames(1);
  }
  ASSERT_TRUE(f.game().ui.IsOpen("battle"));
  const std::vector<std::string> activation = f.bridge().record().TakeSinceMark();
  const std::vector<std::string_view> steps = {
      "ui open battle window",
      "ui hide battle.speednum",                                         // 3
      "ui hide battle.battle_top_left.round1time",                       // 4
      "ui animation battle.battle_floating.battle_naijiu ba_naijiu",     // 5
      "naijiu_name \"Player\"",                                          // 5
      "ui symbol battle.battle_top_bar.battle_num_cars battle_num_da6",  // 8
      "ui animation battle.btn_shapeshift.battle_cd",                    // 10
      "ui show battle.btn_shapeshift.shapshift_colddown",                // 11
      "ui symbol battle.player_time.time_min_tens battle_num_xiao0",     // 12
      "ui animation battle.battle_energy_bar.energy_fill b_danqitiao",   // 13
      "ui symbol battle.battle_targets.battle_target_1",                 // 13
      "ui symbol battle.battle_gold.gold_icon_b",                        // 15
  };
  auto in_order = [](const std::vector<std::string>& lines,
                     const std::vector<std::string_view>& wanted) {
    std::size_t at = 0;
    for (std::string_view step : wanted) {
      while (at < lines.size() && lines[at].find(step) == std::string::npos)
        ++at;
      if (at == lines.size()) return std::string(step);
      ++at;
    }
    return std::string();
  };
  EXPECT_EQ(in_order(activation, steps), "");
  EXPECT_TRUE(f.rm().m_begin);
  EXPECT_FALSE(hud().m_pause);

  f.SetPlaces({{"Player", 3}});
  hud().Update(1.0 / 60);
  const std::vector<std::string> frame = f.bridge().record().TakeSinceMark();
  EXPECT_EQ(in_order(frame, {"ui show battle.speednum", "ui symbol battle.player_time",
                             "ui symbol battle.battle_top_bar.battle_num_ranking battle_num_da3",
                             "ui show battle.battle_floating.battle_naijiu"}),
            "");
}

TEST_F(Hud, HeldButtonsSteerAndRightWinsEvenWhilePaused) {
  Begin();
  constexpr int kLeft = 11, kRight = 12;
  Touch("btn_battle_left", platform::TouchKind::Begin, kLeft);
  hud().Update(0);
  EXPECT_EQ(Player().steering(), Steering::Left);
  Touch("btn_battle_right", platform::TouchKind::Begin, kRight);
  hud().PauseRace(race::Battle::Through::HudOnly);
  hud().Update(0);
  EXPECT_EQ(Player().steering(), Steering::Right);
  hud().ResumeRace(race::Battle::Through::HudOnly);
  Touch("btn_battle_right", platform::TouchKind::End, kRight);
  hud().Update(0);
  EXPECT_EQ(Player().steering(), Steering::Left);
  Touch("btn_battle_left", platform::TouchKind::End, kLeft);
  hud().Update(0);
  EXPECT_EQ(Player().steering(), Steering::Straight);

  // Tilt: the buttons hide, the car component steers from the tilt.
  f.game().playerdata.m_gravityctrl = 1;
  hud().SetGravity();
  EXPECT_FALSE(f.Hud("btn_battle_left").visible);
  EXPECT_TRUE(Player().setup().tilt);
  f.game().playerdata.m_gravityctrl = 0;
  hud().SetGravity();
  EXPECT_TRUE(f.Hud("btn_battle_right").visible);
  EXPECT_FALSE(Player().setup().tilt);
}

TEST_F(Hud, ThePauseButtonAndTheBackKeyPauseOnce) {
  Begin();
  Touch("btn_battle_left", platform::TouchKind::Begin, 5);
  f.host().ui().KeyDown(27);
  f.host().ui().KeyUp(27);
  EXPECT_TRUE(hud().m_pause);
  EXPECT_TRUE(f.game().ui.IsOpen("pause"));
  EXPECT_FALSE(hud().m_ctrl_left->IsPress());  // the held button let go
  EXPECT_TRUE(f.bridge().record().Contains("Pause"));
  EXPECT_EQ(hud().Event_Pause(platform::FromCode{}), 0);
  // A second back key is the pause page's, not the HUD's: it goes on with the race.
  f.host().ui().KeyUp(27);
  EXPECT_FALSE(f.game().ui.IsOpen("pause"));
  EXPECT_EQ(f.host().ui().OpenPages().back()->name, "battle");
  EXPECT_FALSE(hud().m_pause);
}

// The last item of a slot: the empty slot moves to the end and the empty slots take other
// owned items, never the transform.
TEST(HudSlots, TheLastItemOfASlotRefreshesSlotsIconsAndCounts) {
  struct Case {
    int banana;
    std::array<int, 3> after;
    std::array<const char*, 3> icons;
  };
  for (const Case& c :
       {Case{0,
             {3, 0, 0},
             {"st_item_equipped_pic_6", "st_item_equipped_pic_5", "st_item_equipped_pic_5"}},
        Case{1,
             {3, 5, 0},
             {"st_item_equipped_pic_6", "st_item_equipped_pic_7", "st_item_equipped_pic_5"}}}) {
    RaceFixture f;
    BeginRace(f, 1, 1);
    state::ItemInventory& prop = f.game().Prop;
    prop.m_items = {1, 0, 2, 0, c.banana, 1};
    prop.m_equips = {1, 3, 0};
    f.game().pages.race.battle.SetItemBtnIcon();
    f.Model("Player").StartRace();
    Tap(f, "battle_daoju1.btn_battle_item_1");
    EXPECT_EQ(prop.m_equips, c.after) << c.banana;
    EXPECT_EQ(f.Model("Player").fired(1), 1);
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string n = std::to_string(slot);
      EXPECT_EQ(f.Hud("battle_daoju1.btn_battle_item_" + n + ".item_icon_" + n).symbol,
                c.icons[static_cast<std::size_t>(slot - 1)]);
    }
    EXPECT_EQ(f.Hud("battle_daoju1.btn_battle_item_1.b_equip_num_1").text, "2");
    EXPECT_EQ(f.Hud("btn_shapeshift.b_equip_num_4").text, "1");
  }
}

// Every slot fires the item it holds, and only its own count moves: after the use, and after
// an item bought in the race's item shop (the one way the slots' stock grows in a race).
TEST(HudSlots, EachSlotFiresItsOwnItemAndItsCountFollowsUseAndPurchase) {
  constexpr std::array<int, 3> kEquipped = {1, 3, 5};  // missile, nitro, banana
  constexpr std::array<int, 3> kHeld = {2, 5, 7};
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    RaceFixture f;
    BeginRace(f, 1, 1);
    state::ItemInventory& prop = f.game().Prop;
    prop.m_items = {kHeld[0], 0, kHeld[1], 0, kHeld[2], 1};
    prop.m_equips = kEquipped;
    f.game().playerdata.m_gold = 10000;
    f.game().playerdata.m_crystal = 1000;
    race::Battle& hud = f.game().pages.race.battle;
    hud.SetItemNum();
    f.Model("Player").StartRace();
    // With every slot stocked, a slot outside 1-3 still fires nothing and opens nothing.
    for (int outside : {0, 4})
      EXPECT_EQ(hud.Event_UseItem(platform::FromCode{outside, 0}), 0) << outside;
    EXPECT_FALSE(hud.m_pause);
    const std::string n = std::to_string(slot);
    Tap(f, "battle_daoju1.btn_battle_item_" + n);
    const auto s = static_cast<std::size_t>(slot - 1);
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string m = std::to_string(k + 1);
      EXPECT_EQ(f.Model("Player").fired(kEquipped[k]), k == s ? 1 : 0) << m;
      EXPECT_EQ(f.Hud("battle_daoju1.btn_battle_item_" + m + ".b_equip_num_" + m).text,
                std::to_string(kHeld[k] - (k == s ? 1 : 0)))
          << m;
    }
    // The item shop over the paused race: one more of the slot's item, then back to the race.
    hud.OpenItemShop();
    ASSERT_TRUE(f.game().ui.IsOpen("item_shop"));
    for (const std::string& control : {"btn_item_" + std::to_string(kEquipped[s]),
                                       std::string("btn_buy_is"), std::string("btn_back")}) {
      const platform::Vec2 at = f.host().ui().FindByPath("item_shop." + control)->ScreenPosition();
      f.host().ui().Touch(platform::TouchKind::Begin, 1, at.x, at.y);
      f.host().ui().Touch(platform::TouchKind::End, 1, at.x, at.y);
    }
    ASSERT_TRUE(f.game().ui.IsOpen("battle"));
    EXPECT_FALSE(f.game().ui.IsOpen("item_shop"));
    EXPECT_EQ(f.Hud("battle_daoju1.btn_battle_item_" + n + ".b_equip_num_" + n).text,
              std::to_string(kHeld[s]));
  }
}

TEST_F(Hud, SlotsRefuseWhatTheyCannotFire) {
  Begin();
  state::ItemInventory& prop = f.game().Prop;
  prop.m_items = {0, 0, 0, 0, 0, 0};
  prop.m_equips = {6, 0, 0};  // a transform in a slot has no icon of its own
  hud().SetItemBtnIcon();
  EXPECT_EQ(f.Hud("battle_daoju1.btn_battle_item_1.item_icon_1").symbol, "st_item_equipped_pic_5");
  for (int slot : {0, 4, -1})
    EXPECT_EQ(hud().Event_UseItem(platform::FromCode{slot, 0}), 0) << slot;
  EXPECT_FALSE(hud().m_pause);
  // The developer switch: an empty slot is refused without a page.
  f.game().deblocking = true;
  EXPECT_EQ(hud().Event_UseItem(platform::FromCode{2, 0}), 0);
  EXPECT_FALSE(hud().m_pause);
  // Otherwise it leads to the item shop, with the race paused through the shell.
  f.game().deblocking = false;
  EXPECT_EQ(hud().Event_UseItem(platform::FromCode{2, 0}), 0);
  EXPECT_TRUE(hud().m_pause);
  EXPECT_TRUE(f.bridge().record().Contains("Pause"));
  EXPECT_TRUE(f.game().pages.shell.topbar.IsOpen());
}

TEST_F(Hud, TheItemDrawHoldsItsItemAndShowsItWhenTheSmokeSays) {
  Begin();
  race::Car& car = f.Car("Player");
  car.RandonItem(2);
  EXPECT_TRUE(hud().m_randomitemainm);
  EXPECT_TRUE(f.Hud("battle_bottom_right.randomitem").visible);
  car.RandonItem(4);  // a box while the draw plays changes nothing
  EXPECT_EQ(hud().m_extraitemid, 2);
  EXPECT_EQ(hud().Event_UseExtraItem(platform::FromCode{}), 0);
  const std::string icon = "battle_bottom_right.btn_extra_item.extra_icon";
  EXPECT_EQ(f.Hud(icon).symbol, "battle_btn_qipao_0");
  f.Frames(55);  // the smoke's part of the animation ends first
  EXPECT_EQ(f.Hud(icon).symbol, "battle_btn_qipao_4");
  EXPECT_TRUE(hud().m_randomitemainm);
  f.Frames(20);
  EXPECT_FALSE(hud().m_randomitemainm);
  EXPECT_FALSE(f.Hud("battle_bottom_right.randomeffect").visible);
  // After the draw a new box replaces the held item.
  car.RandonItem(5);
  EXPECT_EQ(hud().m_extraitemid, 5);
  f.Frames(80);
  // A refused fire keeps it; a paused HUD refuses.
  Player().StartRace();
  Player().RefuseFire(1);
  EXPECT_EQ(hud().Event_UseExtraItem(platform::FromCode{}), 1);
  EXPECT_EQ(hud().m_extraitemid, 5);
  hud().PauseRace(race::Battle::Through::HudOnly);
  EXPECT_EQ(hud().Event_UseExtraItem(platform::FromCode{}), 0);
  hud().ResumeRace(race::Battle::Through::HudOnly);
  EXPECT_EQ(hud().Event_UseExtraItem(platform::FromCode{}), 1);
  EXPECT_EQ(hud().m_extraitemid, 0);
  EXPECT_EQ(f.Hud(icon).symbol, "battle_btn_qipao_0");
}

// Role 1 at level 1 has a cool-down of 20 s.
TEST_F(Hud, TheTransformIsReadyOnTheFirstFrameAfterItsCoolDown) {
  Begin();
  f.game().Prop.Count(6) = 1;
  EXPECT_NEAR(hud().transform.m_shapeshiftcd, 20 / 0.98, 1e-9);
  for (int i = 0; i < 1194; ++i)
    hud().Update(1.0 / 60);  // 19.9 s
  EXPECT_LT(hud().m_shapeshiftcdtime, hud().transform.m_shapeshiftcd);
  EXPECT_TRUE(f.Hud("btn_shapeshift.battle_cd").visible);
  for (int i = 0; i < 12; ++i)
    hud().Update(1.0 / 60);  // 20.1 s, well before 20.4 s
  EXPECT_EQ(hud().m_shapeshiftcdtime, hud().transform.m_shapeshiftcd);
  EXPECT_FALSE(f.Hud("btn_shapeshift.battle_cd").visible);
  EXPECT_FALSE(f.Hud("btn_shapeshift.shapshift_colddown").visible);
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 1);
  EXPECT_TRUE(f.Car("Player").m_shapeshifting);
  EXPECT_EQ(f.game().Prop.Count(6), 0);
  EXPECT_EQ(hud().m_shapeshiftcdtime, 0);
  EXPECT_TRUE(f.Hud("shapeshifttime").visible);
  // Transformed already: accepted, nothing more.
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 1);
}

TEST_F(Hud, APaidSkipSavesAndDoesNotTransform) {
  Begin();
  f.game().Prop.Count(6) = 1;
  f.game().playerdata.m_gold = 600;
  const std::size_t saves = Saves(f);
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 0);
  EXPECT_EQ(f.game().playerdata.m_gold, 100);
  EXPECT_EQ(Saves(f), saves + 1);
  EXPECT_FALSE(f.Car("Player").m_shapeshifting);
  hud().Update(1.0 / 60);
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 1);
  EXPECT_TRUE(f.Car("Player").m_shapeshifting);
  // Short of gold: the cool-down stays and the race waits for the shop.
  const double elapsed = hud().m_shapeshiftcdtime;
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 1);  // still transformed
  f.Car("Player").ShapeShiftEnd();
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 0);
  EXPECT_EQ(hud().m_shapeshiftcdtime, elapsed);
  EXPECT_EQ(f.game().playerdata.m_gold, 100);
  EXPECT_TRUE(hud().m_pause);
}

TEST_F(Hud, ARefusedTransformKeepsTheItemAndTheCoolDown) {
  Begin();
  f.game().Prop.Count(6) = 2;
  hud().m_shapeshiftcdtime = hud().transform.m_shapeshiftcd;
  f.Car("Player").m_reset = true;
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 0);
  f.Car("Player").m_reset = false;
  Player().HideModel(true);  // the car component has no car to transform
  f.Car("Player").m_roleid = 99;
  EXPECT_EQ(hud().Event_ShapeShift(platform::FromCode{}), 0);
  EXPECT_EQ(f.game().Prop.Count(6), 2);
  EXPECT_EQ(hud().m_shapeshiftcdtime, hud().transform.m_shapeshiftcd);
  // A cool-down of no length is ready at once.
  hud().transform.m_shapeshiftcd = 0;
  hud().m_shapeshiftcdtime = 0;
  hud().Update(1.0 / 60);
  EXPECT_FALSE(f.Hud("btn_shapeshift.battle_cd").visible);
}

TEST_F(Hud, DriftingFillsTheGaugeAndATouchBoostsByItsFill) {
  Begin();
  Player().ForceDrift(true);
  for (int i = 0; i < 294; ++i)
    hud().Update(1.0 / 60);  // 4.9 s: 0.49
  EXPECT_FALSE(f.Hud("battle_energy_bar.energy_ready").visible);
  f.bridge().record().TakeSinceMark();
  EXPECT_EQ(hud().Event_EvergySpeedUp(platform::FromCode{}), 1);
  EXPECT_FALSE(hud().m_use_energy);
  for (int i = 0; i < 12; ++i)
    hud().Update(1.0 / 60);
  EXPECT_TRUE(f.Hud("battle_energy_bar.energy_ready").visible);
  hud().m_battle_energy = 1.4;
  hud().Update(0);
  EXPECT_EQ(hud().m_battle_energy, 1);
  EXPECT_TRUE(f.Hud("battle_energy_bar.energy_full").visible);
  EXPECT_EQ(hud().Event_EvergySpeedUp(platform::FromCode{}), 1);
  EXPECT_TRUE(hud().m_use_energy);
  EXPECT_EQ(Player().speed_up_ratio(), 1.2);
  EXPECT_NEAR(f.Car("Player").m_recovertime, 2.2, 1e-9);
  EXPECT_TRUE(f.bridge().record().ContainsSince(0, "message 1006 1.2 Player 150 0"));
  // It drains in a second whatever the boost's length, and no drift fills it meanwhile.
  hud().Update(0);
  for (int i = 0; i < 30; ++i)
    hud().Update(1.0 / 60);
  EXPECT_NEAR(hud().m_battle_energy, 0.5, 1e-9);
  Player().ForceDrift(false);
  for (int i = 0; i < 31; ++i)
    hud().Update(1.0 / 60);
  EXPECT_EQ(hud().m_battle_energy, 0);
  EXPECT_FALSE(hud().m_use_energy);
}

// The best lap is the smallest of this race's laps; it is written when the last lap ends.
TEST_F(Hud, TheLapRecordKeepsThisRacesLapsOnly) {
  Begin();
  struct Case {
    int mode, laps;
    std::vector<std::pair<double, int>> laps_run;
    const char* record;
    bool ends;
  };
  for (const Case& c : {Case{1, 1, {{33.5, 1}}, "0:33:50", true},
                        Case{1, 2, {{31.2, 1}, {30.05, 2}}, "0:30:05", true},
                        Case{3, 2, {{31.2, 1}, {30.05, 2}}, "--:--:--", false},
                        Case{1, 0, {{31.2, 1}}, "--:--:--", false}}) {
    if (!f.game().ui.IsOpen("battle")) f.game().ui.OpenWindow("battle");
    if (f.game().ui.IsOpen("rank")) f.game().ui.Close(f.game().ui.GetPage("rank"));
    // An earlier race's third lap must not count in a race of fewer laps.
    hud().m_roundtimesnum = {0, 0, 1.0};
    hud().timers.ResetLaps();
    hud().m_roundtimesnum[2] = 1.0;
    hud().m_mode = c.mode;
    hud().m_maxround = c.laps;
    for (const auto& [time, lap] : c.laps_run)
      hud().ShowRoundTime(time, lap);
    EXPECT_EQ(f.Hud("battle_top_left.roundtimerecord").text, c.record) << c.laps;
    EXPECT_EQ(f.game().ui.IsOpen("rank"), c.ends) << c.mode << " " << c.laps;
    EXPECT_EQ(f.game().ui.IsOpen("battle"), !c.ends);
  }
}

TEST_F(Hud, BetterRanksShowBannersAndCountOvertakes) {
  Begin();
  race::Car& car = f.Car("Player");
  struct Step {
    int place;
    const char* banner;  // nothing: no new banner
    double overtakes;
  };
  for (const Step& s : {Step{5, nullptr, 0}, Step{3, "battle_text_1", 1}, Step{4, nullptr, 1},
                        Step{1, "battle_text_6", 2}, Step{9, nullptr, 2}}) {
    f.Hud("font_show").visible = false;
    f.Hud("font_show.font_show_text").symbol.clear();
    f.SetPlaces({{"Player", s.place}});
    hud().Update(0);
    EXPECT_EQ(f.Hud("font_show.font_show_text").symbol, s.banner ? s.banner : "") << s.place;
    EXPECT_EQ(car.TrophyCount("overtake"), s.overtakes) << s.place;
  }
  // A place past the car count shows as the last place.
  EXPECT_EQ(f.Hud("battle_top_bar.battle_num_ranking").symbol, "battle_num_da6");
  EXPECT_EQ(hud().m_playerranknum, 6);
}

// Bars show for the player's car and for cars ranked ahead within 70 m, floating higher the
// farther they are.
TEST_F(Hud, HpBarsShowForCarsAheadAndNearAndFloatByDistance) {
  Begin();
  const double length = f.world().scene()->paths[0].path.length();
  const double base = 1.5;
  f.world().PlaceAtProgress(f.Handle("Player"), base);
  struct Case {
    const char* car;
    double ahead;  // metres
    int place;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"AI1", 69, 1, true}, {"AI2", 70, 2, false}, {"AI3", 10, 6, false}, {"AI4", 400, 3, false}};
  f.SetPlaces({{"Player", 5}});
  for (const Case& c : cases) {
    f.world().PlaceAtProgress(f.Handle(c.car), base + c.ahead / length);
    f.SetPlaces({{c.car, c.place}});
  }
  hud().Update(0);
  EXPECT_TRUE(f.Car("Player").m_hpbar->IsVisible());
  // The player's own bar: at the screen's centre, at the lowest height.
  EXPECT_EQ(f.Car("Player").m_hpbar->GetPosition(), (platform::Vec2{400, 50}));
  for (const Case& c : cases) {
    platform::Control& bar = *f.Car(c.car).m_hpbar;
    EXPECT_EQ(bar.IsVisible(), c.shown) << c.car;
    if (c.shown) {
      EXPECT_NEAR(bar.GetPosition().y, 50 + (c.ahead - 5) * 400 / 495, 1e-6) << c.car;
    }
  }
}

TEST_F(Hud, MarkersFollowProgressAndIgnoreAWrap) {
  Begin();  // one lap: a marker moves at most 0.9 of the bar in a frame
  const double length = hud().m_raceprogresslength;
  ASSERT_GT(length, 0);
  platform::Control& mark = *f.Car("AI1").m_maptag;
  struct Step {
    double progress, x;  // x as a share of the bar
  };
  for (const Step& step : {Step{0.5, 0.5},
                           // Just behind the start line on lap 0: 0.9 of a lap.
                           Step{-0.1, 0.9},
                           // The wrap to the next lap jumps 0.9 of the bar: ignored.
                           Step{0.0, 0.9},
                           // A lap done counts even before the car's own lap count says so.
                           Step{1.2, 1.0}}) {
    f.world().PlaceAtProgress(f.Handle("AI1"), step.progress);
    hud().Update(0);
    EXPECT_NEAR(mark.GetPosition().x, step.x * length, 1e-6) << step.progress;
  }
  // The car's position near the marker again: it follows.
  mark.SetPosition(0.2 * length, mark.GetPosition().y);
  f.world().PlaceAtProgress(f.Handle("AI1"), 0.3);
  hud().Update(0);
  EXPECT_NEAR(mark.GetPosition().x, 0.3 * length, 1e-6);
  // Elimination or no laps: the markers stay.
  for (const auto& [mode, laps] : {std::pair{3, 1}, std::pair{1, 0}}) {
    hud().m_mode = mode;
    hud().m_maxround = laps;
    f.world().PlaceAtProgress(f.Handle("AI1"), 0.6);
    hud().Update(0);
    EXPECT_NEAR(mark.GetPosition().x, 0.3 * length, 1e-6) << mode << " " << laps;
  }
}

TEST(HudMarkers, OneShowsPerCar) {
  for (const auto& [main, secondary, cars] : {std::tuple{6, 5, 8}, std::tuple{1, 1, 6}}) {
    RaceFixture f;
    BeginRace(f, main, secondary);
    ASSERT_EQ(f.game().carlist.size(), static_cast<std::size_t>(cars));
    const auto& marks = f.game().pages.race.battle.standing.m_carmarks;
    for (std::size_t i = 0; i < race::BattleStanding::kMarkers; ++i)
      EXPECT_EQ(marks[i]->IsVisible(), static_cast<int>(i) < cars) << i;
    // Markers 7 to 9 are copies of marker 2 inside the bar's left end, behind the others.
    const platform::Control* left = marks[1]->Parent();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Name(), "leftpoint");
    for (std::size_t i = 6; i < race::BattleStanding::kMarkers; ++i) {
      EXPECT_EQ(marks[i]->Parent(), left);
      EXPECT_EQ(marks[i]->Name(), "battle_car_mark_1");
    }
    for (int child = 0; child < 3; ++child)
      EXPECT_TRUE(left->Child(child) == marks[6] || left->Child(child) == marks[7] ||
                  left->Child(child) == marks[8])
          << child;
  }
}

TEST_F(Hud, DriverNameIdsNeverRepeatAndThePlayersIsZeros) {
  Begin(6, 5);
  std::set<std::string> ids;
  for (std::size_t i = 0; i < f.game().carlist.size(); ++i) {
    const race::Car& car = *f.rm().CarOf(f.game().carlist[i]);
    ids.insert(car.m_nameid);
    const auto& label = static_cast<const host::UiNode&>(*car.m_hpbar->Child(2));
    if (car.m_isplayer) {
      EXPECT_EQ(car.m_nameid, "0000");
      EXPECT_EQ(label.text, f.bridge().GetPlayerName());
    } else {
      EXPECT_EQ(label.symbol, "playername" + car.m_nameid);
    }
  }
  EXPECT_EQ(ids.size(), f.game().carlist.size());
}

}  // namespace

namespace {

// Online opponents are named from the online row: a text shows cleaned, a number picks a
// name id; a number without a name id, or a car without an entry, shows no name.
TEST_F(Hud, OnlineNamesComeFromTheOnlineRowAndAreChecked) {
  data::OnlineRace race;
  race.opponents.push_back({1, 1, {1, 1, 1, 1}, std::string("Ri\x01va\xffl")});
  race.opponents.push_back({1, 1, {1, 1, 1, 1}, 2});
  race.opponents.push_back({1, 1, {1, 1, 1, 1}, 1});
  race.name_ids = {"0012", "0034"};
  ASSERT_TRUE(f.game().tables.exl_level_data.RewriteOnlineRow(race));
  // An index the table would refuse, written behind its back.
  auto& row = const_cast<data::LevelRow&>(*f.game().tables.exl_level_data.Find(300, 1));
  row.m_playernames[2] = 7;
  f.rm().m_netrace = true;
  Begin(300, 1);
  auto label = [&](const char* car) -> const host::UiNode& {
    return static_cast<const host::UiNode&>(*f.Car(car).m_hpbar->Child(2));
  };
  EXPECT_EQ(f.Car("AI1").m_name, "Rival");
  EXPECT_EQ(label("AI1").text, "Rival");
  EXPECT_TRUE(label("AI1").utf8);
  EXPECT_EQ(f.Car("AI2").m_nameid, "0034");
  EXPECT_EQ(label("AI2").symbol, "playername0034");
  EXPECT_FALSE(label("AI3").visible);
  EXPECT_TRUE(f.game().log.Contains("online name index 7 has no name id"));
  if (f.game().carlist.size() > 4) {
    EXPECT_FALSE(label("AI4").visible);
    EXPECT_TRUE(f.game().log.Contains("no online name for car 5"));
  }
  // Online: no item slots and no transform markers.
  EXPECT_FALSE(f.Hud("battle_daoju1").visible);
  EXPECT_FALSE(f.Hud("btn_shapeshift.shapshift_colddown").visible);
}

TEST_F(Hud, AnEliminationRaceEndsWhenThePlayerIsTheLastCar) {
  Begin();
  hud().m_mode = 3;
  const platform::EntityHandle player = f.Handle("Player");
  f.game().carlist = {player, f.Handle("AI1")};
  hud().SetCarNum();
  EXPECT_TRUE(f.game().ui.IsOpen("battle"));
  EXPECT_EQ(f.Hud("battle_top_bar.battle_num_cars").symbol, "battle_num_da2");
  // A paused HUD skips the race-end check.
  f.game().carlist = {player};
  hud().PauseRace(race::Battle::Through::HudOnly);
  hud().SetCarNum();
  EXPECT_TRUE(f.game().ui.IsOpen("battle"));
  hud().ResumeRace(race::Battle::Through::HudOnly);
  hud().SetCarNum();
  EXPECT_FALSE(f.game().ui.IsOpen("battle"));
  EXPECT_TRUE(f.game().ui.IsOpen("rank"));
  EXPECT_TRUE(f.rm().m_winlose.has_value());
}

TEST_F(Hud, ClosingAChapterOneRaceSendsItsTime) {
  Begin(1, 2);
  f.Car("Player").m_racetime = 42.5;
  hud().Update(0);
  f.game().ui.Close(f.game().ui.GetPage("battle"));
  EXPECT_TRUE(hud().m_pause);
  EXPECT_FALSE(hud().m_isopen);
  EXPECT_TRUE(f.bridge().record().Contains("lv_1_2_time 42.5"));
}

TEST_F(Hud, DeveloperKeys) {
  Begin();
  platform::Control* panel = hud().m_panel;
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsVisible());
  f.host().ui().KeyUp(53);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_EQ(panel->Parent(), hud().m_object);
  f.host().ui().KeyUp(53);
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(panel->Parent(), nullptr);
  Player().StartRace();
  f.host().ui().KeyUp(82);
  EXPECT_EQ(Player().rockets(), 1);
  f.host().ui().KeyUp(85);
  EXPECT_EQ(Player().fired(1), 1);  // the rocket counts as no item
  Player().SetAutopilot(false);
  f.host().ui().KeyUp(86);
  EXPECT_TRUE(Player().autopilot());
  const double hp = f.Car("Player").m_hp;
  f.host().ui().KeyUp(84);
  EXPECT_EQ(f.Car("Player").m_hp, hp - 100 > 0 ? hp - 100 : 0);
  EXPECT_TRUE(f.game().log.Contains("key 84"));
}

// The developer panel's sliders carry their numbers; its print button makes the page speak.
TEST(ControlPanel, SlidersAreNumberedAndPrintSpeaksFromThePage) {
  testing_support::GameFixture f;
  f.game().ui.OpenWindow("control_panel");
  for (int n : {1, 8}) {
    const host::UiNode* slider =
        f.host().ui().FindByPath("control_panel.slider_panel.slider" + std::to_string(n));
    ASSERT_NE(slider, nullptr);
    f.host().ui().Touch(platform::TouchKind::Begin, 1, slider->ScreenPosition().x,
                        slider->ScreenPosition().y);
    f.host().ui().Touch(platform::TouchKind::End, 1, slider->ScreenPosition().x,
                        slider->ScreenPosition().y);
    EXPECT_TRUE(
        f.bridge().record().Contains("event SLD_CHANGE from control_panel.slider_panel.slider" +
                                     std::to_string(n) + " " + std::to_string(n) + " 500"));
  }
  const host::UiNode* print = f.host().ui().FindByPath("control_panel.slider_panel.btn_print");
  f.host().ui().Touch(platform::TouchKind::Begin, 1, print->ScreenPosition().x,
                      print->ScreenPosition().y);
  f.host().ui().Touch(platform::TouchKind::End, 1, print->ScreenPosition().x,
                      print->ScreenPosition().y);
  EXPECT_TRUE(f.bridge().record().Contains("event UI_PRINT from control_panel 0 0"));
}

// The level's three star targets, in slot order, with seconds where the target is a time.
TEST_F(Hud, TheStarTargetsShowTheLevelsFirstThreeSlots) {
  Begin();
  const data::LevelRow& row = *f.rm().CurrentRow();
  int shown = 0;
  for (int slot = 1; slot <= data::kTargetSlotCount && shown < 3; ++slot) {
    if (row.Target(slot) == 0) continue;
    ++shown;
    const std::string n = std::to_string(shown);
    const std::string number = f.Hud("battle_targets.battle_target_num_" + n).text;
    const bool seconds = slot == 4 || slot == 6 || slot == 11 || slot == 17;
    EXPECT_EQ(!number.empty() && number.back() == 's', seconds) << slot;
    EXPECT_FALSE(f.Hud("battle_targets.battle_target_" + n).symbol.empty()) << slot;
  }
  EXPECT_EQ(shown, 3);
}

}  // namespace
