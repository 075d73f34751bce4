// A page layout: its text through the headless UI system's layout loader as the page it
// names, opened, then every control touched once at its centre and a few frames.
// One host serves every input. A page that no behaviour drives never reaches the game:
// its frames are the UI system's alone, and clearing the UI system afterwards leaves the
// host as new. After a page that reached the game, the host and game are built again.

#include <memory>
#include <vector>

#include "core/plain_name.hpp"
#include "data/data_error.hpp"
#include "data/json_reader.hpp"
#include "fuzz_support.hpp"
#include "host/ui_node.hpp"
#include "platform/ui_system.hpp"

namespace {

void Collect(host::UiNode& node, std::vector<host::UiNode*>& out) {
  out.push_back(&node);
  for (host::UiNode* child : node.children)
    Collect(*child, out);
}

// The page is named as its layout names itself, so that a real page's layout keeps its
// name (a layout must carry its page's name); fuzz_page when it names none.
std::string PageName(std::string_view text) {
  try {
    const data::JsonDocument doc = data::JsonReader::ParseText(text, "layout");
    const data::JsonReader root(doc, "layout");
    if (root.Has("name")) {
      std::string name = root.Text("name");
      if (core::IsPlainName(name)) return name;
    }
  } catch (const data::DataError&) {
  }
  return "fuzz_page";
}

// Loads, touches and runs the page; whether any behaviour drove a part of it.
bool Play(fuzz::Host& target, const std::uint8_t* bytes, std::size_t size) {
  host::HeadlessUi& ui = target.host().ui();
  const std::string name = PageName(fuzz::Text(bytes, size));
  host::UiNode* page = nullptr;
  try {
    ui.AddLayoutText(name, fuzz::Text(bytes, size));
    page = &static_cast<host::UiNode&>(ui.OpenWindow(name));
  } catch (const platform::UiError&) {
    return false;  // refused, naming the page; nothing of it stays bound
  }
  std::vector<host::UiNode*> controls;
  Collect(*page, controls);
  bool driven = false;
  for (const host::UiNode* control : controls)
    driven = driven || control->behaviour != nullptr;
  for (host::UiNode* control : controls) {
    const platform::Vec2 at = control->ScreenPosition();
    ui.Touch(platform::TouchKind::Begin, 1, at.x, at.y);
    ui.Touch(platform::TouchKind::End, 1, at.x, at.y);
  }
  for (int i = 0; i < 3; ++i) {
    if (driven)
      target.host().Frame(1.0 / 30);
    else
      ui.Frame(1.0 / 30);
  }
  return driven;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static std::unique_ptr<fuzz::Host> target = std::make_unique<fuzz::Host>();
  if (Play(*target, bytes, size)) {
    target.reset();
    target = std::make_unique<fuzz::Host>();
  } else {
    target->host().ui().Clear();
  }
  return 0;
}
