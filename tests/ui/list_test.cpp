/*
 * Checks how scrolling lists, list buttons and a scroll bar lay out their children, follow a
 * finger, coast, spring back and report taps. A touch goes first to the control it lands on; a
 * list button passes a long enough drag to its list, and the list then moves over the following
 * frames. Time advances only through Frames, so the checks depend on how many frames run between
 * touches. Horizontal lists scroll towards negative positions and vertical ones towards positive,
 * with 0 as the start. The scroll bar and its list are linked both ways, each moving the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/ui_fixture.hpp"
#include "ui/controls/listboxv.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/controls/listcontrol.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/controls/scrollbarv.hpp"

namespace {

using testing_support::RecordingPage;

// Joins n children named item0, item1 and so on into the inside of a JSON array. The item text
// goes before the width, so unless empty it must end with a comma and a space. With n of 0 the
// result is empty.
std::string Items(int n, const char* item, double w, double h) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    if (i > 0) out += ",";
    out += "{\"name\": \"item" + std::to_string(i) + "\", " + item + "\"w\": " + std::to_string(w) +
           ", \"h\": " + std::to_string(h) + "}";
  }
  return out;
}

class ListControls : public testing_support::UiTest {
 protected:
  void SetUp() override {
    game().behaviours.AddObject("lists", page);
    // A horizontal list of ten, a vertical list control of six, a vertical list of six
    // with a scroll bar, and a horizontal list of list buttons.
    Layout("lists", std::string(R"({"behaviour": "lists", "children": [
      {"name": "row", "behaviour": "listcontrol", "y": 300, "w": 400, "h": 100, "children": [)") +
                        Items(10, "", 100, 80) + R"(]},
      {"name": "column", "behaviour": "listcontrol", "x": -600, "w": 200, "h": 300,
       "properties": {"HorzScroll": false}, "children": [)" +
                        Items(6, "", 200, 100) + R"(]},
      {"name": "box", "behaviour": "listboxv", "x": 600, "w": 200, "h": 300, "children": [)" +
                        Items(6, "", 200, 100) + R"(]},
      {"name": "bar", "behaviour": "scrollbarv", "x": 800, "w": 20, "h": 200,
       "properties": {"Slider": "thumb"}, "children": [{"name": "thumb", "w": 20, "h": 20}]},
      {"name": "buttons", "behaviour": "listcontrol", "y": -300, "w": 400, "h": 100, "children": [)" +
                        Items(6,
                              "\"behaviour\": \"listbutton\", \"properties\": {\"normal\": \"n\", "
                              "\"press\": \"p\"}, ",
                              100, 80) +
                        R"(]}]})");
    ui().OpenWindow("lists");
    page.Listen("box");
    // Several lists have an item0, but in the shared layout it is the list button's click that the
    // tests expect under this name.
    page.Listen("item0");
    platform::Control& buttons = Node("lists.buttons");
    // Each list button needs to know its list before it can hand a drag over to it.
    for (int i = 0; i < buttons.ChildCount(); ++i)
      platform::BehaviourAs<ui::Listbutton>(buttons.Child(i))->SetListBox(&buttons);
  }
  // A drag from the point by (dx, dy) in steps, one frame each, the touch still held.
  void Drag(double x, double y, double dx, double dy, int steps) {
    Begin(x, y);
    for (int i = 1; i <= steps; ++i) {
      // The frame runs before the move, so time has passed when the list sees the new position,
      // and no frame follows the last move to slow the finger down before it is lifted.
      Frames(1);
      Move(x + dx * i / steps, y + dy * i / steps);
    }
  }
  RecordingPage page;
};

TEST_F(ListControls, LayoutPlacesVisibleChildrenTwoMarginsApartAndSetsTheLimit) {
  // A child 100 wide takes 124 with a margin of 12 on both sides. Ten of them make 1240, less the
  // list's 400, which leaves 840 to scroll.
  EXPECT_EQ(Node("lists.row").GetScrollLimit(), (platform::Vec2{10 * 124 - 400, 0}));
  // Positions are centres measured from the middle of the list: 12 + 50 - 200 puts the first child
  // at -138, and the next is 124 further on at -14.
  EXPECT_EQ(Node("lists.row.item0").GetPosition(), (platform::Vec2{12 + 50 - 200, 0}));
  EXPECT_EQ(Node("lists.row.item1").GetPosition(), (platform::Vec2{136 + 50 - 200, 0}));
  // The vertical list uses a margin of 6, so a child takes 112 and the limit is 672 - 300 = 372.
  // The first child sits half a slot below the top edge, at 150 - 56 = 94.
  EXPECT_EQ(Node("lists.box").GetScrollLimit(), (platform::Vec2{0, 6 * 112 - 300}));
  EXPECT_EQ(Node("lists.box.item0").GetPosition(), (platform::Vec2{0, 150 - 56}));
  // Hidden children take no room.
  Node("lists.row.item0").Show(false);
  As<ui::Listcontrol>("lists.row").CalcLayout();
  EXPECT_EQ(Node("lists.row").GetScrollLimit().x, 9 * 124 - 400);
  // With item0 hidden, item1 moves into the first slot at -138. The limit falls by one slot, to
  // 716, once CalcLayout has run.
  EXPECT_EQ(Node("lists.row.item1").GetPosition().x, 12 + 50 - 200);
  EXPECT_TRUE(game().log.Contains("list CalcLayout"));
}

TEST_F(ListControls, AFlickIsCappedAt5000OnAListControlAnd2000OnAVerticalList) {
  Drag(0, 300, -300, 0, 3);  // 300 units in 0.1 s
  End(-300, 300);
  // The sign follows the finger: leftwards is negative here, and upwards is positive on the
  // vertical list below.
  EXPECT_DOUBLE_EQ(As<ui::Listcontrol>("lists.row").m_fVelocity, -5000);
  EXPECT_EQ(As<ui::Listcontrol>("lists.row").m_slide_state, ui::TAB_STATE_AUTO_SLIDE);
  Drag(600, -100, 0, 300, 3);
  End(600, 200);
  EXPECT_DOUBLE_EQ(As<ui::Listboxv>("lists.box").m_fVelocity, 2000);
}

TEST_F(ListControls, AHorizontalFlickDecaysBySevenAndAHalfPerCentAFrameAndSettles) {
  Drag(0, 300, -300, 0, 3);
  End(-300, 300);
  auto& row = As<ui::Listcontrol>("lists.row");
  const double before = row.GetScrollPos();
  Frames(1);
  // The speed is reduced first and the list then moved with the reduced value: 5000 becomes 4625,
  // and 4625 * 0.033 gives a step of about 152.6. Swapping the two would make the step 165.
  EXPECT_DOUBLE_EQ(row.m_fVelocity, -5000 * 0.925);
  // A frame counts at most 0.033 s.
  EXPECT_NEAR(row.GetScrollPos(), before - 5000 * 0.925 * 0.033, 1e-9);
  Frames(300);
  EXPECT_EQ(row.m_slide_state, ui::TAB_STATE_STOPING);
  const double settled = row.GetScrollPos();
  EXPECT_LT(settled, before);
  // The position runs from 0 down to minus the limit, here -840; the small allowance is for
  // rounding.
  EXPECT_GE(settled, -Node("lists.row").GetScrollLimit().x - 1e-6);
  Frames(30);
  EXPECT_DOUBLE_EQ(row.GetScrollPos(), settled);
}

TEST_F(ListControls, ADragPastTheStartShowsTheRubberBandAndSpringsBack) {
  auto& column = As<ui::Listcontrol>("lists.column");
  // Pulling down at the top of the list goes past its start, where the shown offset is the
  // overshoot raised to the power 0.8: 100 units of finger travel show as about 39.8. The 90
  // frames give the list time to reach that offset while the touch is still held.
  Drag(-600, 0, 0, -100, 5);
  Frames(90);
  EXPECT_NEAR(column.GetScrollPos(), -std::pow(100.0, 0.8), 1e-6);
  EXPECT_NEAR(column.GetScrollPos(), -39.8, 0.05);
  End(-600, -100);
  EXPECT_EQ(column.m_DesireScrollPos, 0);
  int frames = 0;
  // The release leaves some outward speed, and the timed return begins after it has died. The cap
  // of 10 keeps the loop from hanging should the state not change.
  while (column.m_slide_state == ui::TAB_STATE_AUTO_SLIDE && frames < 10) {
    Frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 10);  // the outward speed dies within a few frames
  EXPECT_DOUBLE_EQ(column.m_fMaxTime, 0.4);
  // The return takes 0.4 s. Eleven frames at 0.033 s are about 0.36 s, so it is still under way;
  // three more make about 0.46 s, which is past the end.
  Frames(11);
  EXPECT_LT(column.GetScrollPos(), -1e-3);  // still easing
  Frames(3);
  EXPECT_NEAR(column.GetScrollPos(), 0, 1e-6);
}

TEST_F(ListControls, ASlowDragStopsWhereTheFingerLeftItButTheVerticalListCoasts) {
  auto& column = As<ui::Listcontrol>("lists.column");
  Drag(-600, 0, 0, 60, 30);  // 2 units a frame
  End(-600, 60);
  EXPECT_EQ(column.m_fVelocity, 0);
  EXPECT_EQ(column.m_slide_state, ui::TAB_NORMAL);
  // The shown position trails the finger, so it needs these frames to arrive at the full 60 units.
  Frames(120);
  EXPECT_NEAR(column.GetScrollPos(), 60, 1e-6);

  auto& box = As<ui::Listboxv>("lists.box");
  Drag(600, 0, 0, 60, 30);
  End(600, 60);
  EXPECT_EQ(box.m_slide_state, ui::TAB_STATE_AUTO_SLIDE);
  EXPECT_GT(box.m_fVelocity, 0);
}

TEST_F(ListControls, ATapOnTheVerticalListSelectsTheChildUnderItAndAMovedTouchDoesNot) {
  const platform::Vec2 c = Centre("lists.box.item1");
  Begin(c.x, c.y);
  // An end 5 units away with no move between still selects. In the second touch a move of 3
  // cancels the selection, even though the finger comes back to where it began.
  End(c.x, c.y + 5);
  EXPECT_EQ(page.heard, std::vector<std::string>{"box LBN_SELECT 0 1"});
  Begin(c.x, c.y);
  Move(c.x, c.y + 3);
  Move(c.x, c.y);
  End(c.x, c.y);
  EXPECT_EQ(page.heard.size(), 1u);
}

TEST_F(ListControls, AListButtonDragOfEightStillClicksAndNineScrolls) {
  const platform::Vec2 c = Centre("lists.buttons.item0");
  Begin(c.x, c.y);
  // Eight units is the furthest a button lets the finger drift and still clicks; the ninth hands
  // the touch to the list and shows the normal symbol again.
  Move(c.x + 8, c.y);
  EXPECT_EQ(Node("lists.buttons.item0").symbol, "p");
  End(c.x + 8, c.y);
  EXPECT_EQ(page.heard,
            std::vector<std::string>{"item0 BN_CLICK " +
                                     std::to_string(Node("lists.buttons.item0").id) + " 0"});
  // It forgot that touch, so it clicks again.
  Tap("lists.buttons.item0");
  EXPECT_EQ(page.heard.size(), 2u);

  auto& list = As<ui::Listcontrol>("lists.buttons");
  Begin(c.x, c.y);
  Move(c.x - 9, c.y);
  EXPECT_EQ(Node("lists.buttons.item0").symbol, "n");
  EXPECT_EQ(list.m_state, ui::TAB_MOVING);
  // The list takes over the whole distance from where the touch began, not just the part beyond
  // eight, so the content does not lag behind the finger.
  EXPECT_DOUBLE_EQ(list.m_DesireScrollPos, -9);
  Move(c.x - 40, c.y);  // the list holds every touch now
  EXPECT_DOUBLE_EQ(list.m_DesireScrollPos, -40);
  // The finger ends back on the button, but the click was given up when the list took the touch.
  End(c.x, c.y);
  EXPECT_EQ(page.heard.size(), 2u);
  EXPECT_EQ(list.m_state, ui::TAB_NORMAL);
}

// A drag that begins in the gap between two list buttons belongs to the list from its first
// move on, even when that move lands on a button: the list scrolls and no button clicks.
TEST_F(ListControls, ADragFromTheGapBetweenButtonsScrollsTheListOverThem) {
  auto& list = As<ui::Listcontrol>("lists.buttons");
  const platform::Vec2 c0 = Centre("lists.buttons.item0");
  const platform::Vec2 c1 = Centre("lists.buttons.item1");
  // Slots are 124 wide and buttons 100, which leaves 24 free between neighbours. The middle of
  // that gap is 62 from either centre, so the first move scrolls by -62 and the second by -162.
  const double gap = (c0.x + c1.x) / 2;
  Begin(gap, c0.y);
  // From the gap the list is moving at the begin, with no eight-unit allowance, since there is no
  // button to click.
  EXPECT_EQ(list.m_state, ui::TAB_MOVING);
  Move(c0.x, c0.y);  // the first move, onto a button
  EXPECT_DOUBLE_EQ(list.m_DesireScrollPos, c0.x - gap);
  EXPECT_EQ(Node("lists.buttons.item0").symbol, "n");
  Move(c0.x - 100, c0.y);
  EXPECT_DOUBLE_EQ(list.m_DesireScrollPos, c0.x - 100 - gap);
  End(c0.x, c0.y);
  EXPECT_TRUE(page.heard.empty());
  EXPECT_EQ(list.m_state, ui::TAB_NORMAL);
  // Every capture is gone: the next tap on a button clicks it.
  Frames(60);
  Tap("lists.buttons.item0");
  EXPECT_EQ(page.heard.size(), 1u);
}

TEST_F(ListControls, AFingerThatBeganElsewhereNeitherDragsNorFlingsAList) {
  auto& row = As<ui::Listcontrol>("lists.row");
  // The row reaches from y 250 to 350, so this touch starts well below it and then slides across.
  // The list must ignore moves and an end whose begin it did not get.
  Begin(0, 150);  // outside every control
  Move(0, 300);
  Move(-200, 300);
  End(-200, 300);
  EXPECT_EQ(row.m_slide_state, ui::TAB_STATE_STOP);
  Frames(10);
  EXPECT_EQ(row.GetScrollPos(), 0);
}

TEST_F(ListControls, ALockedListButtonShowsItsDisableSymbolAndTakesNoTouch) {
  Layout("locked", R"({"children": [{"name": "list", "behaviour": "listcontrol", "w": 400, "h": 100,
    "children": [{"name": "entry", "behaviour": "listbutton", "w": 100, "h": 80,
      "properties": {"normal": "lv", "press": "lv_p", "disable": "lv_lock"}}]}]})");
  ui().OpenWindow("locked");
  page.Listen("entry");
  auto& entry = As<ui::Listbutton>("locked.list.entry");
  entry.SetListBox(&Node("locked.list"));
  // Enable_Tex changes both the flag and the symbol, while the plain Enable further down changes
  // the tint and leaves those two alone.
  entry.Enable_Tex(false);
  EXPECT_EQ(Node("locked.list.entry").symbol, "lv_lock");
  EXPECT_FALSE(entry.m_bEnAble);
  Tap("locked.list.entry");
  EXPECT_TRUE(page.heard.empty());
  entry.Enable_Tex(true);
  EXPECT_EQ(Node("locked.list.entry").symbol, "lv");
  // Enable greys it without the flag or the symbol.
  entry.Enable(false);
  EXPECT_EQ(Node("locked.list.entry").tint, platform::kTintGrey);
  EXPECT_EQ(Node("locked.list.entry").symbol, "lv");
  EXPECT_TRUE(entry.m_bEnAble);
  entry.Enable(true);
  entry.SetSymbol("map_2", "map_2p");
  entry.SetID(12);
  Tap("locked.list.entry");
  EXPECT_EQ(page.heard, std::vector<std::string>{"entry BN_CLICK 12 0"});
  EXPECT_EQ(Node("locked.list.entry").symbol, "map_2");
}

TEST_F(ListControls, AfterCalcLayoutAListAtItsEndEasesBackToItsStart) {
  auto& box = As<ui::Listboxv>("lists.box");
  // A time of 0 puts the list there at once, held to the limit of 372.
  box.ScrollToPos(1000, 0);  // clamped to the limit
  EXPECT_DOUBLE_EQ(box.GetScrollPos(), 372);
  // The layout does not jump to the start: after one frame the list is between 0 and 372, and it
  // needs many more to get there.
  box.CalcLayout();
  Frames(1);
  const double first = box.GetScrollPos();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 372);
  Frames(90);
  EXPECT_NEAR(box.GetScrollPos(), 0, 0.01);
  // Easing there in a given time.
  box.ScrollToPos(200, 0.5);
  // Seventeen frames at 0.033 s are about 0.56 s, just over the half second asked for.
  Frames(17);
  EXPECT_NEAR(box.GetScrollPos(), 200, 1e-6);
}

TEST_F(ListControls, TheScrollBarSizesItsThumbAndDrivesItsList) {
  auto& bar = As<ui::Scrollbarv>("lists.bar");
  auto& box = As<ui::Listboxv>("lists.box");
  ASSERT_EQ(bar.m_slider, &Node("lists.bar.thumb"));
  bar.SetMaxScroll(0);  // content that fits counts as 1
  // The thumb is the bar's length squared over its length plus the scroll range: 40000 / 201 is
  // about 199. With the range of 372 used below it shrinks to about 69.9.
  EXPECT_DOUBLE_EQ(Node("lists.bar.thumb").size.y, 200.0 * 200 / 201);
  // The link is made from both ends, so the list can move the thumb and the thumb can move the
  // list. CalcLayout comes after it, because that is when the list passes its limit to the bar.
  box.SetScrollBar(&Node("lists.bar"));
  bar.Attach(&Node("lists.box"));
  box.CalcLayout();
  EXPECT_DOUBLE_EQ(bar.m_MaxScroll, 372);
  const double thumb = 200.0 * 200 / 572;
  EXPECT_DOUBLE_EQ(Node("lists.bar.thumb").size.y, thumb);
  EXPECT_DOUBLE_EQ(Node("lists.bar.thumb").position.y, (200 - thumb) / 2);  // at the top
  EXPECT_TRUE(game().log.Contains("ratio "));
  // Dragging the thumb to the bar's bottom scrolls the list to its limit.
  const platform::Vec2 t = Centre("lists.bar.thumb");
  Begin(t.x, t.y);
  // The bar ends at y -100, so this goes past it. The thumb stops half its free travel below the
  // middle, at about -65, and the list stops at 372.
  Move(t.x, -150);
  End(t.x, -150);
  EXPECT_DOUBLE_EQ(box.GetScrollPos(), 372);
  EXPECT_DOUBLE_EQ(Node("lists.bar.thumb").position.y, -(200 - thumb) / 2);
  // The list moves the thumb back as it scrolls.
  box.ScrollToPos(0, 0);
  EXPECT_DOUBLE_EQ(Node("lists.bar.thumb").position.y, (200 - thumb) / 2);
}

TEST_F(ListControls, AListInRadioModeChecksOneChildAtATime) {
  Layout("radio_list",
         R"({"children": [{"name": "tabs", "behaviour": "listboxv", "w": 100, "h": 300,
    "children": [
      {"name": "a", "behaviour": "radiobutton", "w": 100, "h": 50},
      {"name": "b", "behaviour": "radiobutton", "w": 100, "h": 50}]}]})");
  ui().OpenWindow("radio_list");
  // In this mode the list does what a groupbox does for radio buttons: checking b puts a back to
  // normal, even with the click left out.
  As<ui::Listboxv>("radio_list.tabs").SetIsRadio(true);
  auto& a = As<ui::Radiobutton>("radio_list.tabs.a");
  auto& b = As<ui::Radiobutton>("radio_list.tabs.b");
  a.SetCheck(true, false);
  b.SetCheck(true, false);
  EXPECT_EQ(a.m_state, ui::RADIO_NORMAL);
  EXPECT_EQ(b.m_state, ui::RADIO_CHECKED);
}

}  // namespace

namespace {

TEST_F(ListControls, SizesOfZeroNeverDivide) {
  Layout("flat", R"({"children": [
    {"name": "list", "behaviour": "listcontrol", "children": [{"name": "a", "w": 10, "h": 10}]},
    {"name": "bar", "behaviour": "scrollbarv", "x": 300, "w": 20, "h": 100,
     "properties": {"Slider": "thumb"}, "children": [{"name": "thumb", "w": 20, "h": 100}]}]})");
  ui().OpenWindow("flat");
  auto& list = As<ui::Listcontrol>("flat.list");
  list.CalcLayout();  // a list of no size: scale taken as 1
  // One child of 10 with its two margins of 12 makes 34, and a list of width 0 takes nothing off
  // that.
  EXPECT_EQ(Node("flat.list").GetScrollLimit().x, 34);
  auto& bar = As<ui::Scrollbarv>("flat.bar");
  bar.SetMaxScroll(0);
  // SetMaxScroll(0) alone leaves a thumb of about 99, since the range counts as 1. Setting the
  // height to exactly 100 brings the travel to 0, the case where a division would go wrong.
  Node("flat.bar.thumb").SetHeight(100);  // the thumb fills the bar: no travel
  Begin(300, 0);
  Move(300, -40);
  End(300, -40);
  // A result that is not a number would fail this comparison too, because it does not equal 0.
  EXPECT_EQ(bar.m_ScrollPos, 0);
  EXPECT_EQ(Node("flat.bar.thumb").position.y, 0);
}

}  // namespace
