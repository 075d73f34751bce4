/*
 * Drives the race camera through the interface the game uses and checks what the recording camera
 * behind it keeps. Calls are logged in order, while targets, profiles and switches are held as
 * state that a test can query.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

TEST(RaceCamera, RecordsProfilesTransitionsAndState) {
  testing_support::GameFixture f;
  platform::RaceCamera& camera = f.game().bridge.GetCamera();
  platform::CameraProfileTable table;
  table.profiles.push_back(
      {"GameCamera", "DragProfile", {{"pos_offset", {0, 4.5, -4}}}, {}, {}, {}});
  table.profiles.push_back(
      {"CameraSpline1", "SplineProfile", {}, {{"time", 20}}, {{"spline_pos", "camera1_pos"}}, {}});
  camera.AddProfiles(table);
  // Taken after AddProfiles, so the comparison starts at the first ActiveProfile.
  const std::size_t mark = f.bridge().record().Lines().size();
  camera.ActiveProfile("CameraSpline1", 0);
  camera.AddTarget({7});
  camera.EnableTargetUp(true);
  camera.FreezeCamera(true);
  // An unknown profile does not stop the call: it is logged like the others, and a problem line
  // follows it.
  camera.ActiveProfile("GameCamera_acc", 1);  // never added
  const auto& lines = f.bridge().record().Lines();
  const std::vector<std::string> seen(lines.begin() + static_cast<long>(mark), lines.end());
  EXPECT_EQ(seen,
            (std::vector<std::string>{"camera ActiveProfile CameraSpline1 0", "camera AddTarget 7",
                                      "camera EnableTargetUp true", "camera FreezeCamera true",
                                      "camera ActiveProfile GameCamera_acc 1",
                                      "problem camera profile GameCamera_acc was never added"}));
  // A reference, so the checks after the two clearing calls see the new state.
  const host::RecordingCamera& state = f.bridge().camera();
  EXPECT_TRUE(state.frozen());
  EXPECT_TRUE(state.target_up());
  EXPECT_EQ(state.targets(), std::vector<platform::EntityHandle>{{7}});
  camera.ClearTarget();
  camera.ClearProfile();
  EXPECT_TRUE(state.targets().empty());
  EXPECT_FALSE(state.HasProfile("GameCamera"));
}

}  // namespace
