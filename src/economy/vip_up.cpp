#include "economy/vip_up.hpp"

#include "economy/vip_items.hpp"
#include "game.hpp"

namespace economy {

VipUp::VipUp(Game& g) : Page(g) {
  On("btn_enter_vip_up", &VipUp::Event_Close);
  OnBack(&VipUp::Event_Close);
}

platform::Result VipUp::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  if (m_object != nullptr) {
    m_object->SetAnimationTime(0);
    m_object->PlayAnimation("vip_up_ru", false);
  }
  if (!found_) {
    found_ = true;
    for (int k = 1; k <= kVipItemCells; ++k)
      cells_.push_back(Find("vip_up_item_" + std::to_string(k)));
  }
  // After a jump over several levels only the new level's items show; all were granted.
  ShowVipItems(cells_, game.VipRow().Level(game.playerdata.m_vip));
  return 1;
}

int VipUp::Event_Close(const platform::ControlEvent&) {
  game.musiclist.CloseSound();
  CloseSelf();
  return 1;
}

}  // namespace economy
