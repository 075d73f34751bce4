#pragma once
// The button inside a list: clicks like a button, but hands a drag of more than
// 8 units over to its list.

#include "ui/controls/press_control.hpp"

namespace ui {

class Listbutton : public PressControl {
 public:
  explicit Listbutton(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;

  void SetListBox(platform::Control* list) { m_listbox = list; }
  // Input on or off with the tint; the flag is not stored.
  void Enable(bool enable);
  // Input on or off, showing `normal` or (when set) `disable`.
  void Enable_Tex(bool enable);
  void SetID(int id) { m_ID = id; }
  int GetID() const { return m_ID; }
  void SetSymbol(std::string_view normal, std::string_view press);

  int m_ID = -1;
  platform::Control* m_listbox = nullptr;
  bool m_bEnAble = true;
};

}  // namespace ui
