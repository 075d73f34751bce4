// The back key as the page base answers it: the bound action runs only for the back key and
// its answer decides whether the page beneath hears the key; a page that binds none keeps
// every key from the pages it covers, and in the editor the action never runs.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/ui_fixture.hpp"
#include "ui/page.hpp"

namespace {

class BackPage : public ui::Page {
 public:
  BackPage(Game& g, std::optional<int> answer) : Page(g) {
    if (answer)
      OnBack([this, a = *answer] {
        ++backs;
        return a;
      });
  }
  int backs = 0;
};

struct KeyCase {
  std::optional<int> answer;  // the back action's answer; nothing: the page binds none
  int key;
  int backs;                 // how often the back action ran
  std::vector<int> beneath;  // what the page beneath heard
};

class PageBackKey : public testing_support::UiTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  void Open(std::optional<int> answer) {
    top.emplace(game(), answer);
    below.key_answer = 1;
    Layout("below", R"({"name": "below", "kind": "page", "behaviour": "below_page"})");
    Layout("top", R"({"name": "top", "kind": "dialog", "behaviour": "top_page"})");
    game().behaviours.AddObject("below_page", below);
    game().behaviours.AddObject("top_page", *top);
    ui().OpenWindow("below");
    ui().OpenDialog("top");
  }
  std::optional<BackPage> top;
  testing_support::RecordingPage below;
};

TEST_P(PageBackKey, TheBackActionsAnswerDecidesWhoElseHearsTheKey) {
  const KeyCase& c = GetParam();
  Open(c.answer);
  ui().KeyUp(c.key);
  EXPECT_EQ(top->backs, c.backs);
  EXPECT_EQ(below.keys, c.beneath);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageBackKey,
                         ::testing::Values(KeyCase{1, 27, 1, {}},    // taken
                                           KeyCase{0, 27, 1, {27}},  // refused: left beneath
                                           KeyCase{1, 13, 0, {13}},  // not the back key
                                           KeyCase{{}, 27, 0, {}},   // no key callback at all
                                           KeyCase{{}, 13, 0, {}}));

TEST_F(PageBackKey, InTheEditorTheBackActionNeverRunsAndTheKeyStops) {
  host().SetEditor(true);
  Open(0);
  ui().KeyUp(27);
  EXPECT_EQ(top->backs, 0);
  EXPECT_TRUE(below.keys.empty());
  ui().KeyUp(13);
  EXPECT_EQ(below.keys, std::vector<int>{13});
}

}  // namespace
