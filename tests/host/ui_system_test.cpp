/*
 * Drives the headless UI with layouts given as JSON, touches, keys and frames, and checks what the
 * behaviours hear. A test registers a behaviour under a name, gives a layout that uses the name
 * and opens the page; loading binds the behaviours and opening activates them. A touch goes to the
 * topmost control it hits, whose behaviour broadcasts an event to the open pages, and these pick a
 * handler by the sender's name. RecordingPage counts callbacks and keeps what it heard, while
 * Events() gives what was sent since it was last asked, heard or not.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/ui_node.hpp"
#include "support/ui_fixture.hpp"
#include "ui/control_events.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/steerbutton.hpp"
#include "ui/page.hpp"

namespace {

using platform::TouchKind;
using testing_support::RecordingPage;

// A printf pattern: the behaviour's name and the two ids are filled in by Page below. The buttons
// lie apart at x -100 and 100, each 100 wide, so a tap at the centre of one cannot hit the other.
constexpr const char* kTwoButtons = R"({
  "w": 800, "h": 480, "behaviour": "%s",
  "children": [
    {"name": "btn_a", "id": %d, "behaviour": "button", "x": -100, "w": 100, "h": 50,
     "properties": {"normal": "a_n", "press": "a_p"}},
    {"name": "btn_next", "id": %d, "behaviour": "button", "x": 100, "w": 100, "h": 50}
  ]})";

class UiSystem : public testing_support::UiTest {
 protected:
  // One name serves for the layout and for its behaviour. btn_a gets first_id and btn_next the
  // number after it, so tests give their pages ids ten apart to keep them distinct.
  void Page(const std::string& name, RecordingPage& behaviour, int first_id) {
    game().behaviours.AddObject(name, behaviour);
    char text[1024];
    // snprintf cuts the text at the size of the buffer, so a pattern grown past 1023 characters
    // would end as broken JSON.
    std::snprintf(text, sizeof text, kTwoButtons, name.c_str(), first_id, first_id + 1);
    Layout(name, text);
  }
  RecordingPage one, two, three;
};

TEST_F(UiSystem, APageWithoutALayoutIsAnErrorNamingIt) {
  try {
    ui().OpenWindow("nowhere");
    FAIL();
  } catch (const platform::UiError& e) {
    EXPECT_NE(std::string(e.what()).find("page \"nowhere\" has no layout"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("assets/layouts/nowhere.json"), std::string::npos);
  }
  // The failed opening must not leave a half-made page in the list of open ones.
  EXPECT_FALSE(ui().IsOpen("nowhere"));
}

TEST_F(UiSystem, BrokenLayoutsNameTheKeyAndTheRule) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "b", "behaviour": "button", "properties": {"nromal": "x"}}]})",
       "children[0].properties.nromal: is not a property of this behaviour"},
      {R"({"children": [{"name": "b", "behaviour": "button", "properties": {"normal": 3}}]})",
       "must be a text"},
      {R"({"children": [{"name": "b", "behaviour": "no_such"}]})", "no behaviour is named"},
      {R"({"children": [{"name": "b", "colour": "red"}]})", "is not a key of a layout node"},
      {R"({"children": [{"name": "b", "id": 4}, {"name": "c", "id": 4}]})", "id 4 is already used"},
      {R"({"children": [{"name": "b", "properties": {"normal": "x"}}]})",
       "needs a behaviour to hold them"},
      {R"({"name": "other"})", "must be the page name"},
      {R"({"behaviour_on_first_child": true, "children": [{"name": "b"}]})",
       "behaviour_on_first_child: needs a \"behaviour\""},
      {R"({"behaviour": "button", "behaviour_on_first_child": true})", "needs a first child"},
      {R"({"children": [{"name": "b", "behaviour_on_first_child": false}]})",
       "only a page keeps its behaviour"},
      {R"({"behaviour": "nobody", "behaviour_on_first_child": true, "children": [{"name": "b"}]})",
       "children[0]: no behaviour is named \"nobody\""},
  };
  // Every case uses the same page name, so a new layout must replace the last one and a failed
  // load must leave no page behind. GetPage loads without opening, which is enough to run the
  // checks.
  for (const auto& [json, message] : cases) {
    Layout("broken", json);
    try {
      ui().GetPage("broken");
      ADD_FAILURE() << json;
    } catch (const platform::UiError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("layout broken"), std::string::npos) << e.what();
    }
  }
  // A broken layout leaves its ids free for the mended one.
  Layout("broken", R"({"children": [{"name": "b", "id": 4}]})");
  EXPECT_EQ(ui().GetPage("broken").Child(0)->Id(), 4);
}

TEST_F(UiSystem, LifecycleRunsInitOnceAndKeepsFieldsAcrossVisits) {
  Page("life", one, 10);
  ui().OpenWindow("life");
  Frames(3);
  // Closing deactivates the page but keeps it loaded, so the next OpenWindow activates the same
  // page again and runs neither Init nor EventInit.
  ui().Close(ui().GetPage("life"));
  Frames(2);
  ui().OpenWindow("life");
  EXPECT_EQ(one.inits, 1);
  EXPECT_EQ(one.event_inits, 1);
  EXPECT_EQ(one.activations, 2);
  EXPECT_EQ(one.visit, 2);
  EXPECT_EQ(one.deactivations, 1);
  EXPECT_EQ(one.updates, 3);  // no frames while closed
  EXPECT_TRUE(bridge().record().Contains("ui open life window"));
  EXPECT_TRUE(bridge().record().Contains("ui close life"));
  // The controls bound themselves once too.
  EXPECT_EQ(As<ui::Button>("life.btn_a").m_ID, 10);
}

TEST_F(UiSystem, BroadcastsReachEveryOpenPageNamingTheSenderAndNoClosedOne) {
  Page("first", one, 10);
  Page("second", two, 20);
  Page("third", three, 30);
  one.Listen("btn_next");
  two.Listen("btn_next");
  three.Listen("btn_next");
  ui().OpenWindow("first");
  ui().OpenDialog("second");
  ui().GetPage("third");  // loaded, never opened
  Tap("second.btn_next");
  // The id tells who sent it: the ids of "second" start at 20, so its btn_next is 21. "first" has
  // a button of the same name with id 11, yet hears the one from the other page.
  EXPECT_EQ(one.heard, std::vector<std::string>{"btn_next BN_CLICK 21 0"});
  EXPECT_EQ(two.heard, std::vector<std::string>{"btn_next BN_CLICK 21 0"});
  EXPECT_TRUE(three.heard.empty());
  ui().Close(ui().GetPage("first"));
  Tap("second.btn_next");
  EXPECT_EQ(one.heard.size(), 1u);
  EXPECT_EQ(two.heard.size(), 2u);
}

TEST_F(UiSystem, DesktopCommandsReachOpenPagesListingDesktop) {
  Page("first", one, 10);
  Page("second", two, 20);
  one.Listen("Desktop");
  two.Listen("Desktop");
  ui().OpenWindow("first");
  // Loaded but not opened, so it must hear nothing although it listens.
  ui().GetPage("second");
  ui().Broadcast(ui().Desktop(), ui::events::OnModifyName, 0, 0);
  EXPECT_EQ(one.heard, std::vector<std::string>{"Desktop OnModifyName 0 0"});
  EXPECT_TRUE(two.heard.empty());
  EXPECT_EQ(ui().Desktop().Name(), "Desktop");
}

// The answer of the top page decides: 0 passes the key on, 1 keeps it. The lower page's list
// therefore grows on the first key only.
TEST_F(UiSystem, KeysGoTopPageFirstAndFallThroughOnlyOnZero) {
  Page("low", one, 10);
  Page("high", two, 20);
  ui().OpenWindow("low");
  ui().OpenDialog("high");
  one.key_answer = 1;
  two.key_answer = 0;
  ui().KeyUp(27);
  EXPECT_EQ(two.keys, std::vector<int>{27});
  EXPECT_EQ(one.keys, std::vector<int>{27});
  two.key_answer = 1;
  ui().KeyUp(27);
  EXPECT_EQ(one.keys.size(), 1u);
  // A top page that defines no key callback keeps the key from the page it covers.
  two.key_answer.reset();
  ui().KeyUp(27);
  EXPECT_EQ(one.keys.size(), 1u);
}

TEST_F(UiSystem, TouchesGoToTheTopmostPageAndFallThroughOnZero) {
  Page("low", one, 10);
  Page("high", two, 20);
  ui().OpenWindow("low");
  ui().OpenDialog("high");
  one.Listen("btn_a");
  // Both pages' btn_a lie under the same point; the dialog's takes it.
  Tap("high.btn_a");
  // Each check below expects a single entry although clicks came before it, since Events() gives
  // only those sent after its last call.
  EXPECT_EQ(Events(), std::vector<std::string>{"BN_CLICK from high.btn_a 20 0"});
  // Hidden, it is not hit: the touch reaches the page beneath.
  Node("high.btn_a").Show(false);
  Tap("low.btn_a");
  EXPECT_EQ(Events(), std::vector<std::string>{"BN_CLICK from low.btn_a 10 0"});
  // Input off on the whole dialog: also beneath.
  Node("high.btn_a").Show(true);
  // Turning off the input of the page also turns it off for the controls in it that have not been
  // set themselves.
  Node("high").EnableInput(false);
  Tap("low.btn_a");
  EXPECT_EQ(Events(), std::vector<std::string>{"BN_CLICK from low.btn_a 10 0"});
  // One control switched on again under the dialog that stays off takes the touch alone.
  Node("high.btn_a").EnableInput(true);
  Tap("high.btn_a");
  EXPECT_EQ(Events(), std::vector<std::string>{"BN_CLICK from high.btn_a 20 0"});
  // btn_next was not switched on by itself, so it still follows the dialog and the touch falls
  // through to the low page, whose btn_next has id 11.
  Tap("high.btn_next");
  EXPECT_EQ(Events(), std::vector<std::string>{"BN_CLICK from low.btn_next 11 0"});
}

TEST_F(UiSystem, CaptureKeepsATouchAndDropAllReleasesEveryHolder) {
  Layout("steer", R"({"children": [
    {"name": "left", "id": 1, "behaviour": "steerbutton", "x": -100, "w": 50, "h": 50,
     "properties": {"normal": "l_n", "press": "l_p"}},
    {"name": "right", "id": 2, "behaviour": "steerbutton", "x": 100, "w": 50, "h": 50,
     "properties": {"normal": "r_n", "press": "r_p"}}]})");
  ui().OpenWindow("steer");
  // Two fingers with ids 1 and 2 each hold one button, so the release below has more than one
  // holder to reach.
  Begin(-100, 0, 1);
  Begin(100, 0, 2);
  Move(300, 300, 1);  // slides far off: still held
  EXPECT_EQ(Node("steer.left").symbol, "l_p");
  // Both fingers are still down; each holder has to be told, or its button would go on showing the
  // pressed symbol.
  ui().DropAllCaptures();
  EXPECT_EQ(Node("steer.left").symbol, "l_n");
  EXPECT_EQ(Node("steer.right").symbol, "r_n");
  EXPECT_TRUE(game().log.Contains("clear"));
}

TEST_F(UiSystem, AClosingPageReleasesItsCaptures) {
  Page("low", one, 10);
  Layout("list",
         R"({"children": [{"name": "list", "behaviour": "listcontrol", "w": 400, "h": 100}]})");
  ui().OpenWindow("low");
  ui().OpenDialog("list");
  Begin(0, 0);
  Move(-30, 0);  // the list captures every touch
  ui().Close(ui().GetPage("list"));
  // The end of the touch whose holder has just been closed. If the capture were still there, the
  // tap that follows would go to the list and not to btn_a.
  End(-30, 0);
  Tap("low.btn_a");
  EXPECT_EQ(Events(), std::vector<std::string>{"BN_CLICK from low.btn_a 10 0"});
}

TEST_F(UiSystem, ClonesGetFreshIdsTheirOwnBehavioursAndInit) {
  Page("list", one, 10);
  one.Listen("btn_a");
  ui().OpenWindow("list");
  platform::Control& page = ui().GetPage("list");
  platform::Control& clone = ui().Clone(*page.Find("btn_a"));
  EXPECT_EQ(clone.Name(), "btn_a");
  // Ids made by the UI start at kFirstOwnId, which keeps a clone apart from the id 10 its template
  // got from the layout.
  EXPECT_GE(clone.Id(), host::HeadlessUi::kFirstOwnId);
  EXPECT_EQ(ui().ControlById(clone.Id()), &clone);
  auto* button = platform::BehaviourAs<ui::Button>(&clone);
  ASSERT_NE(button, nullptr);
  // The clone needs a button object of its own; sharing the template's would make the change of
  // m_ID below alter both.
  EXPECT_NE(button, &As<ui::Button>("list.btn_a"));
  EXPECT_EQ(button->m_ID, clone.Id());  // EventInit ran
  // Set apart from the control's id, to show that the click carries the button's m_ID: the page
  // hears 7.
  button->m_ID = 7;
  // Moved up to y 150, clear of the two buttons at y 0, so the touch lands on the clone.
  clone.SetPosition(0, 150);
  page.AddChild(clone);
  const platform::Vec2 c = clone.ScreenPosition();
  Begin(c.x, c.y);
  End(c.x, c.y);
  EXPECT_EQ(one.heard, std::vector<std::string>{"btn_a BN_CLICK 7 0"});
  // The clone shows the template's symbols.
  EXPECT_EQ(static_cast<host::UiNode&>(clone).symbol, "a_n");
}

TEST_F(UiSystem, ChildrenFollowTheirParentsScrollWithoutLimits) {
  Layout("scroll", R"({"children": [{"name": "box", "x": 10, "y": 20, "w": 100, "h": 100,
    "children": [{"name": "item", "x": 5, "y": -5, "w": 10, "h": 10}]}]})");
  ui().OpenWindow("scroll");
  Node("scroll.box").SetScrollLimit(0, 50);
  Node("scroll.box").SetScroll(-30, 400);
  // The scroll is added to the child's place: 10 - 30 + 5 = -15 across and 20 + 400 - 5 = 415
  // down. The 400 is far beyond the limit of 50 set above and is kept as given.
  EXPECT_EQ(Node("scroll.box.item").ScreenPosition(), (platform::Vec2{-15, 415}));
  EXPECT_EQ(Node("scroll.box").GetScroll(), (platform::Vec2{-30, 400}));
}

TEST_F(UiSystem, AnimationsRunOnTheFrameClockAndCallTheirEndCallback) {
  Layout("anim", R"({"children": [{"name": "card", "animations": {"flip": 0.5, "spin": 0.2}}]})");
  ui().OpenWindow("anim");
  platform::Control& card = Node("anim.card");
  std::vector<std::string> ended;
  card.SetAnimationEndCallback([&ended](platform::Control& c, int) { ended.push_back(c.Name()); });
  card.PlayAnimation("flip", false);
  // "flip" lasts 0.5 seconds and must still run after 14 frames and be over after 16, so a frame
  // lasts at least 1/32 and less than 1/28 of a second.
  Frames(14);
  EXPECT_FALSE(card.IsAnimationOver());
  EXPECT_TRUE(ended.empty());
  Frames(2);
  EXPECT_TRUE(card.IsAnimationOver());
  EXPECT_EQ(ended, std::vector<std::string>{"card"});
  // A looping animation never ends; a paused one stands still.
  card.PlayAnimation("spin", true);
  Frames(30);
  EXPECT_FALSE(card.IsAnimationOver());
  card.PlayAnimation("flip", false);
  card.PauseAnimation();
  // These frames would be enough to end "flip" if the pause did not hold it; after the resume it
  // needs its full run of up to 16 frames.
  Frames(30);
  EXPECT_FALSE(card.IsAnimationOver());
  card.ResumeAnimation();
  card.ClearAnimationEndCallback();
  Frames(16);
  EXPECT_TRUE(card.IsAnimationOver());
  // Still the one call from the first "flip": neither the looping "spin" nor the run after the
  // callback was cleared added another.
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_TRUE(bridge().record().Contains("ui animation end anim.card flip"));
  // An animation the layout lacks is the layout's fault, and told.
  card.PlayAnimation("wobble", false);
  EXPECT_TRUE(bridge().record().Contains("problem anim.card has no animation \"wobble\""));
}

TEST_F(UiSystem, PagesOpenAndCloseFromInsideCallbacks) {
  Page("first", one, 10);
  Page("second", two, 20);
  // Loaded ahead, so the handler only has to open it.
  ui().GetPage("second");
  // The handler closes the page whose click is being delivered and opens another, so the list of
  // open pages changes while the broadcast is under way.
  one.control_events.Bind("btn_a", [this](const platform::ControlEvent&) {
    ui().Close(ui().GetPage("first"));
    ui().OpenDialog("second");
    return 1;
  });
  ui().OpenWindow("first");
  Tap("first.btn_a");
  EXPECT_FALSE(ui().IsOpen("first"));
  EXPECT_TRUE(ui().IsOpen("second"));
  EXPECT_EQ(ui().OpenPages().size(), 1u);
}

TEST_F(UiSystem, TheChannelComesFromTheShellAndTextsAreRecorded) {
  bridge().SetShellChannel("ios_en");
  EXPECT_EQ(ui().ChannelName(), "ios_en");
  // The channel set last is the one the UI gives, so it is asked for anew and not kept from the
  // first call.
  bridge().SetChannel("android_zevo");
  EXPECT_EQ(ui().ChannelName(), "android_zevo");
  Layout("texts", R"({"children": [{"name": "name", "w": 10, "h": 10}]})");
  ui().OpenWindow("texts");
  ui::ShowUtf8Text(Node("texts.name"), "Zoë");
  EXPECT_TRUE(bridge().record().Contains("ui utf8 texts.name \"Zoë\""));
  EXPECT_TRUE(bridge().record().Contains("ui fontstyle texts.name 0 65536"));
  // Called on the page, and checked on its child: the tint and the input flag must both reach the
  // controls inside.
  ui::EnableWithTint(Node("texts"), false);
  EXPECT_EQ(Node("texts.name").tint, platform::kTintGrey);
  EXPECT_FALSE(Node("texts.name").input);
}

TEST_F(UiSystem, HostedPagesKeepTheirBehaviourOnTheirFirstChild) {
  ui().AddLayoutDir(std::filesystem::path(KART_SOURCE_DIR) / "tests" / "ui" / "layouts");
  RecordingPage hosted;
  hosted.Listen("btn_buy");
  game().behaviours.AddObject("hosted_probe", hosted);
  platform::Control& page = ui().OpenWindow("hosted_probe");
  // The behaviour can be reached from the page and from its first child, but m_object points at
  // the child, so Find and Close inside the behaviour start from there.
  EXPECT_EQ(page.GetBehaviour(), &hosted);
  EXPECT_EQ(page.Child(0)->GetBehaviour(), &hosted);
  EXPECT_EQ(hosted.m_object, page.Child(0));
  Tap("hosted_probe.btn_buy");
  EXPECT_EQ(hosted.heard, std::vector<std::string>{"btn_buy BN_CLICK 501 0"});
  // Closing its object closes the page it belongs to.
  ui().Close(*hosted.m_object);
  EXPECT_FALSE(ui().IsOpen("hosted_probe"));
  // Its first child may not name another behaviour, and it needs one.
  Layout("main_page", R"({"behaviour": "shop", "behaviour_on_first_child": true,
    "children": [{"name": "root", "behaviour": "button"}]})");
  EXPECT_THROW(ui().GetPage("main_page"), platform::UiError);
}

TEST_F(UiSystem, ACallFromCodeSaysSoThroughItsArgument) {
  Page("page", one, 10);
  ui().OpenWindow("page");
  one.EventActive(platform::FromCode{});
  // Opening the page activated it once and the direct call a second time; only the latter counts
  // as coming from code.
  EXPECT_EQ(one.activations, 2);
  EXPECT_EQ(one.activations_from_code, 1);
  // An event made from FromCode has no sender, so its name is empty and a handler must look at
  // from_code before it relies on the name.
  const platform::ControlEvent e(platform::FromCode{});
  EXPECT_TRUE(e.from_code);
  EXPECT_TRUE(e.name.empty());
}

TEST_F(UiSystem, APropertySetFromOutsideIsCheckedAndTold) {
  Layout("label", R"({"children": [{"name": "l", "behaviour": "static",
    "properties": {"outline": 2}}]})");
  ui().OpenWindow("label");
  EXPECT_EQ(Node("label.l").outline, 2);
  EXPECT_TRUE(Node("label.l").SetProperty("topcolor", std::string("ff00ff00")));
  EXPECT_EQ(Node("label.l").top_color, "ff00ff00");
  // The property exists but holds a text, so a number is refused. SetProperty answers false for
  // that and for an unknown name, and does not throw.
  EXPECT_FALSE(Node("label.l").SetProperty("topcolor", 3.0));
  EXPECT_FALSE(Node("label.l").SetProperty("nothing", 3.0));
}

}  // namespace

namespace {

TEST_F(UiSystem, BroadcastsNestedDeepInsideHandlersAllArrive) {
  Page("deep", one, 10);
  int depth = 0;
  // The handler is bound by the sender's name, so it runs for "AGAIN" as well as for the click.
  // The tap makes depth 1, and each of the eleven broadcasts is sent from inside the handler
  // before it, up to 12.
  one.control_events.Bind("btn_a", [this, &depth](const platform::ControlEvent&) {
    if (++depth < 12) ui().Broadcast(*ui().GetPage("deep").Find("btn_a"), "AGAIN", depth, 0);
    return 1;
  });
  ui().OpenWindow("deep");
  Tap("deep.btn_a");
  EXPECT_EQ(depth, 12);
}

}  // namespace

namespace {

// A page written the way the game's pages are.
class Counter : public ui::Page {
 public:
  // Handlers are bound once, by control name, when the page object is made; the controls
  // themselves do not have to exist yet.
  explicit Counter(Game& g) : Page(g) {
    On("btn_add", &Counter::Event_Add);
    On("btn_close", &Counter::Event_Close);
  }
  // Runs at every opening, so the count starts again at 0 although the object and its fields live
  // on between visits.
  platform::Result EventActive(const platform::Caller&) override {
    m_count = 0;
    Show();
    return 1;
  }
  // A call from code adds 10 and a click adds 1, so the total shows which kind of call was seen.
  int Event_Add(const platform::ControlEvent& e) {
    m_count += e.from_code ? 10 : 1;
    Show();
    return 1;
  }
  // Closes the page from inside the handler of one of its own buttons.
  int Event_Close(const platform::ControlEvent&) {
    CloseSelf();
    return 1;
  }
  int m_count = 0;

 private:
  // The layout must hold a control named "count", as the result of Find is used without a test. It
  // must be there by the first EventActive, which calls this too.
  void Show() { Find("count")->SetText(std::to_string(m_count)); }
};

TEST_F(UiSystem, APageBindsHandlersByControlNameAndClosesItself) {
  Counter counter(game());
  game().behaviours.AddObject("counter", counter);
  Layout("counter", R"({"behaviour": "counter", "children": [
    {"name": "btn_add", "behaviour": "button", "x": -100, "w": 50, "h": 50},
    {"name": "btn_close", "behaviour": "button", "x": 100, "w": 50, "h": 50},
    {"name": "count", "behaviour": "static", "y": 100, "w": 50, "h": 50}]})");
  ui().OpenWindow("counter");
  Tap("counter.btn_add");
  Tap("counter.btn_add");
  counter.Event_Add(platform::FromCode{});
  // Two clicks and one call from code: 1 + 1 + 10.
  EXPECT_EQ(Node("counter.count").text, "12");
  Tap("counter.btn_close");
  EXPECT_FALSE(ui().IsOpen("counter"));
  ui().OpenWindow("counter");
  EXPECT_EQ(Node("counter.count").text, "0");
}

}  // namespace

namespace {

// A page that hears touches itself.
class TouchPage : public RecordingPage {
 public:
  // Counts the touch and answers 0, so the page does not take it for itself; moves are answered
  // with 1.
  platform::Result EventTouchBegin(int, double, double) override {
    ++begins;
    return 0;
  }
  platform::Result EventTouchMove(int, double, double) override {
    ++moves;
    return 1;
  }
  int begins = 0, moves = 0;
};

// A page of one steering button; driven by the named page behaviour, or by none.
std::string SteerPage(const std::string& behaviour = "") {
  // With an empty name the "behaviour" key is left out altogether, since an empty text would be
  // looked up as a name.
  return R"({)" + (behaviour.empty() ? "" : R"("behaviour": ")" + behaviour + R"(", )") +
         R"("children": [
  {"name": "steer", "id": 70, "behaviour": "steerbutton", "w": 50, "h": 50,
   "properties": {"normal": "s_n", "press": "s_p"}}]})";
}

TEST_F(UiSystem, ACapturedTouchGoesToItsHolderAloneNotToThePageBeneathIt) {
  TouchPage page;
  game().behaviours.AddObject("held", page);
  Layout("held", SteerPage("held"));
  ui().OpenWindow("held");
  Begin(0, 0);
  EXPECT_TRUE(As<ui::Steerbutton>("held.steer").IsPress());
  Move(200, 200);  // the steering button has no move handling, and the page hears nothing
  Move(0, 0);
  // Both moves went to the holder. It did nothing with them, and they still did not pass on to the
  // page.
  EXPECT_EQ(page.moves, 0);
  // The finger lifts far outside the button, and the button must hear it all the same, or it would
  // stay pressed.
  End(200, 200);
  EXPECT_FALSE(As<ui::Steerbutton>("held.steer").IsPress());
  // Uncaptured, the page hears the moves.
  Move(200, 200);
  EXPECT_EQ(page.moves, 1);
}

TEST_F(UiSystem, AClosingPageTellsTheHolderOfItsCaptureSoNothingStaysPressed) {
  Layout("hud", SteerPage());
  ui().OpenWindow("hud");
  auto& steer = As<ui::Steerbutton>("hud.steer");
  Begin(0, 0);
  ui().Close(ui().GetPage("hud"));
  EXPECT_FALSE(steer.IsPress());
  EXPECT_EQ(Node("hud.steer").symbol, "s_n");
  // The finger lifts after the page is gone; this late end must not disturb the next visit.
  End(0, 0);
  // Reopened, one touch presses it again at once.
  ui().OpenWindow("hud");
  // A different touch id, so the press cannot be a leftover of the first finger.
  Begin(0, 0, 2);
  EXPECT_TRUE(steer.IsPress());
  End(0, 0, 2);
  EXPECT_FALSE(steer.IsPress());
}

TEST_F(UiSystem, AControlRemovedWhileHeldKeepsNoTouchAndNeverClicks) {
  Page("entries", one, 10);
  one.Listen("btn_a");
  ui().OpenWindow("entries");
  platform::Control& page = ui().GetPage("entries");
  // A list refilled while the finger rests on one of its entries.
  for (const bool remove_all : {false, true}) {
    platform::Control& entry = ui().Clone(*page.Find("btn_a"));
    entry.SetPosition(0, 150);
    page.AddChild(entry);
    // Lands on the entry just placed at y 150, so the entry is held when it is removed.
    Begin(0, 150);
    if (remove_all)
      page.RemoveAllChildren();
    else
      page.RemoveChild(entry);
    End(0, 150);
  }
  // The finger lifts at the very spot where it went down, which would be a click if the removed
  // entry still held the touch. Neither the page nor the list of sent events may show one.
  EXPECT_TRUE(one.heard.empty());
  EXPECT_TRUE(Events().empty());
}

TEST_F(UiSystem, AHostedPagesFirstChildOfNoSizeCoversTheScreenForItsBehaviour) {
  TouchPage hub;
  game().behaviours.AddObject("main_page", hub);
  Layout("main_page", R"({"behaviour": "main_page", "behaviour_on_first_child": true,
    "children": [{"name": "root", "children": [
    {"name": "btn", "behaviour": "button", "x": 100, "w": 50, "h": 50}]}]})");
  ui().OpenWindow("main_page");
  // Far from the button and over nothing else: the touch reaches the hub only because "root",
  // which has no size in the layout, counts as covering the screen.
  Begin(-300, 200);
  End(-300, 200);
  EXPECT_EQ(hub.begins, 1);
  // Its controls still come first.
  Tap("main_page.root.btn");
  EXPECT_EQ(hub.begins, 1);
}

TEST_F(UiSystem, APathPicksTheNthControlOfANameForClones) {
  Page("clones", one, 10);
  one.Listen("btn_a");
  ui().OpenWindow("clones");
  platform::Control& page = ui().GetPage("clones");
  platform::Control* made[2] = {};
  // The clones stand at y 100 and 200 and get m_ID 1 and 2, so each can be hit and told apart.
  for (int i = 0; i < 2; ++i) {
    made[i] = &ui().Clone(*page.Find("btn_a"));
    made[i]->SetPosition(0, 100.0 * (i + 1));
    platform::BehaviourAs<ui::Button>(made[i])->m_ID = i + 1;
    page.AddChild(*made[i]);
  }
  // The template counts as number 0 and is also what a path without a number finds; the clones
  // follow in the order they were added, so made[1] is number 2.
  EXPECT_EQ(ui().FindByPath("clones.btn_a"), &Node("clones.btn_a[0]"));
  EXPECT_EQ(ui().FindByPath("clones.btn_a[2]"), made[1]);
  // A number past the last control, one that is no number, an empty one and a missing name all
  // give nullptr, not a near match.
  for (const char* bad : {"clones.btn_a[3]", "clones.btn_a[x]", "clones.btn_a[]", "clones.[1]"})
    EXPECT_EQ(ui().FindByPath(bad), nullptr) << bad;
  Tap("clones.btn_a[2]");
  EXPECT_EQ(one.heard, std::vector<std::string>{"btn_a BN_CLICK 2 0"});
}

}  // namespace

namespace {

// Writes down the order of its frame and key callbacks into a shared list.
class OrderPage : public RecordingPage {
 public:
  // Keeps a reference to the list, so the list must outlive the page; the test declares it before
  // the pages.
  OrderPage(std::string tag, std::vector<std::string>& log) : tag_(std::move(tag)), log_(log) {}
  void Update(double) override { log_.push_back(tag_ + " update"); }
  void PostUpdate(double) override { log_.push_back(tag_ + " post"); }
  // Answering 0 lets the key pass on to the page beneath.
  platform::Result EventKeyDown(int key) override {
    log_.push_back(tag_ + " down " + std::to_string(key));
    return 0;
  }

 private:
  std::string tag_;
  std::vector<std::string>& log_;
};

TEST_F(UiSystem, EveryUpdateOfAFrameComesBeforeAnyPostUpdateAndKeyDownsFallThroughOnZero) {
  std::vector<std::string> log;
  OrderPage low("low", log), high("high", log);
  game().behaviours.AddObject("low", low);
  game().behaviours.AddObject("high", high);
  Layout("low", R"({"behaviour": "low"})");
  Layout("high", R"({"behaviour": "high"})");
  ui().OpenWindow("low");
  ui().OpenDialog("high");
  Frames(1);
  // Updates run from the bottom page up, and only when all are done do the post-updates run in the
  // same order. Keys take the opposite way, from the top page down.
  EXPECT_EQ(log, (std::vector<std::string>{"low update", "high update", "low post", "high post"}));
  log.clear();
  ui().KeyDown(53);
  EXPECT_EQ(log, (std::vector<std::string>{"high down 53", "low down 53"}));
}

}  // namespace

namespace {

TEST_F(UiSystem, AnEmptyHandlerBindsNothingAndANameBoundTwiceKeepsTheLast) {
  Page("binds", one, 10);
  std::vector<std::string> calls;
  one.control_events.Bind("btn_a", [&calls](const platform::ControlEvent&) {
    calls.push_back("first");
    return 1;
  });
  one.control_events.Bind("btn_a", [&calls](const platform::ControlEvent&) {
    calls.push_back("second");
    return 1;
  });
  // Binding a null handler must be harmless: the click on btn_next finds nothing to call and
  // raises no error.
  one.control_events.Bind("btn_next", nullptr);  // listed with no handler name
  ui().OpenWindow("binds");
  Tap("binds.btn_a");
  Tap("binds.btn_next");
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  EXPECT_EQ(Events().size(), 2u);  // both were sent
}

}  // namespace

namespace {

TEST_F(UiSystem, AHandlerThatFailsLeavesNoTouchHeldAndTheUiWorking) {
  game().behaviours.AddObject("failing", one);
  Layout("failing", R"({"behaviour": "failing", "children": [
    {"name": "sld", "behaviour": "slider", "x": -200, "w": 100, "h": 20,
     "properties": {"animation": "bar"}, "animations": {"bar": 1}},
    {"name": "btn", "id": 80, "behaviour": "button", "x": 200, "w": 100, "h": 50}]})");
  one.Listen("btn");
  // The flag lets the slider take hold of the touch undisturbed and makes only its release fail.
  bool fail = true;
  one.control_events.Bind("sld", [this, &fail](const platform::ControlEvent&) {
    // The page opens one that has no layout: the error reaches whoever drives the UI.
    if (fail) ui().OpenDialog("nowhere");
    return 1;
  });
  ui().OpenWindow("failing");
  fail = false;
  Begin(-200, 0);
  fail = true;
  // The error from the handler passes through the UI to the caller of End, after the slider's hold
  // on the touch has been given up.
  EXPECT_THROW(End(-200, 0), platform::UiError);
  fail = false;
  // If the slider still held the touch, this tap would go to it and "btn" would hear nothing.
  Tap("failing.btn");
  EXPECT_EQ(one.heard, std::vector<std::string>{"btn BN_CLICK 80 0"});
  Frames(2);
  EXPECT_TRUE(ui().IsOpen("failing"));
}

}  // namespace

namespace {

TEST_F(UiSystem, ATouchFindsAControlNestedDeepUnderScalesAndScrolls) {
  // Fifty boxes, each inside the last, each shifted, scaled and scrolled; a button at the bottom.
  const int depth = 50;
  nlohmann::json button = {
      {"name", "btn_deep"}, {"behaviour", "button"}, {"id", 7}, {"x", 3}, {"w", 40}, {"h", 40}};
  nlohmann::json node = button;
  // Wraps from the inside out, so box50 directly holds the button and box1 is the outermost. The
  // 25 even boxes scale by 1.02 and the 25 odd ones by 0.99, about 1.28 when multiplied together.
  for (int i = depth; i > 0; --i)
    node = {{"name", "box" + std::to_string(i)},
            {"x", 1},
            {"y", -1},
            {"w", 2000},
            {"h", 2000},
            {"scale", i % 2 == 0 ? 1.02 : 0.99},
            {"children", {node}}};
  game().behaviours.AddObject("deep", one);
  ui().AddLayout("deep", nlohmann::json{{"behaviour", "deep"}, {"children", {node}}});
  ui().OpenWindow("deep");
  one.Listen("btn_deep");
  Node("deep.box30").SetScroll(4, -2);
  // Asked for after the scroll, which moves everything inside box30; a place taken earlier would
  // be off.
  const platform::Vec2 at = Centre("deep.btn_deep");
  const platform::Vec2 size = Node("deep.btn_deep").ScreenSize();
  // Just outside the button's edge nothing is clicked; at its centre it is.
  Begin(at.x + size.x / 2 + 0.5, at.y);
  End(at.x + size.x / 2 + 0.5, at.y);
  EXPECT_EQ(Events(), std::vector<std::string>{});
  Tap("deep.btn_deep");
  const std::vector<std::string> clicks = Events();
  ASSERT_EQ(clicks.size(), 1u);
  // The event names the sender by its full path, so only the end is compared, while
  // "deep.btn_deep" finds the same control without naming the boxes between.
  EXPECT_TRUE(clicks[0].ends_with(".box50.btn_deep 7 0")) << clicks[0];
  EXPECT_TRUE(Node("deep.btn_deep").HitTest(at.x, at.y));
}

}  // namespace
