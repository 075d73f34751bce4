#pragma once
// logo: a start-up splash page. It shows for `time` seconds, then closes and
// opens the page `nextpage`, so that the chain of logo pages ends at the title.
// One instance per logo page, each with its own Properties.

#include "core/delay_func.hpp"
#include "ui/page.hpp"

namespace ui {

class Logo : public Page, public core::DelayFuncOwner {
 public:
  explicit Logo(Game& game);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  void Update(double dt) override { UpdateTimers(dt); }
  platform::Result EventDeactive(const platform::Caller& caller) override;

 private:
  void HandOver();
  core::DelayFunc timer_;
};

}  // namespace ui
