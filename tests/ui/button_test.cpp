/*
 * Drives push buttons, a check box, two kinds of radio button and a steering button with simulated
 * touches, then checks the symbol or material shown, the state, the sounds played and the events
 * sent. The fixture opens one window holding them all, with a recording page that keeps what it
 * hears as text such as "btn BN_CLICK 3 0": control name, event and two numbers. GoogleTest builds
 * a new fixture for each test, so that record and the controls' states start afresh. Within a test
 * the record grows, so later checks compare the whole history or its length.
 */
#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/checkbox.hpp"
#include "ui/controls/mradiobutton.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/controls/steerbutton.hpp"

namespace {

using testing_support::RecordingPage;

class Buttons : public testing_support::UiTest {
 protected:
  void SetUp() override {
    // The recorder is registered under the same name that the layout's root gives as its
    // behaviour, which ties this page object to the window opened below.
    game().behaviours.AddObject("buttons", page);
    // The missing keys matter as much as the present ones: quiet has neither a disable symbol nor
    // a sound, and tab2, tab3 and m2 have no sound. The two groupboxes keep the tab radios and the
    // material radios apart, so that checking one affects its own siblings.
    Layout("buttons", R"({"behaviour": "buttons", "children": [
      {"name": "btn", "id": 3, "behaviour": "button", "w": 100, "h": 50,
       "properties": {"normal": "n", "press": "p", "disable": "d", "sound": "audio/ui_bubble.ogg"}},
      {"name": "quiet", "id": 4, "behaviour": "button", "y": 100, "w": 100, "h": 50,
       "properties": {"normal": "qn", "press": "qp"}},
      {"name": "chk", "id": 5, "behaviour": "checkbox", "y": -100, "w": 50, "h": 50,
       "properties": {"normal": "off", "checked": "on", "sound": "audio/tick.ogg"}},
      {"name": "steer", "id": 6, "behaviour": "steerbutton", "x": 300, "w": 80, "h": 80,
       "properties": {"normal": "s_n", "press": "s_p"}},
      {"name": "tabs", "id": 10, "behaviour": "groupbox", "x": -300, "w": 200, "h": 300,
       "children": [
         {"name": "tab1", "id": 11, "behaviour": "radiobutton", "y": 100, "w": 100, "h": 50,
          "properties": {"normal": "t1", "selected": "t1s", "disable": "t1d", "sound": "audio/tab.ogg"}},
         {"name": "tab2", "id": 12, "behaviour": "radiobutton", "y": 0, "w": 100, "h": 50,
          "properties": {"normal": "t2", "selected": "t2s", "disable": "t2d"}},
         {"name": "tab3", "id": 13, "behaviour": "radiobutton", "y": -100, "w": 100, "h": 50,
          "properties": {"normal": "t3", "selected": "t3s", "disable": "t3d"}}]},
      {"name": "mats", "id": 20, "behaviour": "groupbox", "x": -300, "y": -300, "w": 200, "h": 100,
       "children": [
         {"name": "m1", "id": 21, "behaviour": "mradiobutton", "x": -50, "w": 50, "h": 50,
          "properties": {"normal": "mat_n", "selected": "mat_s", "disable": "mat_d", "sound": "audio/m.ogg"}},
         {"name": "m2", "id": 22, "behaviour": "mradiobutton", "x": 50, "w": 50, "h": 50,
          "properties": {"normal": "mat_n", "selected": "mat_s", "disable": "mat_d"}}]}
    ]})");
    // The steering button is left out because its test looks at the full event list instead of at
    // what the page heard.
    for (const char* name : {"btn", "quiet", "chk", "tab1", "tab2", "tab3", "m1", "m2"})
      page.Listen(name);
    ui().OpenWindow("buttons");
  }
  RecordingPage page;
};

// The button keeps the touch from begin to end, and the position decides what is shown and whether
// the end counts as a click. Centred on y 0 and 50 high, btn reaches from -25 to 25, so y 200 is
// outside and (10, 5) is inside.
TEST_F(Buttons, ATouchThatSlidesOutAndBackStillClicksOneThatEndsOutsideDoesNot) {
  Begin(0, 0);
  EXPECT_EQ(Node("buttons.btn").symbol, "p");
  Move(0, 200);  // off the button: captured, normal shown
  EXPECT_EQ(Node("buttons.btn").symbol, "n");
  EXPECT_EQ(As<ui::Button>("buttons.btn").m_state, ui::BUTTON_NORMAL);
  Move(10, 5);
  EXPECT_EQ(Node("buttons.btn").symbol, "p");
  End(10, 5);
  EXPECT_EQ(page.heard, std::vector<std::string>{"btn BN_CLICK 3 0"});
  EXPECT_EQ(Node("buttons.btn").symbol, "n");

  Begin(0, 0);
  Move(0, 200);
  End(0, 200);  // over the quiet button, but the touch was held by btn
  EXPECT_EQ(page.heard.size(), 1u);
  EXPECT_EQ(Node("buttons.btn").symbol, "n");
  // Two touches began on btn, and the count stands at 2 although just one of them clicked.
  EXPECT_EQ(As<ui::Button>("buttons.btn").m_Count, 2);
}

