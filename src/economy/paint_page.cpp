/*
 * Tries colours on the garage's car and sells the one chosen for gold. Opening the page copies the
 * garage's car and its stored colour into the page; a try changes only m_texid and the showcase,
 * while a purchase writes m_texid into the player's skins. Back compares the two colours to choose
 * between closing at once and opening the prompt, whose answers return here as Event_Paint or
 * Event_Close.
 */
#include "economy/paint_page.hpp"

#include <string>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

PaintPage::PaintPage(Game& g) : Page(g) {
  On("btn_tex1", &PaintPage::Event_Tex<1>);
  On("btn_tex2", &PaintPage::Event_Tex<2>);
  On("btn_tex3", &PaintPage::Event_Tex<3>);
  On("btn_tex4", &PaintPage::Event_Tex<4>);
  On("btn_tex5", &PaintPage::Event_Tex<5>);
  On("btn_paint", &PaintPage::Event_Paint);
  On("btn_back", &PaintPage::Event_Back);
  // The prompt over this page buys or leaves through these.
  operations.Add("Event_Paint", {},
                 [this](const ui::OperationArgs&) { Event_Paint(platform::FromCode{}); });
  operations.Add("Event_Close", {},
                 [this](const ui::OperationArgs&) { Event_Close(platform::FromCode{}); });
  OnBack(&PaintPage::Event_Back);
}

platform::Result PaintPage::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  game.pages.shell.topbar.ShowBG(false);
  m_roleid = game.race_manager.PlayerRoleId();
  m_carid = game.pages.shop.car_shop.m_carid;
  // Starting from the stored colour lets Event_Back close without a question until a different
  // colour is tried.
  m_texid = StoredColour();
  return 1;
}

int PaintPage::StoredColour() const {
  const auto& skins = game.playerdata.m_cars_skins;
  // Car 1 uses skins[0]. Car 0 would wrap to a huge unsigned index, which the m_carid test rejects
  // as well.
  const auto i = static_cast<std::size_t>(m_carid - 1);
  return m_carid >= 1 && i < skins.size() ? skins[i] : 0;
}

int PaintPage::TryColour(int colour) {
  m_texid = colour;
  const data::RoleRow* role = game.race_manager.GetRoleData(m_roleid);
  const auto cars = game.race_manager.GetCarData(m_roleid);
  const data::CarRow* car = cars ? data::CarTable::Find(*cars->cars, m_carid) : nullptr;
  // A colour the row has no texture for leaves the showcase as it is.
  if (role != nullptr && car != nullptr) {
    // Colours count from 1 and the array from 0, so colour 3 reads color[2].
    const std::string& texture = car->color[static_cast<std::size_t>(colour - 1)];
    if (!texture.empty()) game.bridge.GetUIBackdrop().SetPainting(role->zc_car_id, texture);
  }
  game.musiclist.BtnSound();
  return 1;
}

int PaintPage::Event_Paint(const platform::ControlEvent&) {
  auto& skins = game.playerdata.m_cars_skins;
  const auto i = static_cast<std::size_t>(m_carid - 1);
  // The slot is checked before any gold is spent, so a car without an entry in the list costs
  // nothing.
  if (m_carid < 1 || i >= skins.size()) return 0;
  if (!game.pages.shop.shop.SpendGold(kPaintPrice)) return 0;
  skins[i] = m_texid;
  game.bridge.Save();
  game.pages.shell.topbar.ShowPage("car_shop");
  game.musiclist.BtnSound();
  return 1;
}

int PaintPage::Event_Back(const platform::ControlEvent&) {
  if (StoredColour() == m_texid) return Event_Close(platform::FromCode{});
  OpenWindow("paint_prompt");
  game.musiclist.CloseSound();
  return 1;
}

int PaintPage::Event_Close(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("car_shop");
  game.musiclist.CloseSound();
  return 1;
}

}  // namespace economy
