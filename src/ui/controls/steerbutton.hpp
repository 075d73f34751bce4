#pragma once
// The hold-to-steer button of the race HUD: pressed while its touch lasts,
// wherever the finger slides; polled, it sends no event.

#include "ui/controls/press_control.hpp"

namespace ui {

class Steerbutton : public PressControl {
 public:
  explicit Steerbutton(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;
  void EventReleaseCapture() override;

  bool IsPress() const { return m_state == STEER_BUTTON_PRESS; }
  void SetID(int id) { m_ID = id; }
  int GetID() const { return m_ID; }
  void SetSymbol(std::string_view normal, std::string_view press);
  void EnableButton(bool enable);
  bool GetEnable() const { return m_bEnAble; }

  bool m_bEnAble = true;
  int m_ID = -1;
};

}  // namespace ui
