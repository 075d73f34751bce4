#pragma once
// A picture of a page as laid out now, with the pages above it drawn over it.

#include <string>
#include <vector>

#include "host/ui_node.hpp"

namespace runner {

// An SVG picture of the page and of the open pages above it (in `open`, bottom first):
// each visible control as its rectangle at its place and size, with its name and its text
// or symbol key; controls that take touches outlined solid, the others dashed.
std::string PageSvg(const host::UiNode& page, const std::vector<host::UiNode*>& open);

}  // namespace runner
