/*
 * Runs the hub between races. Each activation takes input away, hides the tutorial hands, then
 * either starts the first race or restores input and works through tutorials, badges, the title
 * button and ads. Several button handlers first ask Refused(), which holds them back while the
 * car-shop tutorial points at the career button. The video reward spans three calls: EnableVedio
 * offers the button, Event_Vedio sets video_pending, and VedioEnd pays one item if that mark and
 * m_isopen are both set. Update makes one pop-up attempt a little over two seconds after a
 * showing.
 */
#include "ui/pages/main_page.hpp"

#include <string>

#include "career/career_pages.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "state/analytics.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/button.hpp"
#include "ui/pages/gift_offer.hpp"
#include "ui/pages/shell_pages.hpp"

namespace ui {

namespace {

namespace rq = platform::system_request_type;
namespace vis = platform::page_visibility;
using state::ChannelSwitch;

constexpr int kStarsForGiftDialogs = 7;
constexpr int kStarsForChallenge = 3;
// Every tenth showing that reaches the ad step asks for an interstitial twice instead of once.
constexpr int kInterEvery = 10;
constexpr int kTipCarShop = 0;
constexpr int kTipRoleShop = 3;
constexpr int kTipChallenge = 14;
constexpr int kTransformItem = state::ItemInventory::kTransform;
constexpr int kHubGiftList = 4;
constexpr const char* kVideoButton = "btn_vedio_mp";
constexpr const char* kHands[] = {"main_page_tutorial_hand_1", "main_page_tutorial_hand_2"};

// Whether the price of a step is charged and the player has it.
bool Affordable(const state::PlayerData& player, const std::optional<data::UpgradeCost>& price) {
  // A missing price and a price of 0 both count as not affordable, so neither can light an upgrade
  // badge. With 500 gold, a gold price of 500 passes and 501 does not.
  if (!price || price->Amount() == 0) return false;
  return price->Amount() <= (price->InGold() ? player.m_gold : player.m_crystal);
}

}  // namespace

MainPage::MainPage(Game& g) : Page(g) {
  On("btn_career", &MainPage::Event_Map);
  On("btn_network", &MainPage::Event_Network);
  On("btn_car_shop", &MainPage::Event_CarShop);
  On("btn_role", &MainPage::Event_RoleShop);
  On("btn_prop_shop", &MainPage::Event_Prop);
  On("btn_reward", &MainPage::Event_Reward);
  On("btn_luckshop", &MainPage::Event_LuckShop);
  On("btn_gift", &MainPage::Event_Gift);
  On("btn_playerinfo", &MainPage::Event_PlayerInfo);
  On("btn_sign", &MainPage::Event_Sign);
  On("btn_challenge", &MainPage::Event_Challenge);
  On("btn_playertitle", &MainPage::Event_Title);
  On("btn_back", &MainPage::Event_Back);
  On("btn_startgame", &MainPage::Event_GameStart);
  operations.Add("Event_GameStart", {},
                 [this](const OperationArgs&) { Event_GameStart(platform::FromCode{}); });
  On("btn_vedio_mp", &MainPage::Event_Vedio);
  operations.Add("EnableVedio", {}, [this](const OperationArgs&) { EnableVedio(); });
  operations.Add("VedioEnd", {}, [this](const OperationArgs&) { VedioEnd(); });
  operations.Add("VedioLoad", {}, [this](const OperationArgs&) { VedioLoad(); });
  operations.Add("IsVedio", {}, [this](const OperationArgs&) { IsVedio(); });
  operations.Add("SetHint", {}, [this](const OperationArgs&) { SetHint(); });
  operations.Add("SetTitleBtn", {}, [this](const OperationArgs&) { SetTitleBtn(); });
}

// The order matters: input goes off first and comes back through Brighten only after the
// first-race check, so the hub takes no input while that race is being started.
platform::Result MainPage::EventActive(const platform::Caller&) {
  Topbar& topbar = game.pages.shell.topbar;
  platform::Control* bar = GetPage("topbar");
  topbar.ShowBG(false);
  if (bar != nullptr) bar->EnableInput(false);
  if (m_object != nullptr) m_object->EnableInput(false);
  const int stars = game.GameLevel.GetStars();
  // Must be set before RunTutorials, which reads it: 7 stars turn it on, 6 leave it off.
  game.CTCC_EGAME_TEST = stars >= kStarsForGiftDialogs;
  game.playerdata.MarkRacersPackOnceAllOwned();
  // The garage's background refresh puts the race car on the showcase behind the hub.
  game.pages.shop.car_shop.EventActive(platform::FromCode{});
  // The hands are looked up and their looping animations started once, not at every showing. A
  // layout without a hand leaves a null entry, which later code checks for.
  if (!m_init) {
    for (std::size_t i = 0; i < m_tutorial_hands.size(); ++i) {
      m_tutorial_hands[i] = Find(kHands[i]);
      if (m_tutorial_hands[i] == nullptr) continue;
      // The ring and the hand each loop their own animation.
      for (const char* part : {"jiaoxue_yuanquan", "jiaoxue_shou"})
        if (platform::Control* c = m_tutorial_hands[i]->Find(part)) c->PlayAnimation(part, true);
    }
  }
  // Hidden at every showing, since RunTutorials shows a hand again only if its step is still due.
  // A first hand left visible would also keep Refused() true.
  for (platform::Control* hand : m_tutorial_hands)
    if (hand != nullptr) hand->Show(false);
  // A player who has not done the first race goes straight into it. This path returns before
  // m_init is set, so the next activation looks the hands up again and EnableVedio still leaves
  // the button alone.
  if (game.playerdata.FirstRaceTutorial() == 0) {
    Event_GameStart(platform::FromCode{});
    return 0;
  }
  Brighten(bar, true);
  Brighten(m_object, true);
  // Comes after the two Brighten calls, which would otherwise undo the greying and input locks
  // that a tutorial applies.
  if (!game.deblocking) RunTutorials();
  SetHint();
  SetTitleBtn();
  m_init = true;
  ShowAds();
  return 1;
}

// Takes at most one step per showing, in order of priority: the car-shop tutorial, the role-shop
// tutorial after a first loss, then the daily gift. The first two return early so that their tips
// and hands never overlap.
void MainPage::RunTutorials() {
  platform::Control* bar = GetPage("topbar");
  if (game.playerdata.CarShopTutorial() == 0) {
    game.pages.shell.helppage.ShowTip(kTipCarShop, true);
    if (m_tutorial_hands[0] != nullptr) m_tutorial_hands[0]->Show(true);
    Dim(bar);
    // Only the tint changes here. The hub keeps its input, and the handlers that ask Refused() do
    // the blocking while the hand is visible.
    Dim(m_object);
    if (bar != nullptr) bar->EnableInput(false);
    Brighten(Find("btn_career"), true);
    return;
  }
  // Event_RoleShop moves this from 1 to 2, so the tip returns at each showing until the player
  // opens the role shop.
  if (game.playerdata.m_firstlose == 1) {
    game.pages.shell.helppage.ShowTip(kTipRoleShop, true);
    if (m_tutorial_hands[1] != nullptr) m_tutorial_hands[1]->Show(true);
    Dim(bar);
    Dim(m_object);
    if (bar != nullptr) bar->EnableInput(false);
    if (m_object != nullptr) m_object->EnableInput(false);
    Brighten(Find("btn_role"), true);
    return;
  }
  auto& rm = game.race_manager;
  // An empty outcome means no race result is waiting, which must not be read as a loss.
  const bool lost = rm.m_winlose.has_value() && !*rm.m_winlose;
  const bool newday = game.playerdata.m_newday == 1;
  // Channel "10000000" also needs the star flag set in EventActive; other channels need only
  // OpenIapDialog.
  const bool gift_dialogs =
      (game.ChannelNum != "10000000" || game.CTCC_EGAME_TEST) && game.OpenIapDialog;
  // The new-day mark is used up only when the dialogs are allowed; otherwise it waits for a later
  // showing. A loss without a new day just forgets the outcome and opens nothing. The local copy
  // of newday is needed because the field is cleared before it is tested again.
  if ((lost || newday) && gift_dialogs) {
    game.playerdata.m_newday = 0;
    rm.ForgetOutcome();
    if (newday) Event_Sign(platform::FromCode{});
  }
}

void MainPage::ShowAds() {
  if (game.CtrlByChannel(ChannelSwitch::ctrl_zvad) && game.playerdata.m_vipexp == 0) {
    // Counts 1 to 9 make one request each. The tenth resets the counter and makes two.
    if (++m_interad >= kInterEvery) {
      m_interad = 0;
      game.bridge.SystemRequest(rq::SE_SHOW_INTER);
    }
    game.bridge.SystemRequest(rq::SE_SHOW_INTER);
  }
  auto* video = Control<Button>(kVideoButton);
  if (game.CtrlByChannel(ChannelSwitch::ctrl_ad)) {
    if (video != nullptr) video->EnableButton(true);
  } else {
    // Set only on this branch, so where ctrl_ad is on VedioEnd returns at once and the hub pays
    // nothing itself.
    m_isopen = true;
    if (video != nullptr) {
      video->EnableButton(game.VEDIOAD);
      if (platform::Control* c = Find(kVideoButton)) c->Show(game.VEDIOAD);
    }
  }
  game.bridge.SystemRequest(vis::kTitleOrHubShown);
  // Restarts the clock that Update uses for the pop-up.
  m_time = 0;
  OfferGiftPack(game, kHubGiftList);
}

platform::Result MainPage::EventDeactive(const platform::Caller&) {
  game.bridge.SystemRequest(vis::kHubHidden);
  // From here on VedioEnd is ignored until ShowAds marks the hub open again.
  m_isopen = false;
  return 1;
}

platform::Result MainPage::EventKeyUp(int key) {
  // Shares the button's handler, so the key is also refused during the car-shop tutorial.
  if (key == ui::kBackKey) return Event_Back(platform::FromCode{});
  return 1;
}

void MainPage::Update(double dt) {
  m_time += dt;
  // Fires on the first frame inside the window, for example at 2.02. Setting the clock to 4 then
  // keeps it from firing again until the next showing resets it.
  if (m_time > 2 && m_time < 3) {
    if (game.CtrlByChannel(ChannelSwitch::ctrl_ad)) PopUp();
    m_time = 4;
  }
}

// With evenly spread random numbers, half the calls do nothing. When both more games and a video
// are available, the picture and the video each get a quarter; when only one is available, it gets
// the whole half.
void MainPage::PopUp() {
  if (game.bridge.RandUniform() >= 0.5) return;
  const auto offer_video = [this] {
    game.VideoType = "freeCrystal";
    OpenDialog("pop_main");
  };
  if (game.bridge.GetMoreGameCount() > 0) {
    // Video availability is asked only if the draw favours the video, and the picture steps in
    // when there is none.
    if (game.bridge.RandUniform() < 0.5 || !game.bridge.SystemRequest(rq::SE_VIDEO_AVAILABLE))
      OpenDialog("pop_pic");
    else
      offer_video();
  } else if (game.bridge.SystemRequest(rq::SE_VIDEO_AVAILABLE)) {
    offer_video();
  }
}

void MainPage::SetHint() {
  const auto show = [this](std::initializer_list<const char*> names, bool on) {
    for (const char* name : names)
      if (platform::Control* c = Find(name)) c->Show(on);
  };
  show({"hint_1_mp", "surround_sign"}, game.playerdata.m_openreg);
  bool reward = false;
  const auto& tasks = game.tables.exl_task_data;
  for (int i = 0; i < tasks.task_size && i < state::DailyTasks::kSlots; ++i) {
    // The slots hold task ids, not row positions, so the row is looked up by id and may be absent.
    const int id = game.Task.m_taskids[static_cast<std::size_t>(i)];
    const data::RewardRow* row = tasks.Row(id);
    // Needs an exact match: with a count of 3, stage 3 lights the badge while 2 and 4 do not.
    if (row != nullptr && game.Task.Entry(id).stage == row->count) reward = true;
  }
  const auto& achievements = game.tables.exl_achive_data;
  // Skipped when a task has already lit the shared reward badge, and stops at the first match.
  // Achievement numbers start at 1 but rows at 0, so number 1 reads row 0.
  for (int n = 1;
       !reward && n <= achievements.achive_size && n <= static_cast<int>(achievements.rows.size());
       ++n) {
    const auto& entry = game.Achievement.Entry(n);
    reward =
        entry.num >= achievements.rows[static_cast<std::size_t>(n - 1)].count && entry.stage == 0;
  }
  show({"hint_2_mp", "surround_reward"}, reward);
  show({"hint_3_mp"}, CarUpgradeAffordable());
  show({"hint_4_mp"}, RacerUpgradeAffordable());
  show({"surround_luck"}, FreeDrawOpen());
}

// Whether the selected racer can be raised a level at the price its upgrade charges.
bool MainPage::RacerUpgradeAffordable() const {
  const int id = game.race_manager.PlayerRoleId();
  const data::RoleRow* row = game.tables.exl_role_data.FindById(id);
  const auto& levels = game.playerdata.m_roles;
  // Racer ids start at 1 and index m_roles at id - 1. This check keeps 0 and ids past the saved
  // list from reading outside it.
  if (row == nullptr || id < 1 || static_cast<std::size_t>(id) > levels.size()) return false;
  const int level = levels[static_cast<std::size_t>(id - 1)];
  if (level >= game.tables.role_data.max_level) return false;
  return Affordable(game.playerdata, row->StepPrice(level));
}

// Whether the lucky shop's next free draw is open at the player's stars.
bool MainPage::FreeDrawOpen() const {
  const int stage = game.playerdata.m_luckstage;
  const auto& lucky = game.tables.prizes.lucky_shop;
  // The stage must exist in the table and be reached by stars: stage 3 is closed while the stars
  // reach only stage 2.
  return stage <= data::LuckyShopTable::kStages &&
         stage <= lucky.StageForStars(game.GameLevel.GetStars());
}

// Whether one stat of the selected car can be raised at the price its upgrade charges.
bool MainPage::CarUpgradeAffordable() const {
  const auto& rm = game.race_manager;
  // The selected car is searched among the current racer's own cars; if either is not found, no
  // badge shows.
  const std::optional<race::CarData> data = rm.GetCarData(rm.PlayerRoleId());
  if (!data) return false;
  const data::CarRow* car = data::CarTable::Find(*data->cars, rm.PlayerCarId());
  if (car == nullptr) return false;
  const auto& levels = game.PlayerCarData.Car(rm.PlayerCarId());
  for (const data::CarStat stat :
       {data::CarStat::kHp, data::CarStat::kSpeed, data::CarStat::kAcc, data::CarStat::kCtrl}) {
    const int level = levels[static_cast<std::size_t>(stat)];
    // Both the car's own limit and the general one apply, so the lower decides. A stat at its
    // limit is skipped and the others are still tried.
    if (level >= car->MaxLevel(stat) || level >= state::CarLevels::kMaxLevel) continue;
    if (Affordable(game.playerdata, car->StepPrice(stat, level))) return true;
  }
  return false;
}

// The first hand doubles as the tutorial's state, so hiding it in Event_Map lifts the refusal.
// Without that hand in the layout, nothing is refused.
bool MainPage::Refused() const {
  return m_tutorial_hands[0] != nullptr && m_tutorial_hands[0]->IsVisible();
}

void MainPage::ShowCarShop(bool net, bool next) {
  economy::CarShop& car_shop = game.pages.shop.car_shop;
  car_shop.m_net = net;
  car_shop.SetNext(next);
}

void MainPage::ShowInTopbar(const char* page) {
  game.pages.shell.topbar.ShowPage(page);
}

void MainPage::Brighten(platform::Control* control, bool input) {
  if (control == nullptr) return;
  control->SetTint(platform::kTintNormal);
  // False leaves input as it was; it does not switch it off.
  if (input) control->EnableInput(true);
}

void MainPage::Dim(platform::Control* control) {
  if (control != nullptr) control->SetTint(platform::kTintGrey);
}

// Does not ask Refused(), because this is the button the car-shop tutorial points at.
int MainPage::Event_Map(const platform::ControlEvent&) {
  if (game.playerdata.FirstRaceTutorial() == 0) return Event_GameStart(platform::FromCode{});
  game.musiclist.BtnSound();
  ShowInTopbar("car_shop");
  ShowCarShop(false, true);
  if (m_tutorial_hands[0] != nullptr) m_tutorial_hands[0]->Show(false);
  return 1;
}

int MainPage::Event_Network(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  game.bridge.EventNotice(analytics::kNetClick);
  ShowInTopbar("car_shop");
  ShowCarShop(true, true);
  return 1;
}

int MainPage::Event_CarShop(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  ShowInTopbar("car_shop");
  ShowCarShop(false, false);
  return 1;
}

int MainPage::Event_RoleShop(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  if (game.playerdata.m_firstlose == 1) {
    // Ends the role-shop tutorial for good: the state is saved, and the top bar gets back the tint
    // and input that RunTutorials took.
    game.playerdata.m_firstlose = 2;
    Brighten(GetPage("topbar"), true);
    game.bridge.Save();
  }
  ShowInTopbar("role");
  return 1;
}

int MainPage::Event_Prop(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  ShowInTopbar("item_shop");
  return 1;
}

int MainPage::Event_Reward(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  ShowInTopbar("reward");
  return 1;
}

int MainPage::Event_LuckShop(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  ShowInTopbar("lucky_shop");
  return 1;
}

int MainPage::Event_Gift(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  OpenWindow("gift_page");
  return 1;
}

int MainPage::Event_PlayerInfo(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  OpenWindow("playerinfo");
  return 1;
}

int MainPage::Event_Sign(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.BtnSound();
  OpenWindow("daily_gift");
  return 1;
}

int MainPage::Event_Challenge(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  // Below 3 stars only a tip opens. With enough stars, deblocking decides between the role page
  // with its Next step and the daily battle.
  if (game.GameLevel.GetStars() < kStarsForChallenge) {
    game.pages.shell.helppage.ShowTip(kTipChallenge, false);
  } else if (game.deblocking) {
    ShowInTopbar("role");
    game.pages.shop.role_shop.SetNext(true);
  } else {
    ShowInTopbar("daily_battle");
  }
  return 1;
}

int MainPage::Event_Back(const platform::ControlEvent&) {
  if (Refused()) return 0;
  game.musiclist.CloseSound();
  // Saved first, so that the title's load keeps what waits for the next save.
  game.bridge.Save();
  game.pages.shell.topbar.Close();
  OpenWindow("mainbox");
  return 1;
}

int MainPage::Event_Vedio(const platform::ControlEvent&) {
  if (game.CtrlByChannel(ChannelSwitch::ctrl_ad)) {
    game.VideoType = "freeCrystal";
    OpenDialog("pop_main");
    return 1;
  }
  // This video pays through VedioEnd, never as a stale free-reward one.
  game.VideoType.reset();
  // Stays false until EnableVedio reports another video, so a showing in between keeps the button
  // hidden.
  game.VEDIOAD = false;
  if (auto* video = Control<Button>(kVideoButton)) video->EnableButton(false);
  game.bridge.SystemRequest(rq::SE_VEDIO);
  game.musiclist.BtnSound();
  ++game.playerdata.m_vedioad;
  video_pending = true;
  game.bridge.Save();
  return 1;
}

void MainPage::EnableVedio() {
  // The flag above is kept even on this early return, and ShowAds reads it later.
  game.VEDIOAD = true;
  // Before the hub was first shown there is no button yet: its activation shows it.
  if (!m_init) return;
  if (auto* video = Control<Button>(kVideoButton)) video->EnableButton(true);
  if (platform::Control* c = Find(kVideoButton)) c->Show(true);
}

void MainPage::VedioEnd() {
  if (!m_isopen) return;
  if (!video_pending) {
    game.log.Print("VedioEnd without a video from the hub's button: ignored");
    return;
  }
  // Cleared before paying, so a second VedioEnd for the same video gives no second item.
  video_pending = false;
  ++game.Prop.Count(kTransformItem);
  game.bridge.Save();
  game.pages.career.item_get_net.Open("item", 1, kTransformItem);
}

void MainPage::VedioLoad() {
  if (!game.CtrlByChannel(ChannelSwitch::ctrl_vedio)) return;
  // Disabled while the next video is prepared; EnableVedio turns it back on.
  if (auto* video = Control<Button>(kVideoButton)) video->EnableButton(false);
  game.bridge.SystemRequest(rq::SE_VEDIO_LOAD);
}

int MainPage::Event_GameStart(const platform::ControlEvent&) {
  if (ui().InEditor()) return 0;
  // The top bar hosts the hub, so the callback closes both. A refused start returns 0.
  const bool started = game.race_manager.StartRace([this] { game.pages.shell.topbar.Close(); });
  return started ? 1 : 0;
}

}  // namespace ui
