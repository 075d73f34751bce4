#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ui_node.hpp"
#include "support/ui_fixture.hpp"

namespace {

// A control that writes its frame callbacks into a shared list, under its node's path.
class Ticker : public platform::Behaviour {
 public:
  explicit Ticker(std::vector<std::string>& log) : log_(log) {}
  void Update(double) override {
    log_.push_back(static_cast<host::UiNode*>(m_object)->Path() + " update");
  }

 private:
  std::vector<std::string>& log_;
};

// A control with a PostUpdate alone: its Update is the default.
class Poster : public platform::Behaviour {
 public:
  explicit Poster(std::vector<std::string>& log) : log_(log) {}
  void PostUpdate(double) override {
    log_.push_back(static_cast<host::UiNode*>(m_object)->Path() + " post");
  }

 private:
  std::vector<std::string>& log_;
};

class UiFrame : public testing_support::UiTest {
 protected:
  UiFrame() {
    game().behaviours.AddMaker("ticker", [this] { return std::make_unique<Ticker>(log); });
    game().behaviours.AddMaker("poster", [this] { return std::make_unique<Poster>(log); });
    game().behaviours.AddMaker("idle", [] { return std::make_unique<platform::Behaviour>(); });
    // Idle controls around one that ticks, deep down, and one that posts.
    Layout("hud", R"({"children": [
      {"name": "a", "behaviour": "idle", "children": [
        {"name": "b", "behaviour": "idle"},
        {"name": "c", "children": [{"name": "tick", "behaviour": "ticker"}]}]},
      {"name": "d", "behaviour": "idle"},
      {"name": "post", "behaviour": "poster"}]})");
    Layout("other", R"({"children": [{"name": "slot", "behaviour": "idle"}]})");
  }
  std::vector<std::string> Frame() {
    log.clear();
    Frames(1);
    return log;
  }
  std::vector<std::string> log;
};

TEST_F(UiFrame, ControlsWithFrameWorkRunEveryFrameWhereverTheTreeMovesThem) {
  ui().OpenWindow("hud");
  ui().OpenWindow("other");
  const std::vector<std::string> first{"hud.a.c.tick update", "hud.post post"};
  EXPECT_EQ(Frame(), first);
  EXPECT_EQ(Frame(), first);  // once the idle ones are known to do nothing
  // A clone that ticks, put under an idle control of another open page, runs in tree order.
  platform::Control& clone = ui().Clone(Node("hud.a.c.tick"));
  Node("other.slot").AddChild(clone);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"hud.a.c.tick update", "other.slot.tick update",
                                               "hud.post post"}));
  // Taken out of its page, moved to the front, or with its page closed, it runs no more.
  Node("other.slot").RemoveChild(clone);
  Node("hud.a").BringToBottom(Node("hud.a.c"));
  EXPECT_EQ(Frame(), first);
  Node("hud.d").AddChild(clone);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"hud.a.c.tick update", "hud.d.tick update",
                                               "hud.post post"}));
  host::UiNode& a = Node("hud.a");
  Node("hud").RemoveAllChildren();
  EXPECT_EQ(Frame(), std::vector<std::string>{});
  Node("hud").AddChild(a);
  EXPECT_EQ(Frame(), std::vector<std::string>{"hud.a.c.tick update"});
  ui().Close(Node("hud"));
  EXPECT_EQ(Frame(), std::vector<std::string>{});
}

}  // namespace
