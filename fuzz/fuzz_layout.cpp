// A page layout: its text through the headless UI system's layout loader as a page of
// its own, opened, then every control touched once at its centre and a few frames.
// A fresh host per input: a host kept across inputs would keep every page it loaded,
// and the leak check that libFuzzer runs after an input that keeps memory costs more
// than building the host again.

#include <vector>

#include "fuzz_support.hpp"
#include "platform/ui_system.hpp"

namespace {

void Collect(platform::Control& node, std::vector<platform::Control*>& out) {
  out.push_back(&node);
  for (int i = 0; i < node.ChildCount(); ++i)
    if (platform::Control* child = node.Child(i)) Collect(*child, out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  fuzz::Host target;
  host::HeadlessUi& ui = target.host().ui();
  const std::string name = "fuzz_page";
  platform::Control* page = nullptr;
  try {
    ui.AddLayoutText(name, fuzz::Text(bytes, size));
    page = &ui.OpenWindow(name);
  } catch (const platform::UiError&) {
    return 0;  // refused, naming the page
  }
  std::vector<platform::Control*> controls;
  Collect(*page, controls);
  for (platform::Control* control : controls) {
    const platform::Vec2 at = control->ScreenPosition();
    ui.Touch(platform::TouchKind::Begin, 1, at.x, at.y);
    ui.Touch(platform::TouchKind::End, 1, at.x, at.y);
  }
  for (int i = 0; i < 3; ++i)
    target.host().Frame(1.0 / 30);
  return 0;
}
