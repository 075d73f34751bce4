// The host runs any game module through its exports alone, as an engine does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/headless_host.hpp"
#include "platform/behaviour_registry.hpp"
#include "platform/entity_script.hpp"
#include "platform/system_request.hpp"
#include "support/temp_dir.hpp"
#include "support/ui_fixture.hpp"

namespace {

// Answers nullptr for each name, which is enough for an export that has to return some
// EntityScripts reference.
class NoEntities final : public platform::EntityScripts {
 public:
  std::unique_ptr<platform::EntityScript> Create(std::string_view) override { return nullptr; }
};

// An online store that keeps nothing.
class NoOnline final : public platform::OnlineStore {
 public:
  void Init() override {}
  void SetNetTime(const platform::NetValue&) override {}
  void SetNetworkWait(bool) override {}
  void AddRaceInfoList(std::string_view, const platform::NetValue&) override {}
  void ClearRankList(std::string_view) override {}
  void AddRankList(std::string_view, const platform::NetValue&) override {}
  void ClearTable(std::string_view, std::optional<std::string_view>) override {}
  void AddMyRank(std::string_view, const platform::NetValue&) override {}
  void AddFest(std::string_view, const platform::NetValue&) override {}
  void AddFestWinner(std::string_view, const platform::NetValue&) override {}
  void RequestOver(std::string_view) override {}
};

// A game module of the least kind: it writes down what the host calls, in order.
class StandInGame final : public platform::GameExports {
 public:
  // The ports come by value, while probe is handed over as the object itself: the tests read its
  // counters and its m_object after the UI has used it through the registry. The registered name
  // must match the "behaviour" key in StandInHost's layout.
  explicit StandInGame(platform::Ports ports) : ports_(ports) {
    behaviours_.AddObject("probe", probe);
  }
  const platform::BehaviourRegistry& LayoutBehaviours() const override { return behaviours_; }
  platform::EntityScripts& EntityBehaviours() override { return entities_; }
  // Writes its entry before it touches a port, so whatever the pages or the bridge cause during
  // the call is listed after it. std::to_string prints six decimals, so a step of 0.5 reads "frame
  // 0.500000".
  void RunFrame(double dt) override {
    calls.push_back("frame " + std::to_string(dt));
    if (run_pages) ports_.ui.UpdatePages(dt);
    // The number is not returned here; it comes back through SetChannelNum, which adds the
    // "channel" entry.
    if (ask_channel) ports_.bridge.SystemRequest(platform::system_request_type::SE_CHANNEL_NUM);
  }
  void Save(platform::SaveTable&) override { calls.push_back("save"); }
  void Load(const platform::SaveTable&) override { calls.push_back("load"); }
  std::optional<std::string> CheckSave(const platform::SaveTable&) const override { return {}; }
  int GameInit() override { return 1; }
  void SetChannelNum(std::string_view number) override {
    calls.push_back("channel " + std::string(number));
  }
  void SetChannelSub(std::string_view) override {}
  void SetSoundEnable(bool) override {}
  void SetZvCtrl(std::optional<std::string_view>, int, int, int, int) override {}
  void OnConsole(std::string_view, double) override {}
  void OnPurchased(int product_id) override {
    calls.push_back("purchased " + std::to_string(product_id));
  }
  void OnRestored(int product_id) override {
    calls.push_back("restored " + std::to_string(product_id));
  }
  void OnGiftCode(std::string_view key, double) override {
    calls.push_back("giftcode " + std::string(key));
  }
  void IsNetwork(bool online) override {
    calls.push_back(std::string("isnetwork ") + (online ? "true" : "false"));
  }
  platform::OnlineStore& Online() override { return online_; }
  void GetRealReward(bool) override {}

  // Declared ahead of behaviours_, so the registry that refers to it is destroyed first.
  testing_support::RecordingPage probe;
  std::vector<std::string> calls;
  // Both switches start off, so a plain frame leaves only its own entry in calls.
  bool run_pages = false;
  bool ask_channel = false;

 private:
  platform::Ports ports_;
  platform::BehaviourRegistry behaviours_;
  NoEntities entities_;
  NoOnline online_;
};

// The order of the members matters, as they are built from top to bottom: the host takes the
// folder's path and the clock, and the game takes the host's ports.
struct StandInHost {
  StandInHost()
      : clock(1798273800.0, 3600), host(host::HostOptions{dir.path()}, clock), game(host.ports()) {
    host.Connect(&game);
    host.ui().AddLayout("probe", nlohmann::json::parse(R"({"behaviour": "probe",
      "children": [{"name": "card", "animations": {"flip": 0.1}}]})"));
  }
  // The game is declared last and so destroyed first; disconnecting here keeps the host from
  // holding a pointer to it after that.
  ~StandInHost() { host.Connect(nullptr); }
  testing_support::TempDir dir;
  host::HeadlessClock clock;
  host::HeadlessHost host;
  StandInGame game;
};

TEST(HostExports, PagesUpdateOnlyInsideTheGamesFrame) {
  StandInHost h;
  h.host.ui().OpenWindow("probe");
  EXPECT_EQ(h.game.probe.m_object->Name(), "probe");
  h.host.Frame(0.5);
  EXPECT_EQ(h.game.probe.updates, 0);  // the stand-in does not run its pages
  h.game.run_pages = true;
  h.host.Frame(0.5);
  EXPECT_EQ(h.game.probe.updates, 1);
  EXPECT_EQ(h.game.calls, (std::vector<std::string>{"frame 0.500000", "frame 0.500000"}));
  // Each frame moves the clock by its step, whether or not the pages ran: 1798273800 + 0.5 + 0.5.
  EXPECT_DOUBLE_EQ(h.clock.Now(), 1798273801.0);
}

// Three sources write into the one list, so its order shows the order of steps inside a single
// Frame call.
TEST(HostExports, AFrameRunsAnimationsThenTheGameThenTheShellsAnswers) {
  StandInHost h;
  platform::Control& page = h.host.ui().OpenWindow("probe");
  platform::Control& card = *page.Find("card");
  card.SetAnimationEndCallback([&](platform::Control&, int) { h.game.calls.push_back("end"); });
  card.PlayAnimation("flip", false);
  h.game.ask_channel = true;
  // The step of 0.2 is longer than the 0.1 of "flip", so the animation ends within this one frame.
  h.host.Frame(0.2);
  EXPECT_EQ(h.game.calls, (std::vector<std::string>{"end", "frame 0.200000", "channel 10000001"}));
  // A shell save reaches the game through its export, and a host without a game asks nothing.
  h.host.bridge().Save();
  EXPECT_EQ(h.game.calls.back(), "save");
  h.host.Connect(nullptr);
  h.host.Frame(0.2);
  h.host.bridge().Save();
  // The four are "end", "frame", "channel" and "save"; the frame and the save after the
  // disconnection added none.
  EXPECT_EQ(h.game.calls.size(), 4u);
}

}  // namespace
