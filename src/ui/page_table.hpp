#pragma once
// Where each page's behaviour sits and what it is called, where a layout does
// not say so itself.

#include <string_view>

namespace ui {

// The behaviour that drives a page: its own name unless the table renames it.
std::string_view PageBehaviourName(std::string_view page_name);

// Pages shown inside the top bar, and the Next overlay, keep their behaviour on
// their child 0 rather than on the page.
bool BehaviourOnFirstChild(std::string_view page_name);

}  // namespace ui
