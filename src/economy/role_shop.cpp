// The racer shop's opening, closing and handlers.
#include "economy/role_shop.hpp"

#include <string>

#include "career/career_pages.hpp"
#include "economy/price.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "state/analytics.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

// Binds the page's buttons to handlers that work on m_roleid, the racer on show. Activation resets
// the preview state, takes m_roleid from game.ROLE_SHOP_ID and fills the page; picking a racer
// changes m_roleid and fills it again. Levels live in playerdata.m_roles, where 0 means not owned,
// so a purchase writes the new level there before it refreshes the page. SelectForRacing copies
// the shown racer to the race manager, the player data and ROLE_SHOP_ID, on the way back or into
// the trial.
constexpr int kInterChance = 4;  // of RandomInt(0, 10)

}  // namespace

RoleShop::RoleShop(Game& g) : Page(g) {
  On("btn_back", &RoleShop::Event_Back);
  On("btn_role_1", &RoleShop::Event_Role<1>);
  On("btn_role_2", &RoleShop::Event_Role<2>);
  On("btn_role_3", &RoleShop::Event_Role<3>);
  On("btn_role_4", &RoleShop::Event_Role<4>);
  On("btn_role_5", &RoleShop::Event_Role<5>);
  On("btn_shop_rs", &RoleShop::Event_Shop);
  On("btn_show_shape", &RoleShop::Event_Shape);
  On("btn_role_buy", &RoleShop::Event_Buy);
  On("btn_next", &RoleShop::Event_Next);
  On("btn_role_gift", &RoleShop::Event_RoleGift);
  operations.Add("SetNext", {ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { SetNext(a.Int(0) != 0); });
  operations.Add("SetRoleInfo", {}, [this](const ui::OperationArgs&) { SetRoleInfo(); });
  operations.Add("Event_Next", {},
                 [this](const ui::OperationArgs&) { Event_Next(platform::FromCode{}); });
}

platform::Result RoleShop::EventInit(platform::ControlId) {
  gift_ = Find("btn_role_gift");
  return 1;
}

platform::Result RoleShop::EventActive(const platform::Caller&) {
  m_changeanim = 0;
  m_animid = 0;
  m_next = false;
  effects_.Bind(Find("role_star_gif"), Find("role_level_gif"), Find("role_lvup"));
  game.pages.shell.topbar.ShowBG(false);
  m_roleid = game.ROLE_SHOP_ID;
  m_mode_type = false;
  m_model = {};
  m_effecttime = 0;
  // With -1 here PlayVoice finds no earlier line to stop, so a handle left from the last visit
  // does not reach StopSound.
  m_role_sonund_channel = -1;
  SetRoleInfo();
  platform::Control* list = Find("btn_list_role");
  for (int k = 1; k <= kRoles; ++k)
    if (auto* b = Control<ui::Listbutton>("btn_role_" + std::to_string(k))) b->SetListBox(list);
  game.bridge.GetUIBackdrop().MoveCamera();
  effects_.Reset();
  // A reference into the player data, so the 1 written below is what gets saved. The hand shows on
  // the visit that finds 0; ShowHand hides it on later visits and after a purchase.
  int& hand = game.playerdata.RacerShopTutorial();
  if (hand == 0) {
    if (platform::Control* c = Find("role_tutorial_hand_1")) c->Show(true);
    hand = 1;
    game.bridge.Save();
  } else {
    ShowHand();
  }
  PlayVoice();
  game.bridge.EventNotice(analytics::kUiClickRole);
  if (game.playerdata.m_vipexp == 0) {
    game.bridge.SystemRequest(platform::system_request_type::SE_SHOW_BANNER);
    if (game.CtrlByChannel(state::ChannelSwitch::ctrl_zvad) &&
        game.RandomInt(0, 10) <= kInterChance)
      game.bridge.SystemRequest(platform::system_request_type::SE_SHOW_INTER);
  }
  m_isopen = true;
  return 1;
}

platform::Result RoleShop::EventDeactive(const platform::Caller&) {
  // Tested before SetNext(false) below clears m_next: leaving with the Next overlay up skips the
  // camera move.
  if (!m_next) game.bridge.GetUIBackdrop().MoveCamera();
  m_isopen = false;
  game.bridge.SystemRequest(platform::system_request_type::SE_HIDE_BANNER);
  SetNext(false);
  return 1;
}

platform::Result RoleShop::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Back(platform::FromCode{});
  return 1;
}

