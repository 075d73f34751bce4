#pragma once
// ShownAgain: a page that refreshes what it showed each time the top bar shows it
// (an online race page shown again asks for its race anew).

namespace ui {

class ShownAgain {
 public:
  virtual ~ShownAgain() = default;
  // Called right after the page opened inside the top bar.
  virtual void OnShownAgain() = 0;
};

}  // namespace ui
