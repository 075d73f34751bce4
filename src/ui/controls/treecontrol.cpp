/*
 * Stacks tree items from top to bottom, indenting the children of expanded ones, and drags the
 * whole tree by its scroll. Items call CalcLayout when they expand or collapse, and it walks the
 * tree again from the top.
 */
#include "ui/controls/treecontrol.hpp"

namespace ui {

Treecontrol::Treecontrol(Game& g) : ControlBehaviour(g) {
  properties = {{"HorzInterval", 20.0},
                {"VertInterval", 4.0},
                {"Margin", 4.0},
                {"HorzScroll", true},
                {"VertScroll", true}};
}

platform::Result Treecontrol::EventTouchBegin(int, double x, double y) {
  m_state = TREE_MOVING;
  ui().CaptureAllTouches(*m_object);
  m_DownX = x;
  m_DownY = y;
  const platform::Vec2 scroll = m_object->GetScroll();
  m_OldScrollX = scroll.x;
  m_OldScrollY = scroll.y;
  return 1;
}

platform::Result Treecontrol::EventTouchMove(int, double x, double y) {
  // A finger that began elsewhere and slides over the tree does not drag it.
  if (m_state != TREE_MOVING) return 1;
  // Counted from the start of the drag, not from the last move, so errors do not add up.
  m_object->SetScroll(m_OldScrollX + (x - m_DownX), m_OldScrollY + (y - m_DownY));
  return 1;
}

platform::Result Treecontrol::EventTouchEnd(int, double, double) {
  ui().ReleaseAllTouches(*m_object);
  m_state = TREE_NORMAL;
  return 1;
}

void Treecontrol::CalcLayout() {
  if (m_object == nullptr) return;
  const platform::Vec2 size = m_object->ScreenSize();
  const double margin = properties.Number("Margin");
  // The first item starts one margin inside the top edge, as it does from the left.
  LayOut(*m_object, -size.x / 2 + margin, size.y / 2 - margin);
  m_object->UpdateTransform();
}

// Positions are relative to the centre of node, with up positive; left and top are where its first
// child's corner goes.
double Treecontrol::LayOut(platform::Control& node, double left, double top) {
  const double horz = properties.Number("HorzInterval");
  const double vert = properties.Number("VertInterval");
  double running = 0;
  for (int i = 0; i < node.ChildCount(); ++i) {
    platform::Control& child = *node.Child(i);
    const platform::Vec2 size = child.ClientSize();
    child.SetPosition(left + size.x / 2, top - running - size.y / 2);
    running += size.y + vert;
    auto* item = dynamic_cast<TreeNode*>(child.GetBehaviour());
    // For an item of 100 by 20 with intervals 20 and 4, the children start at left -30 and top
    // -14: indented by 20, and 4 below its bottom edge. One child 20 high returns 24, so the next
    // sibling starts 48 below this item's top.
    if (child.ChildCount() > 0 && item != nullptr && item->IsExpand())
      running += LayOut(child, horz - size.x / 2, -vert - size.y / 2);
  }
  return running;
}

}  // namespace ui
