#pragma once
// main_page: the hub. Only what other pages already call on it stands here so far;
// each call does nothing until the hub is built.

#include "ui/page.hpp"

namespace ui {

class MainPage : public Page {
 public:
  explicit MainPage(Game& g) : Page(g) {}
  // Refreshes the hub's badges after a page that changed them closes.
  void SetHint() {}
};

}  // namespace ui
