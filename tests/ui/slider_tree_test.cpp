/*
 * Exercises the slider, the tree with its items, and the text and image controls that vary by
 * channel, laid out from small JSON pages. Touches go in by screen position, and sliders and tree
 * items answer through messages that a RecordingPage collects in heard as name, event and two
 * values. The per-channel choice is made as the window opens, so channel and language are set
 * before that.
 */
#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"
#include "ui/controls/localizeddigital.hpp"
#include "ui/controls/localizeddigital_symbol.hpp"
#include "ui/controls/slider.hpp"
#include "ui/controls/treecontrol.hpp"
#include "ui/controls/treeitem.hpp"

namespace {

using testing_support::RecordingPage;

class Sliders : public testing_support::UiTest {
 protected:
  void SetUp() override {
    game().behaviours.AddObject("sliders", page);
    Layout("sliders", R"({"behaviour": "sliders", "children": [
      {"name": "music", "id": 40, "behaviour": "slider", "x": 100, "y": 50, "w": 400, "h": 40,
       "properties": {"animation": "bar"}, "animations": {"bar": 1}},
      {"name": "tall", "id": 41, "behaviour": "slider", "x": -400, "w": 40, "h": 200,
       "properties": {"animation": "bar", "horizon": false}, "animations": {"bar": 1}}]})");
    page.Listen("music");
    page.Listen("tall");
    ui().OpenWindow("sliders");
  }
  // Gives -1 when the node has no animation, a value that no real ratio can equal.
  double AnimationRatio(const std::string& path) {
    const host::UiAnimation* a = Node(path).Animation();
    return a == nullptr ? -1 : a->time / a->duration;
  }
  RecordingPage page;
};

TEST_F(Sliders, APausedAnimationShowsTheRatioFromEightyPerCent) {
  // Nothing has touched the slider yet, so 0.8 is its starting ratio. Sixty frames leave it there
  // because the animation is paused and serves as a gauge.
  EXPECT_DOUBLE_EQ(AnimationRatio("sliders.music"), 0.8);
  EXPECT_TRUE(Node("sliders.music").Animation()->paused);
  Frames(60);
  EXPECT_DOUBLE_EQ(AnimationRatio("sliders.music"), 0.8);
  auto& music = As<ui::Slider>("sliders.music");
  music.SetRatio(1.5);
  EXPECT_DOUBLE_EQ(music.GetRatio(), 1);
  EXPECT_DOUBLE_EQ(AnimationRatio("sliders.music"), 1);
  EXPECT_TRUE(page.heard.empty());  // SetRatio sends nothing
}

TEST_F(Sliders, AHorizontalSliderSendsItsPositionOnBeginMoveAndEnd) {
  // Touched at its centre, then dragged (captured) past both edges.
  Begin(100, 50);
  // The slider is 400 wide about x 100, so it runs from -100 to 300. The centre is 500 of 1000,
  // -150 and 350 fall outside and clamp to 0 and 1000, and the end at 0 is 100 of 400, or 250.
  Move(-150, 50);
  Move(350, 50);
  End(0, 50);
  EXPECT_EQ(page.heard,
            (std::vector<std::string>{"music SLD_CHANGE 40 500", "music SLD_CHANGE 40 0",
                                      "music SLD_CHANGE 40 1000", "music SLD_CHANGE 40 250"}));
  Begin(100, 50);
  Move(200, 400);  // captured: anywhere on the screen
  EXPECT_EQ(page.heard.back(), "music SLD_CHANGE 40 750");
  End(200, 400);
  EXPECT_DOUBLE_EQ(As<ui::Slider>("sliders.music").GetRatio(), 0.75);
  EXPECT_TRUE(game().log.Contains("slider touch"));
}

TEST_F(Sliders, AVerticalSliderReadsZeroAtItsBottomAndOneAtItsTop) {
  // Here y grows upwards and the control is 200 high about 0, so -100 is its bottom edge and 100
  // its top.
  Begin(-400, -100);
  End(-400, -100);
  EXPECT_EQ(page.heard.back(), "tall SLD_CHANGE 41 0");
  Begin(-400, 100);
  End(-400, 100);
  EXPECT_EQ(page.heard.back(), "tall SLD_CHANGE 41 1000");
}

