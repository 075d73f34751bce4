#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"

namespace {

using testing_support::RecordingPage;

class LogoChain : public testing_support::UiTest {
 protected:
  void SetUp() override {
    game().behaviours.AddObject("shop_probe", shop);
    // The shop waits hidden and without input until a logo page leaves.
    Layout("shop", R"({"visible": false, "input": false,
                       "children": [{"name": "shop_root", "behaviour": "shop_probe"}]})");
  }
  // A logo page of the given time leading to the given page.
  void Logo(const std::string& name, double time, const std::string& next) {
    Layout(name, R"({"behaviour": "logo", "properties": {"nextpage": ")" + next + R"(", "time": )" +
                     std::to_string(time) + "}}");
  }
  // Frames of dt until the page closes; the number of frames it took.
  int FramesUntilClosed(const std::string& page, double dt, int most = 1000) {
    for (int n = 1; n <= most; ++n) {
      Frames(1, dt);
      if (!ui().IsOpen(page)) return n;
    }
    return -1;
  }
  RecordingPage shop;
};

TEST_F(LogoChain, SwitchesOnTheFrameTheSummedTimesReachItsTime) {
  struct Case {
    double time, dt;
    int frames;
  };
  const Case cases[] = {
      {0, 1.0 / 30, 1},   // on the first frame
      {2.5, 0.5, 5},      // exactly at 2.5 s
      {2.5, 0.4, 7},      // the first frame past it
      {1, 0.1, 10},       // ten frames of 0.1 s make 1 s, though their double sum falls short
      {2, 1.0 / 30, 60},  // the layouts' two seconds
      {0.3, 0.1, 3},
  };
  Layout("after", "{}");
  int n = 0;
  for (const Case& c : cases) {
    const std::string splash = "splash" + std::to_string(++n);
    Logo(splash, c.time, "after");
    ui().OpenWindow(splash);
    EXPECT_EQ(FramesUntilClosed(splash, c.dt), c.frames) << c.time << " by " << c.dt;
    EXPECT_TRUE(ui().IsOpen("after"));
    ui().Close(*ui().LoadedPage("after"));
  }
}

TEST_F(LogoChain, EachActivationArmsANewTimer) {
  Logo("splash", 1, "after");
  Layout("after", "{}");
  ui().OpenWindow("splash");
  Frames(20, 0.04);  // 0.8 s, then closed from outside
  ui().Close(*ui().LoadedPage("splash"));
  EXPECT_FALSE(ui().IsOpen("after"));
  ui().OpenWindow("splash");
  EXPECT_EQ(FramesUntilClosed("splash", 0.1), 10);
}

TEST_F(LogoChain, TheChainEndsAtTheTitleAndEveryLeavingReadiesTheShopWithoutOpeningIt) {
  Logo("first", 0.5, "second");
  Logo("second", 0.5, "mainbox");
  ui().OpenWindow("first");
  Frames(15, 1.0 / 30);
  EXPECT_TRUE(ui().IsOpen("second"));
  // Leaving a logo page that leads to another logo page readies the shop too.
  const host::UiNode& page = Node("shop");
  EXPECT_TRUE(page.visible);
  EXPECT_TRUE(page.input);
  EXPECT_FALSE(ui().IsOpen("shop"));
  EXPECT_EQ(shop.activations, 0);
  EXPECT_EQ(shop.inits, 1);
  Frames(15, 1.0 / 30);
  EXPECT_FALSE(ui().IsOpen("second"));
  EXPECT_TRUE(ui().IsOpen("mainbox"));
  EXPECT_FALSE(ui().IsOpen("shop"));
  EXPECT_EQ(shop.activations, 0);
}

TEST_F(LogoChain, ALogoWithoutANextPageOnlyCloses) {
  Logo("splash", 0, "");
  ui().OpenWindow("splash");
  Frames(1);
  EXPECT_FALSE(ui().IsOpen("splash"));
  EXPECT_EQ(ui().OpenPages().size(), 0u);
  EXPECT_TRUE(game().log.Contains("logo has no next page"));
}

TEST_F(LogoChain, StartUpReachesTheTitleThroughTheChannelsChain) {
  struct Case {
    const char* channel;
    std::vector<std::string> chain;
  };
  const Case cases[] = {
      {"android_zevo", {"zvbox", "lqlogo", "mainbox"}},
      {"wp8", {"lqlogo", "mainbox"}},
  };
  for (const Case& c : cases) {
    testing_support::GameFixture f;
    f.bridge().SetShellChannel(c.channel);
    f.game().GameInit();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 300 && !f.game().ui.IsOpen("mainbox"); ++frame) {
      for (const char* p : {"zvbox", "lqlogo"})
        if (f.game().ui.IsOpen(p) && (seen.empty() || seen.back() != p)) seen.push_back(p);
      f.host().Frame(1.0 / 30);
    }
    seen.push_back(f.game().ui.IsOpen("mainbox") ? "mainbox" : "none");
    EXPECT_EQ(seen, c.chain) << c.channel;
  }
}

}  // namespace
