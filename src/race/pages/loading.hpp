#pragma once
// loading: the loading page over the scene load. It follows the shell's progress
// and, once complete, starts the race music and tells the shell, once per visit;
// the level entity closes it at the first intro camera.

#include "ui/page.hpp"

namespace race {

class Loading : public ui::Page {
 public:
  explicit Loading(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  void Update(double dt) override;
  void PostUpdate(double) override {}
  // The end of every touch is the page's own.
  platform::Result EventTouchEnd(int, double, double) override { return 1; }
  using Page::CloseSelf;

  platform::Control* m_bar = nullptr;
  platform::Control* m_wheel = nullptr;
  int m_step = 0;

 private:
  void ShowProgress(double step);
  void Complete();
};

}  // namespace race
