#pragma once
// loading: the loading page over the scene load; the level entity closes it.

#include "ui/page.hpp"

namespace race {

class Loading : public ui::Page {
 public:
  explicit Loading(Game& g) : Page(g) {}
  using Page::CloseSelf;
};

}  // namespace race
