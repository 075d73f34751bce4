/*
 * Offers a SetAnim operation that plays a sound and an animation and swaps the count symbol.
 */
#include "race/pages/countdown.hpp"

#include "game.hpp"

namespace race {

Countdown::Countdown(Game& g) : Page(g) {
  operations.Add("SetAnim", {ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { SetAnim(a.Int(0)); });
}

void Countdown::SetAnim(int n) {
  game.musiclist.PlaySoundKey("battle_ui_red_light");
  if (m_object != nullptr) m_object->PlayAnimation("daoshu", false);
  // For n = 3 the symbol becomes "daoshu_3".
  if (platform::Control* count = Find("count")) count->SetSymbol("daoshu_" + std::to_string(n));
}

}  // namespace race