void RoleShop::ShowHand() {
  if (game.playerdata.RacerShopTutorial() != 0)
    if (platform::Control* c = Find("role_tutorial_hand_1")) c->Show(false);
}

// Clears a transformed model still waiting in m_model; otherwise Update would put the previous
// racer's form over the new one.
int RoleShop::PickRole(int role) {
  m_roleid = role;
  m_mode_type = false;
  m_model = {};
  m_effecttime = 0;
  SetRoleInfo();
  PlayVoice();
  return 1;
}

int RoleShop::Event_Shape(const platform::ControlEvent&) {
  m_mode_type = !m_mode_type;
  SetShowMode();
  return 1;
}

void RoleShop::SelectForRacing() {
  game.race_manager.SetPlayerChoice(game.race_manager.PlayerCarId(), m_roleid);
  game.playerdata.m_roleid = m_roleid;
  game.ROLE_SHOP_ID = m_roleid;
}

// Pays for one step and raises the shown racer by it. Level 0 becomes 1 and is noted as a
// purchase; racer 3 at level 4 becomes 5 and is noted as an upgrade, "3_5". Saving comes last, so
// the payment and the new level are stored together.
int RoleShop::Event_Buy(const platform::ControlEvent&) {
  const data::RoleRow* row = Row();
  if (row == nullptr) return 0;
  const int level = Level();
  // The buy button stands for a step below the top level that has a price.
  const auto price = row->StepPrice(level);
  if (!price) return 0;
  if (!Pay(game.pages.shop.shop, *price)) {
    // A refused payment keeps the shown racer here, so the next activation opens on it again.
    game.ROLE_SHOP_ID = m_roleid;
    return 0;
  }
  const int now = level + 1;
  game.playerdata.m_roles[static_cast<std::size_t>(m_roleid - 1)] = now;
  // The level is stored first because SetRoleInfo reads it back through Level(). Passing true
  // leaves the preview alone, so a transformed racer does not go through its effect again.
  SetRoleInfo(true);
  game.race_manager.SetPlayerChoice(game.race_manager.PlayerCarId(), m_roleid);
  if (now > 1) {
    effects_.Play();
    game.bridge.EventNoticeEx(analytics::kRoleUpgrade,
                              std::to_string(m_roleid) + "_" + std::to_string(now));
  } else {
    const race::RaceManager& manager = game.race_manager;
    game.bridge.EventNoticeEx(
        analytics::kRoleBuy,
        analytics::AtLevel(m_roleid, manager.m_main_level, manager.m_secondary_level));
  }
  ShowHand();
  game.bridge.Save();
  return 1;
}

int RoleShop::Event_RoleGift(const platform::ControlEvent&) {
  if (const data::RoleRow* row = Row(); row != nullptr && !row->gift_pack.empty())
    game.pages.shop.shop.ShopGiftInfo(std::string_view(row->gift_pack));
  game.musiclist.BtnSound();
  return 1;
}

int RoleShop::Event_Shop(const platform::ControlEvent&) {
  OpenWindow("shop");
  // After the shop's own opening, so that this page wins over the top bar's page before.
  game.pages.shop.shop.SetBackPage(std::string("role"));
  CloseSelf();
  return 1;
}

int RoleShop::Event_Back(const platform::ControlEvent&) {
  // A racer that was looked at but is not owned does not replace the one chosen for racing.
  if (Level() != 0) SelectForRacing();
  game.pages.shell.topbar.ShowPage("main_page");
  game.bridge.Save();
  return 1;
}

// Takes the shown racer into the trial without asking for its level. If the story page does not
// open, its page is not set, but the shop still closes.
int RoleShop::Event_Next(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  SelectForRacing();
  game.race_manager.ChooseLevel(kTrialMain, kTrialSecondary);
  if (OpenWindow("story") != nullptr) game.pages.career.story.SetShowPage(1);
  CloseSelf();
  return 1;
}

void RoleShop::SetNext(bool shown) {
  m_next = shown;
  if (shown)
    game.pages.shell.nextpage.Show(*this, false);
  else
    game.pages.shell.nextpage.Hide();
}

}  // namespace economy