TEST_F(Buttons, ATouchThatJumpsOutsideAndEndsThereLeavesTheButtonNormal) {
  Begin(0, 0);
  // Without a move the button is still showing its pressed symbol when the touch ends, so the end
  // itself has to test the position and restore the normal look.
  End(0, 300);  // no move between
  EXPECT_TRUE(page.heard.empty());
  EXPECT_EQ(Node("buttons.btn").symbol, "n");
  EXPECT_EQ(As<ui::Button>("buttons.btn").m_state, ui::BUTTON_NORMAL);
}

TEST_F(Buttons, TheSoundPlaysBeforeTheClickAndAnEmptySoundIsSilent) {
  std::size_t sound_at = 0, click_at = 0;
  // This handler takes the place of the recorder's for btn, which is why page.heard holds just the
  // quiet button's click at the end. It notes how many lines the bridge had recorded when the
  // click arrived.
  page.control_events.Bind("btn", [&](const platform::ControlEvent&) {
    click_at = bridge().record().Lines().size();
    return 1;
  });
  Tap("buttons.btn");
  const auto& lines = bridge().record().Lines();
  // Storing i + 1 keeps 0 free to mean that the sound was not found. If the sound is the fifth
  // line, sound_at is 5 and click_at must be at least 6, so the strict comparison also needs
  // another recorded line between the two.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "PlaySound audio/ui_bubble.ogg false") sound_at = i + 1;
  ASSERT_NE(sound_at, 0u);
  EXPECT_LT(sound_at, click_at);
  const std::size_t sounds = PlayedSounds();
  Tap("buttons.quiet");
  EXPECT_EQ(PlayedSounds(), sounds);
  EXPECT_EQ(page.heard, std::vector<std::string>{"quiet BN_CLICK 4 0"});
}

TEST_F(Buttons, EnableButtonGreysAndEnableSwapsTheSymbol) {
  auto& btn = As<ui::Button>("buttons.btn");
  // EnableButton and Enable both stop input but look different: EnableButton keeps the symbol and
  // changes the tint, while Enable shows the disable symbol if the layout gives one.
  btn.EnableButton(false);
  EXPECT_EQ(Node("buttons.btn").symbol, "n");
  EXPECT_EQ(Node("buttons.btn").tint, platform::kTintGrey);
  EXPECT_FALSE(Node("buttons.btn").input);
  Tap("buttons.btn");
  EXPECT_TRUE(page.heard.empty());
  btn.EnableButton(true);
  EXPECT_EQ(Node("buttons.btn").tint, platform::kTintNormal);
  btn.Enable(false);
  EXPECT_EQ(Node("buttons.btn").symbol, "d");
  EXPECT_FALSE(btn.GetEnable());
  btn.Enable(true);
  EXPECT_EQ(Node("buttons.btn").symbol, "n");
  // With no `disable` key the symbol stays and only input goes off.
  auto& quiet = As<ui::Button>("buttons.quiet");
  quiet.Enable(false);
  EXPECT_EQ(Node("buttons.quiet").symbol, "qn");
  EXPECT_FALSE(Node("buttons.quiet").input);
  // SetSymbol stores the keys and shows the normal one at once; SetID changes p0.
  btn.Enable(true);
  btn.SetSymbol("moregame_1", "moregame_1p");
  EXPECT_EQ(Node("buttons.btn").symbol, "moregame_1");
  // The id is sent as the event's first number, so the next click carries 7 instead of the
  // layout's 3.
  btn.SetID(7);
  Tap("buttons.btn");
  EXPECT_EQ(page.heard.back(), "btn BN_CLICK 7 0");
  EXPECT_EQ(btn.properties.Text("press"), "moregame_1p");
}

TEST_F(Buttons, AnEndWithoutAHeldTouchIsLeftToWhatLiesBeneath) {
  // The handlers are called directly, with no touch begun. The end answers 0, yet a move answers 1
  // even though the button holds nothing.
  EXPECT_EQ(As<ui::Button>("buttons.btn").EventTouchEnd(1, 0, 0), 0);
  EXPECT_EQ(As<ui::Button>("buttons.btn").EventTouchMove(1, 0, 0), 1);
}

