#pragma once
// The push button: pressed while a touch holds it, BN_CLICK when it ends inside.

#include "ui/controls/press_control.hpp"

namespace ui {

class Button : public PressControl {
 public:
  explicit Button(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;

  // Input on or off, tinted normal or grey; the symbol stays.
  void EnableButton(bool enable);
  // Input on or off, showing `normal` or (when set) `disable`.
  void Enable(bool enable);
  bool GetEnable() const { return m_bEnAble; }
  void SetID(int id) { m_ID = id; }
  int GetID() const { return m_ID; }
  void SetSymbol(std::string_view normal, std::string_view press);

  bool m_bEnAble = true;
  int m_Count = 0;
  int m_ID = -1;
};

}  // namespace ui
