#pragma once
// The nodes one touch event was offered to, in the order the UI system tried them, and
// whether the last of them took it: what a caller reads to tell where a touch landed.

#include <vector>

namespace host {

class UiNode;

struct TouchReceivers {
  std::vector<const UiNode*> nodes;
  bool taken = false;

  void Clear() {
    nodes.clear();
    taken = false;
  }
};

}  // namespace host
