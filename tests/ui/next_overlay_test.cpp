/*
 * Opens the Next overlay above a test garage page and checks who hears each touch and key. The
 * garage both records keys and acts as a NextStep. A touch reaches it through its own btn_next
 * binding while it is open, whereas the back key goes through the overlay's m_pagescript, which
 * the opener must write in.
 */
#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"
#include "ui/pages/nextpage.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

// A page that lays the Next overlay over itself, as the garage does.
class Opener : public testing_support::RecordingPage, public ui::NextStep {
 public:
  Opener() {
    control_events.Bind("btn_next",
                        [this](const platform::ControlEvent& e) { return Event_Next(e); });
  }
  int Event_Next(const platform::ControlEvent& e) override {
    // from_code is what tells the overlay's own call from a real touch.
    nexts.push_back(e.from_code ? "back key" : "next button");
    return 1;
  }
  std::vector<std::string> nexts;
};

class NextOverlay : public testing_support::UiTest {
 protected:
  void SetUp() override {
    game().behaviours.AddObject("garage", garage);
    Layout("garage", R"({"behaviour": "garage"})");
    // The garage would take any key that reached it, so an empty keys list means that the overlay
    // held the key back.
    garage.key_answer = 1;
    ui().OpenWindow("garage");
  }
  ui::NextPage& overlay() { return game().pages.shell.nextpage; }
  Opener garage;
};

TEST_F(NextOverlay, TheButtonIsTheOpenersNextAndTheBackKeyItsCallFromCode) {
  ui().OpenWindow("next");
  overlay().m_pagescript = &garage;
  Tap("next.btn_next");
  ui().KeyUp(27);
  EXPECT_EQ(garage.nexts, (std::vector<std::string>{"next button", "back key"}));
  EXPECT_TRUE(garage.keys.empty());  // the overlay keeps the key from the page beneath
  ui().KeyUp(13);
  EXPECT_EQ(garage.nexts.size(), 2u);
  EXPECT_TRUE(garage.keys.empty());
  EXPECT_TRUE(game().log.Contains("key_code 13"));
}

TEST_F(NextOverlay, TheBackKeyBeforeAnyOpenerWroteItselfInDoesNothing) {
  ui().OpenWindow("next");
  ui().KeyUp(27);
  EXPECT_TRUE(garage.nexts.empty());
  EXPECT_TRUE(garage.keys.empty());
  EXPECT_TRUE(ui().IsOpen("next"));
}

TEST_F(NextOverlay, TheButtonReachesOnlyAnOpenOpenerAndTheHandIsFoundOnce) {
  ui().OpenWindow("next");
  ASSERT_EQ(overlay().m_tutorial_hands.size(), 1u);
  EXPECT_EQ(overlay().m_tutorial_hands[0]->Name(), "next_tutorial_hand_1");
  ui().Close(*ui().LoadedPage("garage"));
  Tap("next.btn_next");
  EXPECT_TRUE(garage.nexts.empty());
  ui().Close(*ui().LoadedPage("next"));
  ui().OpenWindow("next");
  // Reopening must not collect the same hand twice: the list stays at one entry.
  EXPECT_EQ(overlay().m_tutorial_hands.size(), 1u);
}

}  // namespace
