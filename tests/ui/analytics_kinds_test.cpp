// Each analytics event goes out through the bridge operation of its kind: the shell files
// an event sent the other way under another name or drops it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

// The two bridge operations an event can go through, recorded as EventNotice and EventNoticeEx.
enum class Kind { kNotice, kNoticeEx };

// The events with their kinds, as the shell knows them; "lv_..._time" stands for the
// race-time events.
const std::map<std::string, Kind>& Vocabulary() {
  // Built once and shared, so an iterator from one call can be compared with end() from another.
  static const std::map<std::string, Kind> events = [] {
    std::map<std::string, Kind> m;
    for (const char* name : {"click_game1",
                             "show_ad_inter",
                             "click_ad_inter",
                             "show_moregame",
                             "click_moregame",
                             "ui_click_car",
                             "ui_click_role",
                             "ui_click_item",
                             "ui_click_lucky_shop",
                             "ui_click_activity",
                             "ui_click_reward",
                             "ui_click_sign_in",
                             "ui_click_daily_battle",
                             "ui_click_map",
                             "net_click",
                             "net_page",
                             "net_normal",
                             "net_normal_game",
                             "net_festival",
                             "net_festival_slot",
                             "net_festival_game",
                             "tutor_1",
                             "tutor_2",
                             "tutor_3",
                             "tutor_4"})
      m[name] = Kind::kNotice;
    for (const char* name :
         {"race_begin", "lv_..._time", "ui_click_level", "car_buy", "car_upgrade", "item_buy",
          "role_buy", "role_upgrade", "iap_buy", "gift_buy", "sign_in"})
      m[name] = Kind::kNoticeEx;
    return m;
  }();
  return events;
}

std::string VocabularyName(const std::string& name) {
  // The length test comes first because size() - 5 would wrap on a shorter name. It also demands
  // at least one character between "lv_" and "_time": "lv_3_time" has 9 and matches, while
  // "lv_time", where the two share an underscore, does not.
  const bool race_time = name.rfind("lv_", 0) == 0 && name.size() > 8 &&
                         name.compare(name.size() - 5, 5, "_time") == 0;
  return race_time ? "lv_..._time" : name;
}

class AnalyticsKinds : public testing_support::UiTest {
 protected:
  AnalyticsKinds() {
    game().playerdata.m_tutorial_level.assign(6, 1);
    bridge().SetShellChannel("android_zevo");
  }
  ui::Topbar& topbar() { return game().pages.shell.topbar; }

  // The events sent since the mark, each checked against its kind; their names in order.
  std::vector<std::string> SentSinceMark() {
    std::vector<std::string> names;
    // The prefix also matches EventNoticeEx and EventNoticeLevel, so the operation is cut out and
    // told apart below.
    for (const std::string& line : Calls("EventNotice")) {
      const auto space = line.find(' ');
      const std::string op = line.substr(0, space);
      // Level notices belong to neither kind and have no entry in the vocabulary.
      if (op == "EventNoticeLevel") continue;
      // An event without arguments has no second space. end is then npos, and the oversized count
      // makes substr take the rest of the line: "EventNotice net_click" gives "net_click".
      const auto end = line.find(' ', space + 1);
      const std::string name = line.substr(space + 1, end - space - 1);
      const auto known = Vocabulary().find(VocabularyName(name));
      if (known == Vocabulary().end()) {
        ADD_FAILURE() << "an event the shell does not know: " << line;
        // An unknown name has no kind to compare, so it is reported and left out, and the
        // remaining lines are still checked.
        continue;
      }
      // Anything but the exact plain name counts as the extended operation; the level notices are
      // already gone by here.
      const Kind sent = op == "EventNotice" ? Kind::kNotice : Kind::kNoticeEx;
      EXPECT_TRUE(sent == known->second) << "sent as " << op << ": " << line;
      names.push_back(name);
    }
    return names;
  }
};

// Each case performs one action from the open top bar and must send its event. Other events may go
// out along with it, and SentSinceMark still holds them to their kinds.
TEST_F(AnalyticsKinds, ThePagesSendEachEventThroughTheOperationOfItsKind) {
  struct Case {
    const char* event;
    std::function<void()> act;
  };
  // The outer call only builds the action. The page pointer is captured by value because the
  // action runs later, in the loop; string literals outlive it.
  const auto show = [this](const char* page) { return [this, page] { topbar().ShowPage(page); }; };
  const auto open = [this](const char* page) { return [this, page] { ui().OpenWindow(page); }; };
  const Case cases[] = {
      {"net_click", [this] { Tap("main_page.btn_network"); }},
      {"race_begin", [this] { Tap("main_page.btn_startgame"); }},
      {"ui_click_car", show("car_shop")},
      {"car_buy",
       [this] {
         // Enough gold that the price does not stop the purchase. The same game serves all the
         // cases, so the cases after this one run with what is left.
         game().playerdata.m_gold = 99999;
         topbar().ShowPage("car_shop");
         // Moves off the car shown first, so that the buy button acts on its neighbour.
         Tap("car_shop.btn_car_right");
         Tap("car_shop.btn_car_buy");
       }},
      {"ui_click_role", show("role")},
      {"ui_click_item", show("item_shop")},
      {"ui_click_lucky_shop", show("lucky_shop")},
      {"ui_click_reward", show("reward")},
      {"ui_click_daily_battle", show("daily_battle")},
      {"ui_click_map", show("map")},
      {"ui_click_level", show("map_lv")},
      {"ui_click_activity", open("gift_page")},
      {"ui_click_sign_in", open("daily_gift")},
      {"show_ad_inter", open("pop_pic")},
      {"show_moregame", open("adgame")},
  };
  for (const Case& c : cases) {
    // All cases fail on the same lines, so the trace tells which event was being tried.
    SCOPED_TRACE(c.event);
    topbar().Open();
    // Marked after the top bar opens, so events sent by the opening itself cannot satisfy the
    // case.
    Mark();
    c.act();
    const std::vector<std::string> sent = SentSinceMark();
    // A search rather than an exact match: buying a car first shows the car shop, whose own event
    // comes ahead of car_buy.
    EXPECT_NE(std::find(sent.begin(), sent.end(), c.event), sent.end());
    // Closing a page changes the list of open pages, so the loop walks a copy, from the last page
    // back to the first. The next case then starts with none of these pages left open.
    for (platform::Control* page :
         std::vector<platform::Control*>(ui().OpenPages().rbegin(), ui().OpenPages().rend()))
      ui().Close(*page);
  }
}

}  // namespace
