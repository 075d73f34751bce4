/*
 * Runs the garage page: leafing through the cars, buying one, and leaving for the paint, pendant,
 * main or map pages. EventActive takes the shown car from game.CAR_SHOP_ID into m_carid, and the
 * panel, showcase and purchase code then work from that id. SetCarInfo fills the panel and
 * ChangeUI afterwards trims it for a car not owned, so the two run in that order after a change of
 * car or owner. Two tutorial hands, one on the page and one on the Next overlay, act as locks that
 * the event handlers test first.
 */
#include "economy/car_shop.hpp"

#include <string>

#include "economy/price.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "state/analytics.hpp"
#include "ui/control_constants.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace rq = platform::system_request_type;

namespace {

constexpr int kTipNoCar = 1;
constexpr const char* kPageAnimations[] = {"carshop_youxia", "carshop_zuo", "carshop_left"};

void Tint(platform::Control* c, const platform::Tint& tint) {
  if (c != nullptr) c->SetTint(tint);
}

// UpgradeCost reads as gold when gold is not 0, else as crystals: {0, 50} costs 50 crystals, while
// {200, 50} costs 200 gold and its crystal entry is ignored.
data::UpgradeCost CarPrice(const data::CarRow& row) {
  return {row.gold, row.cry};
}

}  // namespace

CarShop::CarShop(Game& g) : Page(g) {
  using ui::ArgType;
  using ui::OperationArgs;
  On("btn_back", &CarShop::Event_Back);
  On("btn_pendant_car", &CarShop::Event_Pendant);
  On("btn_car_right", &CarShop::Event_Right);
  On("btn_car_left", &CarShop::Event_Left);
  On("btn_car_buy", &CarShop::Event_BuyCar);
  // Both buy buttons share one handler, because the car's row decides the currency, not the
  // button.
  On("btn_car_buy_special", &CarShop::Event_BuyCar);
  On("btn_car_skin", &CarShop::Event_Skin);
  On("btn_next", &CarShop::Event_Next);
  On("btn_car_hp", &CarShop::Event_Hp);
  On("btn_car_maxspeed", &CarShop::Event_Speed);
  On("btn_car_acc", &CarShop::Event_Acc);
  On("btn_car_ctrl", &CarShop::Event_Ctrl);
  On("btn_car_gift", &CarShop::Event_CarGift);
  operations.Add("SetNext", {ArgType::Int},
                 [this](const OperationArgs& a) { SetNext(a.Int(0) != 0); });
  operations.Add("SetCarInfo", {}, [this](const OperationArgs&) { SetCarInfo(); });
  operations.Add("ChangeUI", {}, [this](const OperationArgs&) { ChangeUI(); });
  // Run by name, the step counts as coming from code, so Event_Next takes its Back branch instead
  // of opening a map.
  operations.Add("Event_Next", {},
                 [this](const OperationArgs&) { Event_Next(platform::FromCode{}); });
  // The hub's background refresh.
  operations.Add("EventActive", {},
                 [this](const OperationArgs&) { EventActive(platform::FromCode{}); });
}

platform::Result CarShop::EventInit(platform::ControlId) {
  m_btn_cargift = Find("btn_car_gift");
  return 1;
}

platform::Result CarShop::EventActive(const platform::Caller& caller) {
  // False only for a call from code with p0 0. Such a refresh still sets up the car and panel but
  // skips the camera move, the Next overlay, the voice, the notice and the ads.
  const bool show = !caller.from_code() || caller.code().p0 != 0;
  // The hub's refresh may come before the page was ever loaded.
  if (m_object == nullptr) GetPage("car_shop");
  for (const char* anim : kPageAnimations) {
    if (m_object == nullptr) break;
    m_object->PlayAnimation(anim, false);
    m_object->SetAnimationTime(0);
  }
  game.pages.shell.topbar.ShowBG(false);

  m_carid = game.CAR_SHOP_ID;
  hand_ = Find("car_tutorial_hand_5");
  // The level and bar resets come before SetCarInfo, whose SetStats then writes the real levels
  // and the bar targets. The bars start at 0 and ease up to those targets in Update.
  levels.fill(1);
  ResetBars();
  SetCarInfo();
  SetPendant();
  ChangeUI();
  ResetLevelUpEffects();

  if (show) {
    if (!ui().InEditor()) game.bridge.GetUIBackdrop().MoveCamera();
    SetNext(m_next);
    PlayVoice();
    game.bridge.EventNotice(analytics::kUiClickCar);
    RequestAds();
  }
  SetupTutorial();
  m_isopen = true;
  return 1;
}

