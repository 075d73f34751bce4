/*
 * Opens the settings window and drives its music slider and its steering button by touch. A
 * dragged volume takes effect in memory and on the bridge at once, but a save is made on closing,
 * and then only when m_havesave is set. The close button and the back key both shut the window.
 */
#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"
#include "ui/controls/slider.hpp"

namespace {

class SettingsPage : public testing_support::UiTest {
 protected:
  void Open() {
    ui().OpenWindow("setting");
    Mark();
  }
  double Ratio(const char* name) {
    return As<ui::Slider>(std::string("setting.") + name).GetRatio();
  }
};

TEST_F(SettingsPage, OpensOnTheCurrentVolumesAndSteering) {
  Open();
  EXPECT_DOUBLE_EQ(Ratio("sld_sound_set"), 1);
  EXPECT_DOUBLE_EQ(Ratio("sld_music_set"), 0.7);
  EXPECT_EQ(Node("setting.btn_set_gravity").symbol, "set_btn_off");
}

TEST_F(SettingsPage, TheVolumeFollowsTheFingerAndIsSavedOnClosingOnlyWithASave) {
  for (const bool has_save : {true, false}) {
    game().playerdata.m_havesave = has_save ? 1 : 0;
    // Put back to 0.7 because the first pass leaves the volume at 0.
    game().musiclist.m_onmusic = 0.7;
    Open();
    const host::UiNode& slider = Node("setting.sld_music_set");
    // The position is the slider's centre, so half the width is taken off to find the left edge.
    // Touching half a width in gives 0.5, and 50 past the edge is held at 0.
    const double left = slider.ScreenPosition().x - slider.ScreenSize().x / 2;
    const double y = slider.ScreenPosition().y;
    Begin(left + slider.ScreenSize().x / 2, y);
    EXPECT_DOUBLE_EQ(game().musiclist.m_onmusic, 0.5);  // heard at the touch begin
    Move(left - 50, y);
    EXPECT_DOUBLE_EQ(game().musiclist.m_onmusic, 0);  // and at once while dragging
    End(left - 50, y);
    // Begin, move and end each send the volume, so the 0 goes out twice.
    EXPECT_EQ(
        Calls("SetMusicVolume"),
        (std::vector<std::string>{"SetMusicVolume 0.5", "SetMusicVolume 0", "SetMusicVolume 0"}));
    EXPECT_TRUE(Calls("Save").empty());
    Tap("setting.btn_select_close");
    EXPECT_FALSE(ui().IsOpen("setting"));
    EXPECT_EQ(Calls("Save").size(), has_save ? 1u : 0u) << has_save;
    EXPECT_EQ(Calls("PlaySound"),
              (std::vector<std::string>{"PlaySound audio/ui_bubble.ogg false"}));
    // Kept in memory for the next save either way.
    EXPECT_DOUBLE_EQ(game().musiclist.m_onmusic, 0);
  }
  game().bridge.Save();
  platform::SaveTable table;
  game().Save(table);
  EXPECT_EQ(std::get<double>(*table.Find("music")), 0);
}

TEST_F(SettingsPage, TheSteeringButtonTogglesAndAnOddSavedValueCountsAsTilt) {
  struct Case {
    int saved;
    const char* shown;
    std::vector<int> after_presses;
  };
  // A saved value other than 0 shows as on, and its first press goes to 0. A saved 2 therefore
  // runs on, 0, 1 and does not return to 2.
  const Case cases[] = {
      {0, "set_btn_off", {1, 0}},
      {1, "set_btn_on", {0, 1}},
      {2, "set_btn_on", {0, 1}},
      {-1, "set_btn_on", {0, 1}},
  };
  for (const Case& c : cases) {
    game().playerdata.m_gravityctrl = c.saved;
    Open();
    EXPECT_EQ(Node("setting.btn_set_gravity").symbol, c.shown) << c.saved;
    for (int expected : c.after_presses) {
      Tap("setting.btn_set_gravity");
      EXPECT_EQ(game().playerdata.m_gravityctrl, expected);
      EXPECT_EQ(Node("setting.btn_set_gravity").symbol,
                expected == 0 ? "set_btn_off" : "set_btn_on");
    }
    EXPECT_TRUE(Calls("PlaySound").empty());  // no sound of its own
    ui().KeyUp(27);                           // the back key closes as the close button does
    EXPECT_FALSE(ui().IsOpen("setting"));
  }
}

}  // namespace
