/*
 * Shows what follows a race result, a gift dialog or a pack offer, and leaves the race for the
 * page the player picks. The buttons and the back key go through LeaveTo and EndLevel, except
 * rating, which stays here. EndLevel leaves the target's name in the top bar before it calls
 * Leave, and open_ makes that happen once per activation.
 */
#include "race/pages/end_menu.hpp"

#include <numeric>
#include <vector>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "race/leave_race.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/pages/rating_reward.hpp"
#include "ui/pages/shell_pages.hpp"

namespace race {

namespace {
constexpr int kAllPacksMode = 2;
constexpr int kAllPacksStars = 2;  // at least this many stars offer from every pack
}  // namespace

EndMenu::EndMenu(Game& g) : Page(g) {
  On("btn_next_level", &EndMenu::Event_NextLevel);
  On("btn_mainmenu", &EndMenu::Event_MainPage);
  On("btn_carshop", &EndMenu::Event_CarShop);
  On("btn_role_shop", &EndMenu::Event_RoleShop);
  On("btn_rate_end", &EndMenu::Event_Rate);
  OnBack(&EndMenu::Event_MainPage, BackAnswer::Taken);
}

platform::Result EndMenu::EventActive(const platform::Caller&) {
  open_ = true;
  m_topbar = &game.pages.shell.topbar;
  m_object->PlayAnimation("l_end_ru", false);
  m_object->SetAnimationTime(0);
  const Winlose& result = game.pages.race.winlose;
  if (result.m_newbie)
    OpenDialog("free_gift");
  else
    OfferPack();
  // Leaves at once for the main page, so the rating offer is not set up.
  if (result.m_titleteach) {
    Event_MainPage(platform::FromCode{});
    return 1;
  }
  ui::ShowRatingOffer(game, Find("btn_rate_end"), Find("rate_cry_tip1"));
  return 1;
}

void EndMenu::OfferPack() {
  const Winlose& result = game.pages.race.winlose;
  state::GiftList* list = result.OfferingGifts();
  if (list == nullptr) return;
  state::GiftIndexes offer = state::GetZVGiftsList(list);
  // Gift indexes count from 1: with four packs the list becomes 1, 2, 3, 4 and replaces the normal
  // offer.
  if (result.m_starlevel >= kAllPacksStars && list->Mode() == kAllPacksMode) {
    std::vector<int> every(game.playerdata.m_gift_data.size());
    std::iota(every.begin(), every.end(), 1);
    offer = {every, nullptr};
  }
  if (!offer.indexes.empty()) game.pages.shop.shop.ShopGiftInfo(offer);
}

bool EndMenu::EndLevel(std::string_view page) {
  // A button and the back key in one frame leave once.
  if (!open_) return false;
  open_ = false;
  if (m_topbar == nullptr) m_topbar = &game.pages.shell.topbar;
  // An empty name stands for the main page.
  m_topbar->m_openpagename = std::string(page.empty() ? "main_page" : page);
  game.race_manager.Leave({.page = "level_end_menu"});
  return true;
}

int EndMenu::LeaveTo(std::string_view page) {
  // A second press in the same frame gets 0 and no sound.
  if (!EndLevel(page)) return 0;
  game.musiclist.BtnSound();
  return 1;
}

int EndMenu::Event_NextLevel(const platform::ControlEvent&) {
  const int main = game.race_manager.m_main_level;
  std::string_view page = "map_lv";
  // The limits are tested from the highest down, since a level above one limit also passes those
  // below it. Levels under all of them return to map_lv.
  if (main >= data::kOnlineMain)
    page = "map_net";
  else if (main >= data::kDailyMain)
    page = "daily_battle";
  else if (main >= data::kFirstCupMain)
    page = "map_lv_top";
  // While game.deblocking is set, the level's own page is ignored and the main page opens.
  return LeaveTo(game.deblocking ? "" : page);
}

int EndMenu::Event_MainPage(const platform::ControlEvent&) {
  return LeaveTo("");
}

int EndMenu::Event_CarShop(const platform::ControlEvent&) {
  return LeaveTo("car_shop");
}

int EndMenu::Event_RoleShop(const platform::ControlEvent&) {
  return LeaveTo("role");
}

int EndMenu::Event_Rate(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  ui::RateGame(game);
  return 1;
}

}  // namespace race