// A player with any VIP points gets neither the banner nor the full request below it. The roll is
// made only when the channel switch is on, and 0, 1 or 2 lets the request through.
void CarShop::RequestAds() {
  if (game.playerdata.m_vipexp != 0) return;
  game.bridge.SystemRequest(rq::SE_SHOW_BANNER);
  if (game.CtrlByChannel(state::ChannelSwitch::ctrl_zvad) && game.RandomInt(0, 10) <= 2)
    game.bridge.SystemRequest(rq::SE_SHOW_INTER);
}

void CarShop::PlayVoice() {
  const data::RoleRow* role = game.race_manager.GetRoleData(game.race_manager.PlayerRoleId());
  if (role == nullptr) return;
  const std::string line = "car_shop_" + std::to_string(game.RandomInt(1, 2));
  game.musiclist.PlayVoice(role->m_audio, line);
}

// The tutorial starts while its flag is 0 and the player holds at least kTutorialGold, 150. With
// 149 gold the flag becomes 1 at once, so later riches do not bring the tutorial back. When it
// does start, the flag stays 0 until Event_Next completes, so leaving early repeats it on the next
// opening.
void CarShop::SetupTutorial() {
  Tint(m_object, platform::kTintNormal);
  int& done = game.playerdata.CarShopTutorial();
  if (done == 0 && game.playerdata.m_gold >= kTutorialGold) {
    if (hand_ != nullptr) hand_->Show(true);
    Tint(m_object, platform::kTintGrey);
    Tint(Find("btn_car_hp"), platform::kTintNormal);
    Tint(GetPage("next"), platform::kTintGrey);
    return;
  }
  done = 1;
  EnableTopbar();
}

void CarShop::EnableTopbar() {
  platform::Control* bar = GetPage("topbar");
  if (bar == nullptr) return;
  bar->SetTint(platform::kTintNormal);
  bar->EnableInput(true);
}

// Prefers the hand the Next overlay has already collected and searches the "next" page only when
// that list is empty. The result may be null, which Visible treats as hidden.
platform::Control* CarShop::OverlayHand() const {
  const auto& hands = game.pages.shell.nextpage.m_tutorial_hands;
  if (!hands.empty()) return hands.front();
  platform::Control* next = GetPage("next");
  return next != nullptr ? next->Find("next_tutorial_hand_1") : nullptr;
}

bool CarShop::Visible(const platform::Control* c) const {
  return c != nullptr && c->IsVisible();
}

bool CarShop::TutorialLock() const {
  return Visible(hand_) || Visible(OverlayHand());
}

const data::CarRow* CarShop::Row() const {
  const auto cars = game.race_manager.GetCarData(game.race_manager.PlayerRoleId());
  if (!cars || cars->cars == nullptr) return nullptr;
  return data::CarTable::Find(*cars->cars, m_carid);
}

// Car ids count from 1 and m_cars from 0, so car 3 is entry 2. An id outside the list counts as
// not owned.
bool CarShop::Owned(int car_id) const {
  const auto& cars = game.playerdata.m_cars;
  return car_id >= 1 && car_id <= static_cast<int>(cars.size()) &&
         cars[static_cast<std::size_t>(car_id - 1)] != 0;
}

void CarShop::SetCarInfo() {
  const data::CarRow* row = Row();
  if (row == nullptr) {
    game.log.Print("car_shop: no row for car " + std::to_string(m_carid));
    return;
  }
  if (platform::Control* c = Find("car_id_num"))
    c->SetText(std::to_string(m_carid) + "/" + std::to_string(game.tables.exl_car_data_info.size));
  if (platform::Control* c = Find("car_name")) c->SetSymbol("car_name_" + std::to_string(m_carid));
  const data::UpgradeCost price = CarPrice(*row);
  if (platform::Control* c = Find("car_gold")) c->SetText(std::to_string(price.Amount()));
  if (platform::Control* c = Find("car_price_icon")) c->SetSymbol(PriceIcon(price));
  ShowCar(*row);
  SetStats(*row);
  // The gift pack is offered only until the car is owned, so this has to be worked out again after
  // a purchase.
  if (m_btn_cargift != nullptr) m_btn_cargift->Show(!row->gift_pack.empty() && !Owned(m_carid));
}

