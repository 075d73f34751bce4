/*
 * Toggles a node's children or marks a leaf as selected, depending on m_bEnableExp. Each expansion
 * or collapse shows or hides the direct children, broadcasts the change and has the tree in m_tree
 * lay itself out again.
 */
#include "ui/controls/treeitem.hpp"

#include "ui/control_events.hpp"
#include "ui/controls/treecontrol.hpp"

namespace ui {

Treeitem::Treeitem(Game& g) : ControlBehaviour(g) {
  properties = {{"normal", ""}, {"expand", ""}, {"isnode", true}};
}

void Treeitem::Init(platform::Control& object) {
  m_object = &object;
  Log("treeitem:Init 0" + object.Name());
}

platform::Result Treeitem::EventInit(platform::ControlId id) {
  Resolve(id);
  ShowSymbol("normal");
  m_state = TREEITEM_NORMAL;
  m_bEnableExp = properties.Flag("isnode");
  // Comes before the parent lookup, so unless m_tree was already set, this first collapse starts
  // no layout.
  Expand(false);
  if (platform::Control* parent = m_object->Parent())
    if (auto* node = dynamic_cast<TreeNode*>(parent->GetBehaviour()))
      m_tree = node->GetTreeControl();
  return 1;
}

void Treeitem::SetTreeControl(platform::Control* tree) {
  Log("SetTreeControl" + (tree == nullptr ? std::string() : tree->Name()));
  m_tree = tree;
}

void Treeitem::Expand(bool expand) {
  m_state = expand ? TREEITEM_EXPAND : TREEITEM_NORMAL;
  for (int i = 0; i < m_object->ChildCount(); ++i)
    m_object->Child(i)->Show(expand);
  ShowSymbol(expand ? "expand" : "normal");
  Broadcast(expand ? events::TREE_EXPAND : events::TREE_UNEXPAND, 0, 0);
  // Comes last because the layout reads IsExpand, and so m_state.
  if (auto* tree = platform::BehaviourAs<Treecontrol>(m_tree)) tree->CalcLayout();
}

platform::Result Treeitem::EventTouchBegin(int, double, double) {
  if (m_bEnableExp) {
    Expand(!IsExpand());
  } else {
    m_state = TREEITEM_SELECTED;
    Broadcast(events::TREE_SELECT_CHANGE, OwnId(), 0);
  }
  return 1;
}

}  // namespace ui