TEST_F(Sliders, ASecondFingerIsIgnoredUntilTheFirstEnds) {
  Begin(100, 50, 1);
  Begin(300, 50, 2);
  Move(300, 50, 2);
  End(300, 50, 2);
  EXPECT_EQ(page.heard, std::vector<std::string>{"music SLD_CHANGE 40 500"});
  End(0, 50, 1);
  EXPECT_EQ(page.heard.back(), "music SLD_CHANGE 40 250");
  // No finger is held any more, so a further end is turned away with 0.
  EXPECT_EQ(As<ui::Slider>("sliders.music").EventTouchEnd(1, 0, 0), 0);
}

TEST_F(Sliders, EnableSliderGreysItAndStopsInput) {
  As<ui::Slider>("sliders.music").EnableSlider(false);
  EXPECT_EQ(Node("sliders.music").tint, platform::kTintGrey);
  Begin(100, 50);
  End(100, 50);
  EXPECT_TRUE(page.heard.empty());
}

class Trees : public testing_support::UiTest {
 protected:
  void SetUp() override {
    game().behaviours.AddObject("trees", page);
    Layout("trees", R"({"behaviour": "trees", "children": [
      {"name": "tree", "behaviour": "treecontrol", "w": 200, "h": 400, "children": [
        {"name": "node", "id": 60, "behaviour": "treeitem", "w": 100, "h": 30,
         "properties": {"normal": "plus", "expand": "minus"}, "children": [
           {"name": "leaf", "id": 61, "behaviour": "treeitem", "w": 80, "h": 20,
            "properties": {"normal": "dot", "isnode": false}}]},
        {"name": "after", "id": 62, "behaviour": "treeitem", "w": 100, "h": 30,
         "properties": {"isnode": false}}]}]})");
    for (const char* name : {"node", "leaf", "after"})
      page.Listen(name);
    ui().OpenWindow("trees");
  }
  RecordingPage page;
};

TEST_F(Trees, ANodeExpandsAndCollapsesAndTheTreeLaysItselfOut) {
  auto& node = As<ui::Treeitem>("trees.tree.node");
  EXPECT_EQ(node.m_tree, &Node("trees.tree"));
  EXPECT_EQ(As<ui::Treeitem>("trees.tree.node.leaf").m_tree, &Node("trees.tree"));
  EXPECT_FALSE(Node("trees.tree.node.leaf").visible);
  EXPECT_TRUE(game().log.Contains("treeitem:Init 0node"));
  // In the sums below 4 is the gap between items. The tree's left edge is -100 and its top 200,
  // and a node of 100 by 30 has its centre 50 and 15 further in, at (-46, 181). A row takes 30 +
  // 4, which puts the next item at 147.
  As<ui::Treecontrol>("trees.tree").CalcLayout();
  // Collapsed: the next item follows right below the node.
  EXPECT_EQ(Node("trees.tree.node").position, (platform::Vec2{-100 + 4 + 50, 200 - 4 - 15}));
  EXPECT_EQ(Node("trees.tree.after").position, (platform::Vec2{-46, 200 - 4 - 34 - 15}));
  Tap("trees.tree.node");
  EXPECT_TRUE(node.IsExpand());
  EXPECT_EQ(Node("trees.tree.node").symbol, "minus");
  // The leaf's position is relative to the node's centre: an indent of 20 from the left edge at
  // -50 plus half its width of 80 gives 10, and a gap of 4 below the bottom edge at -15 plus half
  // its height gives -29.
  EXPECT_TRUE(Node("trees.tree.node.leaf").visible);
  // Expanded: the leaf sits inside the node, indented, and pushes the next item down.
  EXPECT_EQ(Node("trees.tree.node.leaf").position, (platform::Vec2{20 - 50 + 40, -4 - 15 - 10}));
  // The leaf's row adds 20 + 4, moving this item from 147 to 123.
  EXPECT_EQ(Node("trees.tree.after").position.y, 200 - 4 - 34 - 24 - 15);
  Tap("trees.tree.node");
  EXPECT_FALSE(node.IsExpand());
  EXPECT_EQ(Node("trees.tree.node").symbol, "plus");
  const std::vector<std::string> expected{"node TREE_EXPAND 0 0", "node TREE_UNEXPAND 0 0"};
  EXPECT_EQ(std::vector<std::string>(page.heard.end() - 2, page.heard.end()), expected);
}

