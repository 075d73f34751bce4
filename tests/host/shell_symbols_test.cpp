// The symbols the shell registers, shared by its bridge and the UI system, and the
// shell's calls that only record: the exit request and the level editor's flag.
#include <gtest/gtest.h>

#include "game.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

class ShellSymbols : public testing_support::UiTest {};

TEST_F(ShellSymbols, AShellKeyDrawsOnlyOnceTheShellRegistersIt) {
  Layout("pic", R"({"name": "pic", "kind": "page", "children": [
    {"name": "img", "kind": "image", "symbol": "pic_default", "w": 10, "h": 10}]})");
  ui().OpenWindow("pic");
  const host::UiNode& page = *ui().LoadedPage("pic");
  // A symbol can be set before it is registered: the node keeps the key, and the record and the
  // description mark it as not registered.
  Node("pic.img").SetSymbol("_promotion_image_");
  EXPECT_FALSE(ui().HasSymbol("_promotion_image_"));
  EXPECT_TRUE(bridge().record().Contains("symbol pic.img _promotion_image_ (not registered)"));
  EXPECT_NE(ui().Describe(page).find("(not registered)"), std::string::npos);
  bridge().symbols.Register("_promotion_image_");
  EXPECT_TRUE(ui().HasSymbol("_promotion_image_"));
  // The symbol is not set again after the registration; the description looks the key up anew.
  EXPECT_EQ(ui().Describe(page).find("(not registered)"), std::string::npos);
  // A layout's own key is no shell key and always draws.
  Node("pic.img").SetSymbol("pic_default");
  EXPECT_FALSE(bridge().record().Contains("pic_default (not registered)"));
}

TEST_F(ShellSymbols, RefreshesRegisterTheOffersTheShellHas) {
  struct Case {
    int offers;
    int icons;  // banner icons registered
    bool image;
  };
  // Two offers register icons 1 and 2, while nine stop at the four icons there are. The image
  // needs only some offer to be there.
  for (const Case c : {Case{0, 0, false}, Case{2, 2, true}, Case{9, 4, true}}) {
    // A fixture for each case keeps the symbols registered for one from counting in the next.
    testing_support::GameFixture f;
    host::HeadlessBridge& b = f.bridge();
    b.more_game_count = c.offers;
    b.RefreshBannerInfo();
    b.RefreshMoreGameInfo();
    // All four icons are checked each time, so one registered beyond the count fails as well as
    // one that is lacking.
    for (int n = 1; n <= 4; ++n)
      EXPECT_EQ(b.symbols.Has("_moregame_icon_" + std::to_string(n) + "_"), n <= c.icons)
          << c.offers << " " << n;
    EXPECT_EQ(b.symbols.Has("_moregame_image_"), c.image) << c.offers;
  }
}

TEST_F(ShellSymbols, TheExitRequestIsRecordedAndTheAppRunsOn) {
  bridge().SystemRequest(0);
  EXPECT_TRUE(bridge().record().Contains("SystemRequest 0"));
  EXPECT_NO_THROW(Frames(2));
}

TEST_F(ShellSymbols, InTheLevelEditorTheRaceStartDoesNothing) {
  host().SetEditor(true);
  // With a level chosen, the editor's flag is what holds the start back: the same call at the end,
  // with only the flag cleared, returns 1.
  game().race_manager.SetMainLevel(1);
  game().race_manager.SetSecondaryLevel(1);
  Mark();
  EXPECT_EQ(game().pages.shell.main_page.Event_GameStart(platform::FromCode{}), 0);
  EXPECT_TRUE(Calls("StartLoading").empty());
  host().SetEditor(false);
  EXPECT_EQ(game().pages.shell.main_page.Event_GameStart(platform::FromCode{}), 1);
}

}  // namespace
