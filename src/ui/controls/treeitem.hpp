#pragma once
// A tree item: a node that expands and collapses its children, or a leaf that
// reports its selection.

#include "ui/control_behaviour.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/tree_node.hpp"

namespace ui {

class Treeitem : public ControlBehaviour, public TreeNode {
 public:
  explicit Treeitem(Game& game);

  void Init(platform::Control& object) override;
  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;

  void Expand(bool expand);
  bool IsExpand() const override { return m_state == TREEITEM_EXPAND; }
  void EnableExpand(bool enable) { m_bEnableExp = enable; }
  bool IsCanExpand() const { return m_bEnableExp; }
  void SetTreeControl(platform::Control* tree);
  platform::Control* GetTreeControl() const override { return m_tree; }

  platform::Control* m_tree = nullptr;
  int m_state = TREEITEM_NORMAL;
  bool m_bEnableExp = false;
};

}  // namespace ui
