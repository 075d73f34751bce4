#pragma once
// role_shop: the racer shop. The player picks one of the five racers, sees its
// transform and bonus values by level, buys it and raises it to level 10, previews
// its transformed form on the showcase, and opens its gift pack. Under the developer
// switch the Next overlay leads from here into the racer trial race.

#include <string_view>

#include "economy/level_up_effects.hpp"
#include "platform/bridge.hpp"
#include "ui/page.hpp"
#include "ui/pages/nextpage.hpp"

namespace data {
struct RoleRow;
}

namespace economy {

class RoleShop : public ui::Page, public ui::NextStep {
 public:
  static constexpr int kRoles = 5;
  // The transformed model shows this long after its effect starts.
  static constexpr double kEffectDelay = 0.6;
  // The idle animation switches after this long.
  static constexpr double kIdleSwitch = 5;
  // The racer trial's level.
  static constexpr int kTrialMain = 200;
  static constexpr int kTrialSecondary = 8;

  explicit RoleShop(Game& g);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void Update(double dt) override;
  platform::Result EventKeyUp(int key) override;

  template <int K>
  int Event_Role(const platform::ControlEvent&) {
    return PickRole(K);
  }
  int Event_Shape(const platform::ControlEvent& e);
  int Event_Buy(const platform::ControlEvent& e);
  int Event_RoleGift(const platform::ControlEvent& e);
  int Event_Shop(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);
  // The racer trial; from code it is the Next overlay's back key, which starts it too.
  int Event_Next(const platform::ControlEvent& e) override;

  // Shows the racer m_roleid; keep_model leaves the preview as it is.
  void SetRoleInfo(bool keep_model = false);
  void SetNext(bool shown);

  int m_roleid = 1;
  bool m_mode_type = false;
  // The transformed model waiting for its effect, with its height and the time left.
  std::string_view m_model;
  double m_model_hight = 0;
  double m_effecttime = 0;
  double m_changeanim = 0;
  int m_animid = 0;
  platform::SoundHandle m_role_sonund_channel = -1;
  bool m_next = false;
  bool m_isopen = false;

 private:
  const data::RoleRow* Row() const;
  int Level() const;
  int PickRole(int role);
  void SetShowMode();
  void ShowPropertyRows(const data::RoleRow& row, int level);
  void PlayVoice();
  void ShowHand();
  // The shown racer becomes the one the player races with.
  void SelectForRacing();

  platform::Control* gift_ = nullptr;
  LevelUpEffects effects_;
};

}  // namespace economy
