#pragma once
// level: the one entity of every race scene that registers the race camera's
// profiles, opens the story page, starts the level's event graph and answers its
// ports (car creation, the intro cameras under the countdown, race begin).

#include <array>
#include <string_view>

#include "platform/bridge.hpp"
#include "platform/camera_profile.hpp"
#include "platform/ui_system.hpp"
#include "race/entity_behaviour.hpp"

namespace race {

class RaceEvents;

// The race camera's profiles, as the level registers them.
const platform::CameraProfileTable& CameraProfiles();

class Level final : public EntityBehaviour {
 public:
  static constexpr std::array<std::string_view, 3> m_eventgraphs = {
      "eventgraph/level.xml", "eventgraph/level2.xml", "eventgraph/level3.xml"};
  static constexpr std::array<std::array<std::string_view, 3>, 3> m_startcamera = {{
      {"CameraSpline1", "CameraSpline2", "CameraSpline3"},
      {"CameraSpline1", "CameraSpline2", "CameraSpline4"},
      {"CameraSpline1", "CameraSpline2", "CameraSpline5"},
  }};

  explicit Level(Game& game) : EntityBehaviour(game) {}

  static const platform::EntityDeclaration& Decl();
  const platform::EntityDeclaration& Declaration() const override { return Decl(); }

  void Init(platform::EntityHandle self) override;
  void Update(double dt) override;
  void Input(std::string_view method, const platform::PortValue& value) override;

  // Called by the story page once the story is done or skipped.
  void StartEventGraph();

  void Event_Init(const platform::PortValue& value);
  void Event_GameStart(const platform::PortValue& value);
  void Event_RaceBegin();
  void Event_start_camera_1();
  void Event_start_camera_2();
  void Event_start_camera_3();
  void Event_SetCamera();
  void Event_Story();

  bool m_bLevelStarted = false;
  platform::RaceCamera* m_camera = nullptr;
  platform::UiSystem* m_uiMgr = nullptr;
  // The HUD and the other race pages, as the race sees them.
  RaceEvents* m_battle = nullptr;

 private:
  // The intro camera n (0..2) of the race's start layout.
  std::string_view StartCamera(std::size_t n) const;
  void Countdown(int n);
};

}  // namespace race
