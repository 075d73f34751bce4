#pragma once
// The list control: a horizontal (or vertical) inertial list of children.

#include "ui/controls/list_motion.hpp"

namespace ui {

class Listcontrol : public ListMotion {
 public:
  explicit Listcontrol(Game& game);

  void AddItem(platform::Control& item);
  void RemoveItem(platform::Control& item);
  void ClearItem();

 protected:
  bool Horizontal() const override { return properties.Flag("HorzScroll"); }
  ListTuning Tuning() const override;
};

}  // namespace ui
