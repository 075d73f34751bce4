#pragma once
// What a tree item asks of its parent, a tree control or another item.

#include "platform/ui_system.hpp"

namespace ui {

class TreeNode {
 public:
  virtual ~TreeNode() = default;
  virtual bool IsExpand() const = 0;
  virtual platform::Control* GetTreeControl() const = 0;
};

}  // namespace ui
