/*
 * Shows one reward as an icon and an amount in a dialog that the enter button and the back action
 * both close. EventActive looks up the two controls, and SetPage writes into them. Open joins
 * these steps.
 */
#include "career/online/item_get_net.hpp"

#include "core/format.hpp"
#include "game.hpp"

namespace career {

ItemGetNet::ItemGetNet(Game& g) : Page(g) {
  On("btn_enter_ign", &ItemGetNet::Event_Enter);
  operations.Add("SetPage", {ui::ArgType::Text, ui::ArgType::Int, ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { SetPage(a.Text(0), a.Int(1), a.Int(2)); });
  OnBack(&ItemGetNet::Event_Enter);
}

void ItemGetNet::Open(std::string_view kind, int amount, int item) {
  // Opening comes first: until EventActive has run, both control pointers are null and SetPage
  // would show nothing.
  ui().OpenDialog("item_get_net");
  SetPage(kind, amount, item);
}

void ItemGetNet::SetPage(std::string_view kind, int amount, int item) {
  static constexpr std::pair<std::string_view, data::DialKind> kKinds[] = {
      {"gold", data::DialKind::kGold},
      {"crystal", data::DialKind::kCrystal},
      {"item", data::DialKind::kItem},
      {"real", data::DialKind::kReal},
      {"money", data::DialKind::kMoney}};
  // Stays empty for a kind that is not in the table; the icon then gets an empty symbol, while the
  // amount is still written.
  std::string symbol;
  for (const auto& [name, dial_kind] : kKinds)
    if (name == kind) symbol = game.tables.net_slot_gift_info.icons.Of({dial_kind, item, amount});
  if (icon_ != nullptr) icon_->SetSymbol(symbol);
  if (num_ != nullptr) num_->SetText("x" + core::NumberText(amount));
}

platform::Result ItemGetNet::EventActive(const platform::Caller&) {
  icon_ = Find("item_icon_ign");
  num_ = Find("item_num_ign");
  if (m_object != nullptr) m_object->PlayAnimation("duan_donghua", false);
  return 1;
}

int ItemGetNet::Event_Enter(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  CloseSelf();
  return 1;
}

}  // namespace career
