/*
 * Keeps one reward, a kind and an amount, and draws it in a dialog. The values are stored before
 * the dialog opens, because its activation draws whatever is stored. The video path alone credits
 * the player here.
 */
#include "ui/pages/pop_get.hpp"

#include "core/format.hpp"
#include "core/saturating.hpp"
#include "game.hpp"

namespace ui {

PopGet::PopGet(Game& g) : Page(g) {
  On("btn_close", &PopGet::Event_Close);
  operations.Add("SetReward", {ArgType::Text, ArgType::Int},
                 [this](const OperationArgs& a) { SetReward(a.Text(0), a.Int(1)); });
  OnBack(&PopGet::Event_Close);
}

void PopGet::SetReward(std::string reward_kind, int reward_amount) {
  kind = std::move(reward_kind);
  amount = reward_amount;
  // Without a control the values just wait for EventActive to draw them.
  if (m_object != nullptr) Show();
}

void PopGet::Present(std::string reward_kind, int reward_amount) {
  SetReward(std::move(reward_kind), reward_amount);
  // A dialog that fails to open is only logged, so the save below still runs.
  try {
    ui().OpenDialog("pop_get");
  } catch (const platform::UiError& e) {
    game.log.Print(std::string("reward not shown: ") + e.what());
  }
  game.bridge.Save();
}

void PopGet::VideoReward() {
  if (game.bridge.RandUniform() < 0.9) {
    // Credited before Present, since Present saves. A draw of 0.35 lands here; 0.95 pays the
    // crystals.
    core::AddSaturating(game.playerdata.m_gold, 500);
    Present("gold", 500);
  } else {
    core::AddSaturating(game.playerdata.m_crystal, 2);
    Present("crystal", 2);
  }
}

void PopGet::Show() {
  if (platform::Control* icon = Find("reward_icon")) icon->SetSymbol("icon_" + kind);
  if (platform::Control* num = Find("reward_num")) num->SetText("x" + core::NumberText(amount));
}

platform::Result PopGet::EventActive(const platform::Caller&) {
  Show();
  return 1;
}

int PopGet::Event_Close(const platform::ControlEvent&) {
  game.musiclist.CloseSound();
  CloseSelf();
  return 1;
}

}  // namespace ui