TEST_F(Trees, ALeafReportsEveryTouchAndNeverExpands) {
  Tap("trees.tree.after");
  Tap("trees.tree.after");
  EXPECT_EQ(page.heard.back(), "after TREE_SELECT_CHANGE 62 0");
  // The second tap counts although the leaf is selected already.
  EXPECT_EQ(std::count(page.heard.begin(), page.heard.end(), "after TREE_SELECT_CHANGE 62 0"), 2);
  EXPECT_EQ(As<ui::Treeitem>("trees.tree.after").m_state, ui::TREEITEM_SELECTED);
}

TEST_F(Trees, TheTreeScrollsFreelyWithTheFinger) {
  Begin(0, -150);  // below every item: the tree itself
  // The finger travels 30 right and 300 down, past the tree's lower edge at -200, and the scroll
  // follows by the same amounts with no limit applied.
  Move(30, -450);
  EXPECT_EQ(Node("trees.tree").scroll, (platform::Vec2{30, -300}));
  End(30, -450);
  EXPECT_EQ(As<ui::Treecontrol>("trees.tree").m_state, ui::TREE_NORMAL);
}

class PerChannel : public testing_support::UiTest {
 protected:
  void Open(const std::string& text_props, const std::string& symbol_props) {
    Layout("texts", R"({"children": [
      {"name": "label", "behaviour": "localizeddigital", "text": "layout",
       "properties": {)" +
                        text_props + R"(}},
      {"name": "logo", "behaviour": "localizeddigital_symbol", "symbol": "layout_logo",
       "properties": {)" +
                        symbol_props + R"(}}]})");
    ui().OpenWindow("texts");
  }
};

TEST_F(PerChannel, TheChoiceFollowsChannelAndLanguageAtEveryOpening) {
  Open(R"("_digital": "Default", "wp8": "WP", "android_zevo": "Zevo", "_outline": 2)",
       R"("ios_en": "logo_en")");
  // android_zevo with a language that has no key of its own.
  EXPECT_EQ(Node("texts.label").text, "Zevo");
  EXPECT_EQ(Node("texts.label").outline, 2);
  EXPECT_EQ(Node("texts.logo").symbol, "layout_logo");
  ui().Close(Node("texts"));
  // wp8 and en: the declared but empty "wp8_en" wins over "wp8", so the default shows.
  bridge().SetShellChannel("wp8");
  ui().SetLanguage("en");
  ui().OpenWindow("texts");
  EXPECT_EQ(Node("texts.label").text, "Default");
  // No key wp8_xx is declared, so the lookup falls back from channel and language to the channel
  // alone.
  EXPECT_EQ(As<ui::Localizeddigital>("texts.label").GetLocalizedValue("wp8", "xx"), "WP");
  ui().Close(Node("texts"));
  bridge().SetShellChannel("ios");
  ui().OpenWindow("texts");
  EXPECT_EQ(Node("texts.logo").symbol, "logo_en");
}

TEST_F(PerChannel, AnEmptyChannelLeavesTheDefaultTextAndTheLayoutImage) {
  bridge().SetShellChannel("");
  Open(R"("_digital": "Default", "android_zevo": "Zevo")", R"("_digital": "other_logo")");
  EXPECT_EQ(Node("texts.label").text, "Default");
  // The lookup itself finds nothing. The label then falls back to _digital, but the image control
  // leaves its layout symbol alone even with _digital set.
  EXPECT_EQ(As<ui::Localizeddigital>("texts.label").GetValue(), "");
  EXPECT_EQ(Node("texts.logo").symbol, "layout_logo");
}

TEST_F(PerChannel, NoValueAtAllKeepsTheLayoutsText) {
  Open("", "");
  EXPECT_EQ(Node("texts.label").text, "layout");
  EXPECT_EQ(Node("texts.logo").symbol, "layout_logo");
}

}  // namespace

namespace {

TEST_F(Trees, AFingerThatBeganElsewhereDoesNotDragTheTree) {
  Begin(300, 0);  // beside the tree
  // The tree ends at x 100, so the begin at 300 missed it. Moves over it without a begin of its
  // own must not scroll it.
  Move(0, -150);  // slides over it
  Move(40, -100);
  End(40, -100);
  EXPECT_EQ(Node("trees.tree").scroll, (platform::Vec2{0, 0}));
}

}  // namespace
