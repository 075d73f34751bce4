#pragma once
// The tree control: lays out its expanded items and scrolls freely with the finger.

#include "ui/control_behaviour.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/tree_node.hpp"

namespace ui {

class Treecontrol : public ControlBehaviour, public TreeNode {
 public:
  explicit Treecontrol(Game& game);

  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;

  bool IsExpand() const override { return true; }
  platform::Control* GetTreeControl() const override { return m_object; }
  void CalcLayout();

  int m_state = TREE_NORMAL;
  double m_DownX = 0, m_DownY = 0;
  double m_OldScrollX = 0, m_OldScrollY = 0;

 private:
  // Places the children of an expanded node; returns the height they take.
  double LayOut(platform::Control& node, double left, double top);
};

}  // namespace ui
