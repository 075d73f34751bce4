/*
 * Drags the control with simulated fingers and reads back the turns it sends to the showcase. A
 * turn is the travel to the left divided by the control's width, sent while the finger moves. One
 * finger holds the control from its begin to its end.
 */
#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"
#include "ui/controls/moderotate.hpp"

namespace {

class Rotation : public testing_support::UiTest {
 protected:
  void SetUp() override {
    Layout("showroom", R"({"children": [
      {"name": "rotate", "behaviour": "moderotate", "w": 400, "h": 200},
      {"name": "flat", "behaviour": "moderotate", "y": 200, "w": 0, "h": 100}]})");
    ui().OpenWindow("showroom");
    seen_ = bridge().record().Lines().size();
  }
  // Returns the turns recorded since the previous call, because seen_ moves on as it reads. The
  // prefix it cuts off is 20 characters long.
  std::vector<std::string> Turns() {
    std::vector<std::string> out;
    const auto& lines = bridge().record().Lines();
    for (; seen_ < lines.size(); ++seen_)
      if (lines[seen_].rfind("showcase ModeRotate ", 0) == 0)
        out.push_back(lines[seen_].substr(20));
    return out;
  }
  std::size_t seen_ = 0;
};

TEST_F(Rotation, AFullWidthDragRightToLeftTurnsByOneAndVerticalTravelTurnsNothing) {
  auto& r = As<ui::Moderotate>("showroom.rotate");
  EXPECT_DOUBLE_EQ(r.m_width, 400);
  EXPECT_DOUBLE_EQ(r.m_height, 200);
  Begin(200, 0);
  // On a width of 400, going from 200 to 100 is 0.25 and from there to -200 is 0.75.
  Move(100, 0);
  Move(-200, 0);  // leaves the control: the capture keeps it turning
  End(-200, 0);
  EXPECT_EQ(Turns(), (std::vector<std::string>{"0.25", "0.75"}));
  Begin(0, -50);
  Move(0, 50);
  Move(40, 50);  // finger moving right turns the other way
  End(40, 50);
  EXPECT_EQ(Turns(), (std::vector<std::string>{"-0.1"}));
}

TEST_F(Rotation, OneFingerAtATime) {
  Begin(0, 0, 1);
  Begin(50, 0, 2);  // ignored while finger 1 holds it
  Move(150, 0, 2);
  EXPECT_TRUE(Turns().empty());
  Move(-100, 0, 1);
  End(150, 0, 2);
  Move(-140, 0, 1);
  EXPECT_EQ(Turns(), (std::vector<std::string>{"0.25", "0.1"}));
  End(-140, 0, 1);
  EXPECT_FALSE(As<ui::Moderotate>("showroom.rotate").m_bSetCapture);
}

TEST_F(Rotation, NoWidthTurnsNothingAndALostCaptureFreesTheControl) {
  Begin(0, 200);
  // The lower control is 0 wide, so a division by its width has to be avoided.
  Move(-300, 200);
  End(-300, 200);
  EXPECT_TRUE(Turns().empty());
  // A page closed mid-drag takes the capture away; the next opening drags again.
  Begin(0, 0);
  ui().Close(*ui().LoadedPage("showroom"));
  ui().OpenWindow("showroom");
  // A finger still held from the closed page would make this begin ignored.
  Begin(0, 0);
  Move(-40, 0);
  EXPECT_EQ(Turns(), (std::vector<std::string>{"0.1"}));
}

}  // namespace
