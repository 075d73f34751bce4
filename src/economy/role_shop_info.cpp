// What the racer shop shows of a racer: its names, level, price, property rows and the
// preview model on the showcase, with the preview's timers and voice lines.
#include <array>
#include <cmath>
#include <string>

#include "core/format.hpp"
#include "economy/price.hpp"
#include "economy/role_shop.hpp"
#include "game.hpp"

namespace economy {

namespace {

// Frame times that add up to the preview delay can fall short of it by rounding.
constexpr double kTimeSlack = 1e-9;

// The asset number of each racer's name pictures, by role id.
constexpr std::array<int, RoleShop::kRoles> kNameAssets = {1, 4, 2, 3, 5};

// Ties one per-level value of a racer to the controls that show it, so that ShowPropertyRows can
// treat the properties alike. The member pointer is applied to whichever row is on show.
struct PropertyRow {
  data::PerLevel<double> data::RoleRow::*values;
  const char* now;
  const char* next;
  const char* arrow;
  bool percent;
};

constexpr std::array<PropertyRow, 5> kPropertyRows = {{
    {&data::RoleRow::trans_time, "role_time_now", "role_time_next", "arrow_time", false},
    {&data::RoleRow::trans_cd_time, "role_cd_now", "role_cd_next", "arrow_cd", false},
    {&data::RoleRow::trans_atk, "role_atk_now", "role_atk_next", "arrow_atk", false},
    {&data::RoleRow::hp_add, "role_hp_now", "role_hp_next", "arrow_rolehp", false},
    {&data::RoleRow::gold_add, "role_gold_now", "role_gold_next", "arrow_gold", true},
}};

// A plain value goes through NumberText; a percent one is written with its sign, so a WholePercent
// of 15 reads "+15%".
std::string PropertyText(double value, bool percent) {
  if (!percent) return core::NumberText(value);
  return "+" + std::to_string(core::WholePercent(value)) + "%";
}

// Accepts a null control, which lets the callers pass the result of Find without testing it.
void Show(platform::Control* c, bool visible) {
  if (c != nullptr) c->Show(visible);
}

void Symbol(platform::Control* c, std::string_view symbol) {
  if (c != nullptr) c->SetSymbol(symbol);
}

}  // namespace

const data::RoleRow* RoleShop::Row() const {
  return game.race_manager.GetRoleData(m_roleid);
}

// Gives 0 both for a racer not owned and for an id outside the list. Id 3 reads roles[2]; the test
// for at least 1 comes before the index is used, since id 0 would wrap to a huge one.
int RoleShop::Level() const {
  const auto& roles = game.playerdata.m_roles;
  const auto i = static_cast<std::size_t>(m_roleid - 1);
  return m_roleid >= 1 && i < roles.size() ? roles[i] : 0;
}

// Returns before touching a control when the id has no data row or lies outside 1..kRoles, which
// also keeps the kNameAssets index in range. Racer 2 has asset 4, so its pictures are "role_name4"
// and "name_bs_4".
void RoleShop::SetRoleInfo(bool keep_model) {
  const data::RoleRow* row = Row();
  if (row == nullptr || m_roleid < 1 || m_roleid > kRoles) return;
  const std::string asset = std::to_string(kNameAssets[static_cast<std::size_t>(m_roleid - 1)]);
  Symbol(Find("role_name"), "role_name" + asset);
  Symbol(Find("shapeshift_name"), "name_bs_" + asset);
  Symbol(Find("st_role_info"), row->m_role_info);
  if (!keep_model) SetShowMode();

  const int level = Level();
  platform::Control* buy = Find("btn_role_buy");
  const char* label = level == 0 ? "goumai" : "shengji";
  if (buy != nullptr)
    for (const char* text : {"font_btn", "font_btn_bottom"})
      Symbol(buy->Find(text), label);
  platform::Control* levelnum = Find("role_levelnum");
  // Level 0 shows the number 1, matching the level 1 values in the property rows. At the top level
  // the old symbol stays, as the control is hidden below.
  if (level < data::kMaxRacerLevel)
    Symbol(levelnum, "role_num_" + std::to_string(level == 0 ? 1 : level));

  // A step the price lists hold no entry for is not for sale.
  const auto price = row->StepPrice(level);
  const bool top = level >= data::kMaxRacerLevel;
  const bool for_sale = !top && price.has_value();
  Show(buy, for_sale);
  Show(levelnum, !top);
  Show(Find("role_max"), top);
  platform::Control* icon = Find("img_price_role");
  platform::Control* amount = Find("role_price");
  Show(icon, for_sale);
  Show(amount, for_sale);
  // Hidden first, so that it appears just when a price exists and the balance covers it; a price
  // equal to the balance counts as covered.
  Show(Find("up_role"), false);
  if (for_sale) {
    const bool gold = price->InGold();
    Symbol(icon, PriceIcon(*price));
    if (amount != nullptr) amount->SetText(std::to_string(price->Amount()));
    const int balance = gold ? game.playerdata.m_gold : game.playerdata.m_crystal;
    Show(Find("up_role"), price->Amount() <= balance);
  }
  ShowPropertyRows(*row, level);
  // Starts the idle timer afresh, so the next animation switch comes a full kIdleSwitch later.
  m_changeanim = 0;
  Show(gift_, !row->gift_pack.empty() && for_sale && level == 0);
}

void RoleShop::ShowPropertyRows(const data::RoleRow& row, int level) {
  // The next-level column needs an owned racer below the top: level 3 shows the values of 3 and 4,
  // level 0 those of level 1 alone.
  const bool next = level >= 1 && level < data::kMaxRacerLevel;
  for (const PropertyRow& p : kPropertyRows) {
    const data::PerLevel<double>& values = row.*(p.values);
    // A racer not owned shows its level 1 values (the read clamps the level).
    if (platform::Control* now = Find(p.now))
      now->SetText(PropertyText(values.At(level), p.percent));
    platform::Control* after = Find(p.next);
    Show(after, next);
    Show(Find(p.arrow), next);
    if (next && after != nullptr) after->SetText(PropertyText(values.At(level + 1), p.percent));
  }
}

// The plain model is set at once. The transformed one takes two steps: the effect and sound start
// with the model hidden, and the model's name waits in m_model until Update shows it after
// kEffectDelay.
void RoleShop::SetShowMode() {
  const data::RoleRow* row = Row();
  if (row == nullptr) return;
  platform::Showcase& showcase = game.bridge.GetUIBackdrop();
  if (!m_mode_type) {
    showcase.SetMode(row->model, row->m_height, 1);
    showcase.HideModel(false);
    return;
  }
  showcase.ChangeEffect(row->m_height_effect);
  game.musiclist.PlaySoundKey("battle_t");
  showcase.HideModel(true);
  // m_model is a view, so the text it points to has to outlive the wait.
  m_model = row->model_b_zs;
  m_model_hight = row->m_height;
  m_effecttime = kEffectDelay;
}

void RoleShop::Update(double dt) {
  platform::Showcase& showcase = game.bridge.GetUIBackdrop();
  if (m_model.empty()) {
    m_changeanim += dt;
    if (m_changeanim >= kIdleSwitch) {
      m_animid = m_animid == 0 ? 1 : 0;
      showcase.SetModelAnim("anim_id", m_animid);
      m_changeanim = 0;
    }
    return;
  }
  if (m_effecttime <= 0) return;
  m_effecttime -= dt;
  // Frames that add up to the delay show the model, whatever their sum's rounding.
  if (m_effecttime > kTimeSlack) return;
  showcase.SetMode(m_model, m_model_hight, 1);
  showcase.HideModel(false);
  // Emptying the name ends the wait and lets the idle timer run again from the next frame.
  m_model = {};
}

void RoleShop::PlayVoice() {
  const data::RoleRow* row = Row();
  if (row == nullptr) return;
  // Stops the line before it, so picking racers quickly does not pile up voices.
  if (m_role_sonund_channel != -1) game.musiclist.StopSound(m_role_sonund_channel);
  const std::string line = "role_shop_" + std::to_string(game.RandomInt(1, 3));
  m_role_sonund_channel = game.musiclist.PlayVoice(row->m_audio, line);
}

}  // namespace economy
