#pragma once
// item_shop: buys race items one at a time and chooses which three of the first five
// kinds ride in the race's slots; the transform item has its own counter. It opens
// from the hub and from a paused race, and leads back to where it came from.

#include <array>

#include "ui/page.hpp"

namespace data {
struct ItemRow;
}

namespace economy {

class ItemShop : public ui::Page {
 public:
  static constexpr int kItems = 6;
  static constexpr int kTransform = 6;

  explicit ItemShop(Game& g);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;

  template <int K>
  int Event_Prop(const platform::ControlEvent&) {
    return ShowItem(K);
  }
  int Event_Buy(const platform::ControlEvent& e);
  int Event_Equip(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);

  // The shop refreshes these after a gift pack while the page is open.
  void SetItemInfo();
  void SetBtnNum();
  void SetEquipIcon();
  void SetEquipNum();

  int m_itemid = kTransform;
  bool m_isopen = false;

 private:
  int ShowItem(int item);
  void ShowHand();
  const data::ItemRow* Row() const;

  // "equipped_1" .. "equipped_4", found at the first activation.
  std::array<platform::Control*, 4> slots_{};
  bool found_ = false;
};

}  // namespace economy
