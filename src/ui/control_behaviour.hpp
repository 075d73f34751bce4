#pragma once
// What every control behaviour shares: its Game, and the few calls on its own
// control that nearly all of them make.

#include <string_view>

#include "platform/ui_system.hpp"

class Game;

namespace ui {

class ControlBehaviour : public platform::Behaviour {
 public:
  explicit ControlBehaviour(Game& game_ref) : game(game_ref) {}

 protected:
  platform::UiSystem& ui() const;
  // Controls that bind in EventInit find their control from its id.
  void Resolve(platform::ControlId id);
  // Shows the symbol key held in one of its Properties.
  void ShowSymbol(std::string_view property);
  void ShowMaterial(std::string_view property);
  // Input on or off, showing `normal` or (when the control has one) `disable`.
  void EnableWithSymbol(bool enable);
  // New `normal` and `press` symbols, showing `normal`.
  void SetNormalAndPress(std::string_view normal, std::string_view press);
  void Broadcast(std::string_view event, int p0, int p1);
  bool Hits(double x, double y) const { return m_object != nullptr && m_object->HitTest(x, y); }
  platform::ControlId OwnId() const { return m_object == nullptr ? -1 : m_object->Id(); }
  void Log(std::string_view line) const;

  Game& game;
};

// Input on or off for the control and its children, tinted normal or grey.
void EnableWithTint(platform::Control& control, bool enable);

// A UTF-8 text (a player's or a race's name), with the font-style change it needs.
void ShowUtf8Text(platform::Control& control, std::string_view text);

}  // namespace ui
