/*
 * Drives pages by scenario commands and checks what the controls then report. Most tests play text
 * through a quiet session and read its status, output and errors; the scroll test runs single
 * commands and sets a node by hand, as it needs a state the commands here do not set. The page
 * test_echo serves as the probe: its echo label shows the last event with its numbers and sender,
 * so a tap or drag can be checked by what arrived.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runner/session.hpp"
#include "support/temp_dir.hpp"

namespace {

struct Played {
  int status;
  std::string out, err;
};

// Each call has its own session, so pages opened in one play are not open in the next, and a
// scenario has to open what it touches.
Played Play(const std::string& text) {
  runner::SessionOptions options;
  options.quiet = true;
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  std::istringstream in(text);
  const int status = session.Play(in, "ui.kart");
  return {status, out.str(), err.str()};
}

TEST(UiCommands, BadLinesAndFailedExpectsNameTheirReason) {
  // Status 2 marks a line that names something unknown or unusable, status 1 a check that ran and
  // found another value. In the last row the tap lands on the slider's middle, so the fill stands
  // at 0.5 and not at the expected 0.8.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"open nowhere\n", 2, "ui.kart:1: unknown page 'nowhere'"},
      {"open test_echo\ntap test_echo.nothing\n", 2,
       "ui.kart:2: unknown control 'nothing' (one of: btn_ok chk_music echo item row sld_volume "
       "title) below test_echo"},
      {"tap test_echo.btn_ok\n", 2, "page \"test_echo\" is not loaded"},
      {"touch press 1 2 3\n", 2, "a touch is begin, move or end"},
      {"touch press 1 2\n", 2, "unknown page 'press'"},
      {"open test_echo\nexpect control test_echo.btn_ok symbol other\n", 1,
       "control test_echo.btn_ok symbol: expected \"other\", got \"btn_ok_n\""},
      {"open test_echo\nexpect control test_echo.btn_ok hidden\n", 1, "got \"visible\""},
      {"open test_echo\nexpect page test_echo closed\n", 1, "expected closed, got open"},
      {"open test_echo\nexpect control test_echo.btn_ok colour red\n", 2,
       "unknown control property 'colour' (one of: animation"},
      {"open test_echo\ntap test_echo.btn_ok[1]\n", 2,
       "no btn_ok[1] below test_echo (in test_echo.btn_ok[1]): 1 control is named btn_ok"},
      {"open test_echo\ntap test_echo.sld_volume\n"
       "expect control test_echo.sld_volume animation fill at 0.8\n",
       1, "expected \"fill at 0.8\", got \"fill at 0.5\""},
  };
  for (const auto& [text, status, message] : cases) {
    const Played run = Play(text);
    EXPECT_EQ(run.status, status) << text << run.err;
    EXPECT_NE(run.err.find(message), std::string::npos) << text << run.err;
  }
}

TEST(UiCommands, ShowPageListsTheVisibleControlsInTreeOrder) {
  const Played run = Play(
      "open test_echo\ntap test_echo btn_ok\nshow page test_echo\n"
      "expect control test_echo.btn_ok tint 1 1 1 1\nexpect control test_echo.btn_ok enabled\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Compared whole, so the order, the two blanks of indent per level and the fields left out are
  // all part of the format. The echo text proves that the tap reached btn_ok, though its path was
  // written with a blank instead of a dot.
  EXPECT_EQ(run.out,
            "test_echo (page) open window\n"
            "  btn_ok (button) symbol=btn_ok_n\n"
            "  chk_music (checkbox) symbol=chk_off\n"
            "  sld_volume (slider) animation=fill\n"
            "  echo (label) text=\"BN_CLICK 7 0 from btn_ok\"\n"
            "  title (label) text=\"Echo\"\n"
            "  row (group)\n"
            "    item (button)\n"
            "    item (button)\n");
}

TEST(UiCommands, ADragScrollsOverFramesAndEndsWhereItWent) {
  // The slider reads 500 at its middle, so a drag of 100 to the right adds 250 and gives 750. The
  // later touch from 0 to -200 moves twice as far the other way and ends at 0. The touch between
  // them gives a page and a point, and -200 100 is where btn_ok lies.
  const Played run = Play(
      "open test_echo\ndrag test_echo.sld_volume 100 0 0.5\n"
      "expect control test_echo.echo text SLD_CHANGE 9 750 from sld_volume\n"
      "touch test_echo -200 100\nexpect control test_echo.echo text BN_CLICK 7 0 from btn_ok\n"
      "touch begin 0 -100\ntouch move -200 -100\ntouch end -200 -100\n"
      "expect control test_echo.echo text SLD_CHANGE 9 0 from sld_volume\n");
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(UiCommands, AnAnimationIsReadWithWhereItStands) {
  // The slider opens at 0.8, and 0.80 must match it, so the position is compared as a number. The
  // check without "at" passes wherever the animation stands.
  const Played run = Play(
      "open test_echo\nexpect control test_echo.sld_volume animation fill at 0.80\n"
      "tap test_echo.sld_volume[0]\nexpect control test_echo.sld_volume animation fill\n"
      "expect control test_echo.sld_volume animation fill at 0.5\n");
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace

namespace {

// What exists, listed for a scenario writer: controls with hidden ones, pages, items, levels.
TEST(UiCommands, ListingsShowWhatThereIs) {
  runner::SessionOptions options;
  options.quiet = true;
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  std::istringstream in(
      "open test_echo dialog\nshow controls test_echo\nshow pages\ngive missile 2\nshow items\n"
      "show levels\n");
  ASSERT_EQ(session.Play(in, "ui.kart"), 0) << err.str();
  const std::string text = out.str();
  // Positions are those on the page, not offsets from the parent: the item in the row at 250 is
  // listed at 200, not at -50.
  for (const char* line : {
           "test_echo (page) id 1000001 at 0,0 size 800x480\n"
           "  btn_ok (button) id 7 at -200,100 size 120x60\n",
           "  row (group) id 1000004 at 250,100 size 200x60\n"
           "    item (button) id 21 at 200,100 size 80x60\n",
           "test_echo open dialog\n",
           "\nzvbox\n",
           "1 missile stock 2\n",
           "level_0_0 mode 1 laps 1 cars 6\n",
           "level_1_1 mode 1 laps 1 cars 6\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
  // Natural order: level_1_2 comes before level_1_10.
  EXPECT_LT(text.find("level_6_2 "), text.find("level_6_10 "));
}

// A list's scroll is read along the axis it scrolls on, within a tolerance.
TEST(UiCommands, AScrolledListIsReadAlongItsAxis) {
  runner::SessionOptions options;
  options.quiet = true;
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  session.Execute("open test_echo");
  // The page has to be open before this, as the path is looked up among the loaded nodes and the
  // result is used at once. The reference is to the session's own node, so the values set below
  // are what the next commands read.
  host::UiNode& row = *session.host().ui().FindByPath("test_echo.row");
  // With a limit of 0 across and 300 down, the list scrolls only downwards, so the scroll is 120.4
  // and the 5 must be ignored.
  row.scroll_limit = {0, 300};
  row.scroll = {5, 120.4};
  session.Execute("expect control test_echo.row scroll 120.4");
  // 120 is 0.4 away from 120.4, within the tolerance of 0.5.
  session.Execute("expect control test_echo.row scroll 120 0.5");
  try {
    // Execute throws on a failed check instead of returning a status, so the message is read from
    // the exception.
    session.Execute("expect control test_echo.row scroll 5");
    ADD_FAILURE() << "the other axis was read";
  } catch (const runner::ScenarioError& e) {
    EXPECT_EQ(std::string(e.what()), "control test_echo.row scroll: expected \"5\", got \"120.4\"");
  }
}

}  // namespace

namespace {

// The picture of a page as laid out now: a rectangle and label for each visible control,
// the controls that take touches outlined solid and the others dashed, and the dialog
// above it drawn after (over) it; the file is named as the scenario's files are.
TEST(UiCommands, ShowPageSvgDrawsThePageAndWhatCoversIt) {
  const testing_support::TempDir dir;
  runner::SessionOptions options;
  options.quiet = true;
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  // Has to be set before the play, as the shop.svg named in the scenario is written below this
  // folder.
  session.base_dir = dir.path();
  std::istringstream in("shop 2\nopen vip_up dialog\nshow page shop svg shop.svg\n");
  ASSERT_EQ(session.Play(in, "ui.kart"), 0) << err.str();
  std::ifstream file(dir.path() / "shop.svg");
  std::stringstream text;
  text << file.rdbuf();
  const std::string svg = text.str();
  ASSERT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", 0), 0u) << svg;
  // The closing "<" ends the name, so a control whose name merely begins this way does not match.
  const std::size_t gold = svg.find("<title>shop.shop_frame.shop_page_gold.btn_shop_gold_c_2<");
  const std::size_t enter = svg.find("<title>vip_up.btn_enter_vip_up<");
  // Both must be found before their places are compared: a missing title gives npos, the largest
  // value, and a missing dialog would pass as drawn last.
  ASSERT_NE(gold, std::string::npos) << svg;
  ASSERT_NE(enter, std::string::npos) << svg;
  EXPECT_LT(gold, enter) << "the dialog is drawn over the shop";
  // Searches backwards from the gold button's title, since the outline is written ahead of it.
  EXPECT_NE(svg.rfind("stroke=\"#d01010\" stroke-width=\"2\"", gold), std::string::npos);
  EXPECT_EQ(svg.find("shop_page_cry"), std::string::npos) << "a hidden panel is not drawn";
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos) << "input-off controls";
  EXPECT_NE(svg.find(">btn_enter_vip_up "), std::string::npos);
  // The closing tag and its line end are 7 characters, so a file cut short fails here.
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
