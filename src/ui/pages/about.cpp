/*
 * Ties the box's single button to a handler that closes the page.
 */
#include "ui/pages/about.hpp"

namespace ui {

About::About(Game& g) : Page(g) {
  On("btn_close_about", &About::Event_Close);
}

int About::Event_Close(const platform::ControlEvent&) {
  CloseSelf();
  return 1;
}

}  // namespace ui
