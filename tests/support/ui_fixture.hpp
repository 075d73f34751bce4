#pragma once
// A game on the headless host with pages from small inline layouts, driven by
// touches, keys and frames as the engine drives them.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui_system.hpp"
#include "support/game_fixture.hpp"

namespace testing_support {

// A page behaviour that writes down what reaches it.
class RecordingPage : public platform::Behaviour {
 public:
  void Listen(const std::string& control) {
    control_events.Bind(control, [this, control](const platform::ControlEvent& e) {
      heard.push_back(control + " " + std::string(e.name) + " " + std::to_string(e.p0) + " " +
                      std::to_string(e.p1));
      return 1;
    });
  }
  void Init(platform::Control& object) override {
    m_object = &object;
    ++inits;
  }
  platform::Result EventInit(platform::ControlId) override {
    ++event_inits;
    return 1;
  }
  platform::Result EventActive(const platform::Caller& caller) override {
    ++activations;
    if (caller.from_code()) ++activations_from_code;
    ++visit;  // a field kept between visits
    return 1;
  }
  platform::Result EventDeactive(const platform::Caller&) override {
    ++deactivations;
    return 1;
  }
  platform::Result EventKeyUp(int key) override {
    if (!key_answer) return platform::kNotDefined;
    keys.push_back(key);
    return *key_answer;
  }
  void Update(double) override { ++updates; }

  std::vector<std::string> heard;
  std::vector<int> keys;
  std::optional<int> key_answer;  // nothing: the page defines no key callback
  int inits = 0, event_inits = 0, activations = 0, activations_from_code = 0, deactivations = 0;
  int visit = 0, updates = 0;
};

class UiTest : public ::testing::Test {
 protected:
  // As after the title page has started the audio, so control sounds are heard.
  UiTest() { fixture.game().musiclist.m_musicstart = true; }

  Game& game() { return fixture.game(); }
  host::HeadlessHost& host() { return fixture.host(); }
  host::HeadlessUi& ui() { return fixture.host().ui(); }
  host::HeadlessBridge& bridge() { return fixture.bridge(); }

  void Layout(const std::string& page, const std::string& json) {
    ui().AddLayout(page, nlohmann::json::parse(json));
  }
  host::UiNode& Node(const std::string& path) {
    host::UiNode* node = ui().FindByPath(path);
    if (node == nullptr) throw std::runtime_error("no control " + path);
    return *node;
  }
  template <typename T>
  T& As(const std::string& path) {
    T* b = platform::BehaviourAs<T>(&Node(path));
    if (b == nullptr) throw std::runtime_error(path + " has no such behaviour");
    return *b;
  }
  void Touch(platform::TouchKind kind, double x, double y, int finger = 1) {
    ui().Touch(kind, finger, x, y);
  }
  void Begin(double x, double y, int finger = 1) {
    Touch(platform::TouchKind::Begin, x, y, finger);
  }
  void Move(double x, double y, int finger = 1) { Touch(platform::TouchKind::Move, x, y, finger); }
  void End(double x, double y, int finger = 1) { Touch(platform::TouchKind::End, x, y, finger); }
  platform::Vec2 Centre(const std::string& path) { return Node(path).ScreenPosition(); }
  void Tap(const std::string& path) {
    const platform::Vec2 c = Centre(path);
    Begin(c.x, c.y);
    End(c.x, c.y);
  }
  void Frames(int n, double dt = 1.0 / 30.0) {
    for (int i = 0; i < n; ++i)
      host().Frame(dt);
  }
  // Broadcasts recorded since the last call, as "EVENT from PATH p0 p1".
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    const auto& lines = bridge().record().Lines();
    for (; seen_ < lines.size(); ++seen_)
      if (lines[seen_].rfind("ui event ", 0) == 0) out.push_back(lines[seen_].substr(9));
    return out;
  }
  // Marks the record; Calls lists the lines since the mark that start with a prefix.
  void Mark() { mark_ = bridge().record().Lines().size(); }
  std::vector<std::string> Calls(const std::string& prefix) {
    std::vector<std::string> out;
    const auto& lines = bridge().record().Lines();
    for (std::size_t i = mark_; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) out.push_back(lines[i]);
    return out;
  }
  std::size_t PlayedSounds() {
    std::size_t n = 0;
    for (const auto& line : fixture.bridge().record().Lines())
      if (line.rfind("PlaySound ", 0) == 0) ++n;
    return n;
  }

  GameFixture fixture;

 private:
  std::size_t seen_ = 0;
  std::size_t mark_ = 0;
};

}  // namespace testing_support
