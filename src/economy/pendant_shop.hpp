#pragma once
// pendant_shop: the six car powers, each bought once with gold or crystals and owned
// for good; one at a time is equipped and rides on the player's car in every race.

#include <array>

#include "ui/page.hpp"

namespace data {
struct PowerRow;
}

namespace economy {

class PendantShop : public ui::Page {
 public:
  static constexpr int kPendants = 6;

  explicit PendantShop(Game& g);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;

  // Each pendant button reports its number.
  int Event_Pendant(const platform::ControlEvent& e);
  int Event_Buy(const platform::ControlEvent& e);
  int Event_Equip(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);

  // The shown pendant, and the equipped one with its mark.
  void SetPendant();
  void SetPendantEquip();

  int m_id = 1;

 private:
  const data::PowerRow* Row(int id) const;
  int& Owned(int id);
  void EnableButton(const char* name, bool enable);

  std::array<platform::Control*, kPendants> buttons_{};
};

}  // namespace economy
