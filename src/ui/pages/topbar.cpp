/*
 * Hosts one content page at a time under a bar of counters. Activation looks up the controls, then
 * shows the requested page or the hub; every page change passes through Host, which closes the old
 * page before opening the new one. The shop buttons use the same path and then pick a section of
 * the shop. A caller that wants another first page sets m_openpagename before opening the bar.
 */
#include "ui/pages/topbar.hpp"

#include "core/format.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "ui/controls/button.hpp"
#include "ui/pages/shown_again.hpp"

namespace ui {

namespace {

// In counter id order, id 1 first: SetCounterText finds a control by id - 1.
constexpr std::array<const char*, 4> kCounters = {"st_star", "st_life", "st_gold", "st_cry"};
constexpr const char* kHub = "main_page";
constexpr const char* kShop = "shop";

}  // namespace

Topbar::Topbar(Game& g) : Page(g) {
  On("btn_shop", &Topbar::Event_Shop);
  On("btn_cry_shop", &Topbar::Event_Shop_Cry);
  On("btn_gold_shop", &Topbar::Event_Shop_Gold);
  On("btn_life", &Topbar::Event_Shop_Tired);
  operations.Add("ShowPage", {ArgType::Text},
                 [this](const OperationArgs& a) { ShowPage(a.Text(0)); });
  operations.Add("SetFontNum", {ArgType::Int, ArgType::Number},
                 [this](const OperationArgs& a) { SetFontNum(a.Int(0), a.Number(1)); });
  operations.Add("ShowBG", {ArgType::Int},
                 [this](const OperationArgs& a) { ShowBG(a.Int(0) != 0); });
  operations.Add("Tired", {}, [this](const OperationArgs&) { Tired(); });
}

platform::Result Topbar::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  // The controls are looked up and zeroed on the first activation; later ones keep them.
  if (m_numfonts[0] == nullptr) {
    for (std::size_t i = 0; i < kCounters.size(); ++i) {
      m_numfonts[i] = Find(kCounters[i]);
      SetCounterText(static_cast<int>(i + 1), "0");
    }
  }
  EnableShopButton(true);
  m_maxtired = game.MaxEnergy(game.playerdata.m_vip);
  m_tired = Find("st_life");
  m_countdown = Find("life_countdown");
  // The name is consumed before the page opens: a page that reopens the top bar names its own.
  const std::string first = m_openpagename.value_or(kHub);
  m_openpagename.reset();
  ShowPage(first);
  // The hosted page may have closed the top bar (the hub starting the first race).
  if (!IsOpen()) return 1;
  // Set only now, so on the first activation the refresh inside Host wrote nothing and the
  // counters are filled below.
  m_isopen = true;
  RefreshCounters();
  Tired();
  return 1;
}

platform::Result Topbar::EventDeactive(const platform::Caller&) {
  if (m_cur_page != nullptr) {
    platform::Control* page = m_cur_page;
    // Cleared before the close, so code that runs during it finds no hosted page.
    m_cur_page = nullptr;
    ui().Close(*page);
  }
  return 1;
}

void Topbar::ShowPage(std::string_view name) {
  platform::Control* page = nullptr;
  try {
    page = &ui().GetPage(name);
  } catch (const platform::UiError& e) {
    // The page stays null, and Host then closes the current page and opens none.
    game.log.Print("topbar: no page " + std::string(name) + ": " + e.what());
  }
  Host(page);
}

void Topbar::ShowPage(platform::Control* page) {
  Host(page);
}

void Topbar::Host(platform::Control* page) {
  if (m_cur_page != nullptr) {
    m_before_page = m_cur_page;
    m_cur_page = nullptr;
    ui().Close(*m_before_page);
  }
  if (page == nullptr) return;
  RefreshCounters();
  // Recorded before the window opens, so the page's own activation already sees itself as the
  // hosted one.
  m_cur_page = page;
  ui().OpenWindow(page->Name());
  if (auto* again = dynamic_cast<ShownAgain*>(page->GetBehaviour())) again->OnShownAgain();
}

int Topbar::SetFontNum(int id, double value) {
  if (m_isopen) SetCounterText(id, core::NumberChars(value).View());
  return 1;
}

void Topbar::SetCounterText(int id, std::string_view text) {
  // Ids start at 1: id 3 writes index 2, "st_gold", while 0 and 5 are ignored.
  if (id < 1 || id > static_cast<int>(m_numfonts.size())) return;
  if (platform::Control* counter = m_numfonts[static_cast<std::size_t>(id - 1)])
    counter->SetText(text);
}

// Energy is left out because Tired writes it together with its maximum.
void Topbar::RefreshCounters() {
  SetFontNum(kStars, game.GameLevel.GetStars());
  SetFontNum(kGold, game.playerdata.m_gold);
  SetFontNum(kCrystal, game.playerdata.m_crystal);
}

void Topbar::ShowBG(bool show) {
  if (m_object != nullptr) m_object->SetSymbol(show ? "bg" : "");
  if (!ui().InEditor()) game.bridge.GetUIBackdrop().Show(!show);
}

void Topbar::EnableShopButton(bool enable) {
  if (auto* button = Control<Button>("btn_shop")) button->EnableButton(enable);
}

void Topbar::Open() {
  ui().OpenWindow("topbar");
}

void Topbar::Close() {
  if (m_object != nullptr) ui().Close(*m_object);
}

bool Topbar::IsOpen() const {
  return ui().IsOpen("topbar");
}

int Topbar::Event_Shop(const platform::ControlEvent&) {
  // An open shop is not hosted again, which would close and reopen it.
  if (game.pages.shop.shop.m_isopen) return 0;
  ShowPage(kShop);
  game.musiclist.BtnSound();
  return 1;
}

int Topbar::Event_Shop_Cry(const platform::ControlEvent& e) {
  // The result is ignored on purpose: with the shop already open this does nothing, and the call
  // below still switches its section.
  Event_Shop(e);
  game.pages.shop.shop.OpenShop(1);
  return 1;
}

int Topbar::Event_Shop_Gold(const platform::ControlEvent& e) {
  Event_Shop(e);
  game.pages.shop.shop.OpenShop(2);
  return 1;
}

int Topbar::Event_Shop_Tired(const platform::ControlEvent& e) {
  Event_Shop(e);
  game.pages.shop.shop.OpenShop(4);
  return 1;
}

}  // namespace ui