void CarShop::ShowCar(const data::CarRow& row) {
  if (ui().InEditor()) return;
  platform::Showcase& showcase = game.bridge.GetUIBackdrop();
  const data::RoleRow* role = game.race_manager.GetRoleData(game.race_manager.PlayerRoleId());
  showcase.SetMode(row.effect, row.show_height, 0);
  if (role != nullptr) showcase.GetMode().ActiveObject(role->zc_car_id);
  showcase.SetMode(row.effect, row.show_height, 0);
  const auto& skins = game.playerdata.m_cars_skins;
  const auto i = static_cast<std::size_t>(m_carid - 1);
  // Stored colours count from 1. A car beyond the end of the skin list gets 0, which the next
  // check turns into the row's default colour.
  int colour = i < skins.size() ? skins[i] : 0;
  // A stored colour outside the five shows the car's own.
  if (colour < 1 || colour > data::kPaintCount) colour = row.default_color;
  // The default colour is range-checked too, as it indexes the row's colour array: colour 1 reads
  // entry 0. If it is also out of range, no paint is set.
  if (colour >= 1 && colour <= data::kPaintCount)
    showcase.SetPainting(0, row.color[static_cast<std::size_t>(colour - 1)]);
}

// Only hides the upgrade buttons and never shows them. SetStats, reached through SetCarInfo, shows
// them again by price, so calling this before SetCarInfo would leave upgrades visible on a car not
// owned.
void CarShop::ChangeUI() {
  const bool owned = Owned(m_carid);
  if (platform::Control* c = Find("buy_ui")) c->Show(!owned);
  if (platform::Control* c = Find("btn_car_skin")) c->Show(owned);
  if (owned) return;
  for (const char* name : {"btn_car_hp", "btn_car_maxspeed", "btn_car_acc", "btn_car_ctrl"})
    if (platform::Control* c = Find(name)) c->Show(false);
}

// With no matching pendant equipped, the icon becomes the lock picture and the name and
// description are hidden, so no text of an earlier pendant remains.
void CarShop::SetPendant() {
  const data::PowerRow* power = game.tables.exl_power_info.FindById(game.Prop.m_extra_equips);
  platform::Control* icon = Find("pendant_icon");
  platform::Control* name = Find("pendant_name");
  platform::Control* info = Find("pendant_info");
  if (icon != nullptr) icon->SetSymbol(power != nullptr ? power->pic_big : "qianghua_lock");
  if (name != nullptr) {
    if (power != nullptr) name->SetSymbol(power->name);
    name->Show(power != nullptr);
  }
  if (info != nullptr) {
    if (power != nullptr) info->SetSymbol(power->info);
    info->Show(power != nullptr);
  }
}

// The choice is kept in m_next so that the next real opening can apply it again. Show receives
// this page as the NextStep.
void CarShop::SetNext(bool shown) {
  m_next = shown;
  if (shown)
    game.pages.shell.nextpage.Show(*this, false);
  else
    game.pages.shell.nextpage.Hide();
}

void CarShop::Browse(int car_id) {
  if (car_id != m_carid) {
    m_carid = car_id;
    SetCarInfo();
    ChangeUI();
  }
  game.musiclist.BtnSound();
}

int CarShop::Event_Right(const platform::ControlEvent&) {
  if (TutorialLock()) return 0;
  const int size = game.tables.exl_car_data_info.size;
  // Leafing wraps at both ends: with 14 cars, right from 14 shows 1 and left from 1 shows 14.
  Browse(m_carid + 1 > size ? 1 : m_carid + 1);
  return 1;
}

int CarShop::Event_Left(const platform::ControlEvent&) {
  if (TutorialLock()) return 0;
  const int size = game.tables.exl_car_data_info.size;
  Browse(m_carid - 1 < 1 ? size : m_carid - 1);
  return 1;
}

