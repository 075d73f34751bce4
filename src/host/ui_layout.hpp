#pragma once
// Builds a page's node tree from its layout.

#include <string>
#include <string_view>

#include "data/json_document.hpp"

namespace host {

class HeadlessUi;
class UiNode;

// Throws platform::UiError naming the file, the key path and the rule.
UiNode& BuildPage(HeadlessUi& ui, std::string_view page_name, const data::JsonDocument& layout,
                  const std::string& file);

}  // namespace host
