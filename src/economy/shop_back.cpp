// The shop's back step: to the page before it in the top bar, or back into a running race.
#include "economy/shop.hpp"
#include "game.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

bool Shop::Hosted() const {
  const platform::Control* page = m_object;
  while (page != nullptr && page->Parent() != nullptr)
    page = page->Parent();
  return page != nullptr && game.pages.shell.topbar.m_cur_page == page;
}

int Shop::Event_Back(const platform::ControlEvent&) {
  // Closing the shop forgets its back page, so it is taken first.
  const BackPage back = m_backpage;
  // A shop page the racer shop opened itself is not the top bar's: it closes on its own.
  if (!Hosted()) CloseSelf();
  if (game.pages.race.battle.m_isopen)
    BackInRace(back);
  else
    ShowBackPage(back);
  game.pages.shell.topbar.EnableShopButton(true);
  game.musiclist.CloseSound();
  return 1;
}

void Shop::ShowBackPage(const BackPage& back) {
  ui::Topbar& topbar = game.pages.shell.topbar;
  if (const auto* name = std::get_if<std::string>(&back))
    topbar.ShowPage(*name);
  else if (const auto* page = std::get_if<platform::Control*>(&back))
    topbar.ShowPage(*page);
  else
    topbar.ShowPage("main_page");
}

void Shop::BackInRace(const BackPage& back) {
  race::Battle& battle = game.pages.race.battle;
  ui::Topbar& topbar = game.pages.shell.topbar;
  const bool none = std::holds_alternative<std::monostate>(back);
  const bool revive = game.pages.race.revive.m_isopen;
  if (!none && !revive) {
    topbar.ShowPage("item_shop");
    return;
  }
  topbar.Close();
  battle.SetItemBtnIcon();
  battle.SetItemNum();
  // Under the revive page the race stays paused, whether or not a back page was set.
  if (none && !revive) battle.ResumeRace();
}

}  // namespace economy
