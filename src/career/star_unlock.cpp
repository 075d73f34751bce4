/*
 * Writes the number of stars into the pop-up's need_star text and closes the pop-up from either of
 * its two buttons.
 */
#include "career/star_unlock.hpp"

#include "core/format.hpp"
#include "game.hpp"

namespace career {

StarUnlock::StarUnlock(Game& g) : Page(g) {
  On("btn_close_su", &StarUnlock::Event_Close);
  On("btn_enter_su", &StarUnlock::Event_Close);
  operations.Add("SetPageStar", {ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { SetPageStar(a.Int(0)); });
}

void StarUnlock::SetPageStar(int stars) {
  count = stars;
  platform::Control* text = nullptr;
  try {
    // A UiError thrown here is logged and leaves text null, so the number is kept in count but not
    // written.
    text = ui().GetPage("star_unlock").Find("need_star");
  } catch (const platform::UiError& e) {
    game.log.Print(std::string("star_unlock: ") + e.what());
  }
  if (text != nullptr) text->SetText(core::NumberText(stars));
}

int StarUnlock::Event_Close(const platform::ControlEvent&) {
  game.musiclist.CloseSound();
  CloseSelf();
  return 1;
}

}  // namespace career
