#include "ui/pages/logo.hpp"

#include "core/format.hpp"
#include "game.hpp"

namespace ui {

namespace {

// Frame times summed in double fall short of a round total (ten frames of 0.1 s
// make 0.9999999999999999 s); a sum this close to `time` counts as reaching it.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

Logo::Logo(Game& g) : Page(g), timer_(&g.log) {
  properties = platform::Properties{{"nextpage", std::string()}, {"time", 0.0}};
}

platform::Result Logo::EventActive(const platform::Caller&) {
  const double time = properties.Number("time");
  game.log.Print("logo time ", core::NumberChars(time).View());
  timer_.Call_Func(
      time - kTimeTolerance, [this] { HandOver(); }, true);
  timer_.Run_fun(*this);
  return 1;
}

void Logo::HandOver() {
  CloseSelf();
  const std::string& next = properties.Text("nextpage");
  if (next.empty()) {
    game.log.Print("logo has no next page");
    return;
  }
  OpenWindow(next);
}

platform::Result Logo::EventDeactive(const platform::Caller&) {
  // The shop page is loaded and made ready, not opened: its currency counters need it.
  if (platform::Control* shop = GetPage("shop")) {
    shop->EnableInput(true);
    shop->Show(true);
  }
  return 1;
}

}  // namespace ui