TEST_F(Buttons, ACheckBoxTogglesOnTouchBeginAndSoundsOnlyWhenChecking) {
  auto& chk = As<ui::Checkbox>("buttons.chk");
  const platform::Vec2 c = Centre("buttons.chk");
  // The box toggles at the begin, so the state, symbol and sound are all checked before the finger
  // lifts.
  Begin(c.x, c.y);
  EXPECT_TRUE(chk.GetCheck());
  EXPECT_EQ(Node("buttons.chk").symbol, "on");
  EXPECT_EQ(PlayedSounds(), 1u);
  End(c.x, c.y);
  Begin(c.x, c.y);
  End(c.x, c.y);
  EXPECT_FALSE(chk.GetCheck());
  EXPECT_EQ(Node("buttons.chk").symbol, "off");
  EXPECT_EQ(PlayedSounds(), 1u);
  // Unlike a button's click, the check events carry 0 as their first number and not the control's
  // id, which is 5 here.
  EXPECT_EQ(page.heard, (std::vector<std::string>{"chk BN_CHECK 0 0", "chk BN_UNCHECK 0 0"}));
}

TEST_F(Buttons, SetCheckAlwaysAppliesFirstAndThenOnlyOnAChange) {
  auto& chk = As<ui::Checkbox>("buttons.chk");
  // The first call applies even when it matches the current state, so a page can set a starting
  // value and still get the event. From then on a repeated value is dropped: four calls here give
  // two events.
  chk.SetCheck(false);  // never changed: sends although already unchecked
  chk.SetCheck(false);
  EXPECT_EQ(page.heard, std::vector<std::string>{"chk BN_UNCHECK 0 0"});
  chk.SetCheck(true);
  chk.SetCheck(true);
  EXPECT_EQ(page.heard.size(), 2u);
  EXPECT_TRUE(chk.m_bInit);
}

TEST_F(Buttons, ARadioTouchUnchecksItsSiblingsThenClicksAndSounds) {
  Tap("buttons.tabs.tab1");
  EXPECT_EQ(As<ui::Radiobutton>("buttons.tabs.tab1").m_state, ui::RADIO_CHECKED);
  EXPECT_EQ(Node("buttons.tabs.tab1").symbol, "t1s");
  EXPECT_EQ(PlayedSounds(), 1u);
  Tap("buttons.tabs.tab2");
  // Nothing touched tab1 this time; checking tab2 put its sibling back to normal, and that sent no
  // event for tab1.
  EXPECT_EQ(As<ui::Radiobutton>("buttons.tabs.tab1").m_state, ui::RADIO_NORMAL);
  EXPECT_EQ(Node("buttons.tabs.tab1").symbol, "t1");
  EXPECT_EQ(Node("buttons.tabs.tab2").symbol, "t2s");
  EXPECT_EQ(page.heard, (std::vector<std::string>{"tab1 BN_CLICK 11 0", "tab2 BN_CLICK 12 0"}));
  // Touching the checked one again does nothing.
  Tap("buttons.tabs.tab2");
  EXPECT_EQ(page.heard.size(), 2u);
}

TEST_F(Buttons, RadioSetCheckFromCodeWithAndWithoutTheClick) {
  auto& tab1 = As<ui::Radiobutton>("buttons.tabs.tab1");
  auto& tab3 = As<ui::Radiobutton>("buttons.tabs.tab3");
  // The second argument decides whether the click is sent. Siblings are unchecked either way, as
  // tab3 shows by resetting tab1 silently.
  tab1.SetCheck(true, true);
  tab3.SetCheck(true, false);
  EXPECT_EQ(tab1.m_state, ui::RADIO_NORMAL);
  EXPECT_EQ(tab3.m_state, ui::RADIO_CHECKED);
  EXPECT_EQ(page.heard, std::vector<std::string>{"tab1 BN_CLICK 11 0"});
  tab3.SetCheck(true, true);  // already checked: nothing
  EXPECT_EQ(page.heard.size(), 1u);
  tab3.SetCheck(false, false);
  EXPECT_EQ(Node("buttons.tabs.tab3").symbol, "t3");
  // tab1 has a sound key, but checking it from code plays nothing; the sound belongs to a touch.
  EXPECT_EQ(PlayedSounds(), 0u);
}

