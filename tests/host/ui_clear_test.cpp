#include <gtest/gtest.h>

#include "support/game_fixture.hpp"
#include "support/ui_fixture.hpp"

namespace {

using testing_support::RecordingPage;

constexpr const char* kPage = R"({
  "w": 800, "h": 480, "behaviour": "p",
  "children": [{"name": "b", "id": 7, "w": 100, "h": 50}]})";

class UiClear : public testing_support::UiTest {
 protected:
  RecordingPage page;
};

// A cleared UI system is as a new one: the page, its ids, its bound behaviour, the held
// touch, the language and the layouts given are gone, and the same page
// loads again as it does on a new host.
TEST_F(UiClear, APageLoadedAfterAClearIsAsOnANewHost) {
  game().behaviours.AddObject("p", page);
  Layout("p", kPage);
  ui().OpenWindow("p");
  ui().SetLanguage("zh");
  Begin(0, 0);
  ui().Clear();

  EXPECT_TRUE(ui().OpenPages().empty());
  EXPECT_EQ(ui().LoadedPage("p"), nullptr);
  EXPECT_EQ(ui().ControlById(7), nullptr);
  EXPECT_EQ(ui().Language(), "en");
  End(0, 0);  // the touch held before the clear reaches nothing
  EXPECT_THROW(ui().OpenWindow("p"), platform::UiError);

  Layout("p", kPage);
  ui().OpenWindow("p");
  testing_support::GameFixture fresh;
  RecordingPage fresh_page;
  fresh.game().behaviours.AddObject("p", fresh_page);
  fresh.host().ui().AddLayout("p", nlohmann::json::parse(kPage));
  fresh.host().ui().OpenWindow("p");
  EXPECT_EQ(ui().Describe(*ui().LoadedPage("p")),
            fresh.host().ui().Describe(*fresh.host().ui().LoadedPage("p")));
  EXPECT_EQ(ui().ControlById(7), ui().FindByPath("p.b"));
}

}  // namespace