bool CarShop::Pay(const data::UpgradeCost& price) {
  if (economy::Pay(game.pages.shop.shop, price)) return true;
  // EventActive reads the shown car from CAR_SHOP_ID, so storing it here makes the garage reopen
  // on the car the player could not pay for.
  game.CAR_SHOP_ID = m_carid;
  return false;
}

int CarShop::Event_BuyCar(const platform::ControlEvent&) {
  if (TutorialLock()) return 0;
  const data::CarRow* row = Row();
  // Ownership is tested before payment, so a repeated tap on a bought car charges nothing.
  if (row == nullptr || Owned(m_carid)) return 0;
  if (!Pay(CarPrice(*row))) return 0;
  // The car is marked owned before SetCarInfo and ChangeUI run, since both ask Owned to choose the
  // layout and the gift button.
  game.playerdata.m_cars[static_cast<std::size_t>(m_carid - 1)] = 1;
  game.race_manager.SetPlayerChoice(m_carid, game.race_manager.PlayerRoleId());
  const race::RaceManager& rm = game.race_manager;
  game.bridge.EventNoticeEx(analytics::kCarBuy,
                            analytics::AtLevel(m_carid, rm.m_main_level, rm.m_secondary_level));
  game.bridge.Save();
  SetCarInfo();
  ChangeUI();
  game.musiclist.BtnSound();
  return 1;
}

void CarShop::KeepShownCar() {
  game.race_manager.SetPlayerChoice(m_carid, game.race_manager.PlayerRoleId());
  game.CAR_SHOP_ID = m_carid;
}

int CarShop::Event_Skin(const platform::ControlEvent&) {
  if (TutorialLock()) return 0;
  game.pages.shell.topbar.ShowPage("car_paint");
  KeepShownCar();
  game.musiclist.BtnSound();
  return 1;
}

int CarShop::Event_Pendant(const platform::ControlEvent&) {
  if (TutorialLock()) return 0;
  game.pages.shell.topbar.ShowPage("pendant_shop");
  game.musiclist.BtnSound();
  return 1;
}

int CarShop::Event_Back(const platform::ControlEvent&) {
  if (TutorialLock()) return 0;
  // Only an owned car may become the race car. Leaving while a car not owned is shown drops back
  // to the current race car and leaves the stored choice alone.
  if (Owned(m_carid))
    KeepShownCar();
  else
    m_carid = game.race_manager.PlayerCarId();
  game.pages.shell.topbar.ShowPage("main_page");
  game.musiclist.CloseSound();
  game.bridge.Save();
  return 1;
}

int CarShop::Event_Next(const platform::ControlEvent& e) {
  // Tests the page's own hand and not TutorialLock: the overlay hand asks for exactly this step,
  // so the full lock would leave the tutorial with no way on.
  if (Visible(hand_)) return 0;
  if (e.from_code) return Event_Back(e);
  if (!Owned(m_carid)) {
    game.pages.shell.helppage.ShowTip(kTipNoCar, false);
    return 1;
  }
  if (platform::Control* hand = OverlayHand()) hand->Show(false);
  game.playerdata.CarShopTutorial() = 1;
  EnableTopbar();
  KeepShownCar();
  game.bridge.Save();
  game.pages.shell.topbar.ShowPage(m_net ? "map_net" : "map");
  game.musiclist.BtnSound();
  return 1;
}

platform::Result CarShop::EventKeyUp(int key) {
  // Goes through Event_Back, so the back key is held by the tutorial lock as well.
  if (key == ui::kBackKey) Event_Back(platform::FromCode{});
  return 1;
}

platform::Result CarShop::EventDeactive(const platform::Caller&) {
  // Hides the overlay directly instead of through SetNext(false), which would clear m_next and
  // lose the setting for the next opening.
  game.pages.shell.nextpage.Hide();
  if (!ui().InEditor()) game.bridge.GetUIBackdrop().MoveCamera();
  game.bridge.SystemRequest(rq::SE_HIDE_BANNER);
  m_isopen = false;
  return 1;
}

}  // namespace economy