TEST_F(Buttons, ADisabledRadioIgnoresTouchesAndSaysSoEachTime) {
  auto& tab2 = As<ui::Radiobutton>("buttons.tabs.tab2");
  tab2.Enable(false);
  tab2.Enable(false);
  EXPECT_EQ(Node("buttons.tabs.tab2").symbol, "t2d");
  // Input stays on, unlike a disabled push button, so the touch is turned away by the radio's own
  // state.
  EXPECT_TRUE(Node("buttons.tabs.tab2").input);
  Tap("buttons.tabs.tab2");
  EXPECT_EQ(tab2.m_state, ui::RADIO_DISABLE);
  tab2.Enable(true);
  tab2.Enable(true);  // not disabled any more: nothing
  EXPECT_EQ(page.heard,
            (std::vector<std::string>{"tab2 RADIO_DISABLE 12 0", "tab2 RADIO_DISABLE 12 0",
                                      "tab2 RADIO_ENABLE 12 0"}));
  EXPECT_EQ(Node("buttons.tabs.tab2").symbol, "t2");
}

TEST_F(Buttons, AMaterialRadioShowsMaterialsAndDisablesOnce) {
  auto& m1 = As<ui::Mradiobutton>("buttons.mats.m1");
  auto& m2 = As<ui::Mradiobutton>("buttons.mats.m2");
  EXPECT_EQ(Node("buttons.mats.m1").material, "mat_n");
  Tap("buttons.mats.m1");
  EXPECT_EQ(Node("buttons.mats.m1").material, "mat_s");
  EXPECT_EQ(PlayedSounds(), 1u);
  Tap("buttons.mats.m1");  // checked already: clicks again, no sound
  EXPECT_EQ(PlayedSounds(), 1u);
  // SetCheck with one argument does send the click, as the m2 entry in the final record shows.
  // That record also holds a single RADIO_DISABLE for m1 after two Enable(false) calls, where the
  // plain radio above reports both.
  m2.SetCheck(true);
  EXPECT_EQ(m1.m_state, ui::MATERIAL_RADIO_NORMAL);
  EXPECT_EQ(Node("buttons.mats.m1").material, "mat_n");
  m1.Enable(false);
  m1.Enable(false);
  EXPECT_EQ(Node("buttons.mats.m1").material, "mat_d");
  EXPECT_EQ(page.heard, (std::vector<std::string>{"m1 BN_CLICK 21 0", "m1 BN_CLICK 21 0",
                                                  "m2 BN_CLICK 22 0", "m1 RADIO_DISABLE 21 0"}));
}

TEST_F(Buttons, ASteeringButtonHoldsWhereverTheFingerGoesAndIgnoresASecondFinger) {
  auto& steer = As<ui::Steerbutton>("buttons.steer");
  // The last argument is the touch id. The button remembers the one that pressed it, so finger 2
  // can begin and end on top of it without effect, and finger 1 releases it from far outside.
  Begin(300, 0, 1);
  EXPECT_TRUE(steer.IsPress());
  EXPECT_EQ(Node("buttons.steer").symbol, "s_p");
  Move(-500, -500, 1);
  EXPECT_TRUE(steer.IsPress());
  Begin(300, 0, 2);
  End(300, 0, 2);  // the second finger does not release it
  EXPECT_TRUE(steer.IsPress());
  End(-500, -500, 1);
  EXPECT_FALSE(steer.IsPress());
  EXPECT_EQ(Node("buttons.steer").symbol, "s_n");
  EXPECT_TRUE(Events().empty());  // polled: it sends nothing
  EXPECT_EQ(steer.m_ID, 6);
}

TEST_F(Buttons, DroppingAllCapturesResetsAHeldSteeringButtonAtOnce) {
  auto& steer = As<ui::Steerbutton>("buttons.steer");
  Begin(300, 0);
  // The reset happens within this call, without waiting for the finger to lift, so a page polling
  // IsPress does not go on steering.
  ui().DropAllCaptures();
  EXPECT_FALSE(steer.IsPress());
  EXPECT_EQ(Node("buttons.steer").symbol, "s_n");
  EXPECT_TRUE(game().log.Contains("clear"));
  // The finger's end now reaches the button with no touch held.
  EXPECT_EQ(steer.EventTouchEnd(1, 300, 0), 0);
}

TEST_F(Buttons, WithSoundOffEveryControlIsSilentButStillReports) {
  // The four controls tapped below all have a sound key, so the zero count comes from this switch
  // and not from a missing sound.
  game().musiclist.m_onsound = 0;
  for (const char* path : {"buttons.btn", "buttons.chk", "buttons.tabs.tab1", "buttons.mats.m1"})
    Tap(path);
  EXPECT_EQ(PlayedSounds(), 0u);
  EXPECT_EQ(page.heard, (std::vector<std::string>{"btn BN_CLICK 3 0", "chk BN_CHECK 0 0",
                                                  "tab1 BN_CLICK 11 0", "m1 BN_CLICK 21 0"}));
}

}  // namespace
