/*
 * Two sliders and a toggle button edit live game state. Each slider handler copies its ratio into
 * the music list and applies it at once; the gravity handler flips a flag in the player data and
 * redraws its button. Activation runs the other way and loads the stored values into the controls,
 * so the page opens showing the current settings.
 */
#include "ui/pages/select_page.hpp"

#include "core/format.hpp"
#include "game.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/slider.hpp"

namespace ui {

SelectPage::SelectPage(Game& g) : Page(g) {
  On("btn_select_close", &SelectPage::Event_Exit);
  On("sld_sound_set", &SelectPage::Event_Sound);
  On("sld_music_set", &SelectPage::Event_Music);
  On("btn_set_gravity", &SelectPage::Event_Gravity);
}

platform::Result SelectPage::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  if (Slider* sound = Control<Slider>("sld_sound_set")) sound->SetRatio(game.musiclist.m_onsound);
  if (Slider* music = Control<Slider>("sld_music_set")) music->SetRatio(game.musiclist.m_onmusic);
  ShowGravity();
  return 1;
}

void SelectPage::ShowGravity() {
  const char* image = game.playerdata.m_gravityctrl == 0 ? "set_btn_off" : "set_btn_on";
  if (Button* button = Control<Button>("btn_set_gravity")) button->SetSymbol(image, image);
}

// The volume is read from the slider, not from the event.
int SelectPage::Event_Sound(const platform::ControlEvent&) {
  if (const Slider* slider = Control<Slider>("sld_sound_set")) {
    game.musiclist.m_onsound = slider->GetRatio();
    game.musiclist.SetSoundValue();
  }
  return 1;
}

int SelectPage::Event_Music(const platform::ControlEvent&) {
  if (const Slider* slider = Control<Slider>("sld_music_set")) {
    game.musiclist.m_onmusic = slider->GetRatio();
    game.musiclist.SetMusicValue();
  }
  return 1;
}

int SelectPage::Event_Gravity(const platform::ControlEvent&) {
  int& gravity = game.playerdata.m_gravityctrl;
  // Any non-zero value turns to 0, so a stored 2 becomes 0 and the next tap makes it 1.
  // ShowGravity must follow, because it reads the new value.
  gravity = gravity == 0 ? 1 : 0;
  ShowGravity();
  return 1;
}

int SelectPage::Event_Exit(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.CloseSound();
  return 1;
}

platform::Result SelectPage::EventKeyUp(int key) {
  game.log.Print("key_code ", core::NumberChars(key).View());
  // The back key runs the close button's handler, so both ways out also call CloseSound. The
  // handler ignores its event, so an empty one is enough.
  if (key == ui::kBackKey) Event_Exit(platform::FromCode{});
  return 1;
}

platform::Result SelectPage::EventDeactive(const platform::Caller&) {
  if (game.playerdata.m_havesave == 1) game.bridge.Save();
  return 1;
}

}  // namespace ui
