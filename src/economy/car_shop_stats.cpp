// The car shop's stat panel, its four upgrades, the bars, the level-up effects and
// the car's gift pack.

#include <cmath>
#include <string>

#include "core/format.hpp"
#include "economy/car_shop.hpp"
#include "economy/price.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "state/analytics.hpp"

namespace economy {

namespace {

using data::CarStat;

// One stat's controls, values and words, in the order of the player's car levels.
struct StatRow {
  CarStat stat;
  data::PerLevel<double> data::CarRow::*value;
  int full;  // index of the bar's full value in exl_car_data_info max_data
  const char* now;
  const char* next;
  const char* arrow;
  const char* button;
  const char* marker;
  const char* bar;
  const char* bar_animation;
  const char* word;
};

const StatRow kStatRows[CarShop::kStats] = {
    {CarStat::kHp, &data::CarRow::hp, 0, "hp_now", "hp_next", "arrow_hp", "btn_car_hp", "up_hp",
     "hp_bar", "cars_line_lv", "hp"},
    {CarStat::kSpeed, &data::CarRow::topSpeed_ui, 1, "maxspeed_now", "maxspeed_next", "arrow_speed",
     "btn_car_maxspeed", "up_speed", "speed_bar", "map_lv2", "speed"},
    {CarStat::kAcc, &data::CarRow::accelerate, 2, "acc_now", "acc_next", "arrow_acc", "btn_car_acc",
     "up_acc", "acc_bar", "map_lv3", "acc"},
    {CarStat::kCtrl, &data::CarRow::ctrl_ui, 3, "ctrl_now", "ctrl_next", "arrow_ctrl",
     "btn_car_ctrl", "up_ctrl", "ctrl_bar", "map_lv4", "ctrl"},
};

// How fast a bar closes the gap to its target, per second.
constexpr double kBarRate = 3;
// Closer than this (well under a pixel of a bar) the bar has arrived: easing alone would
// only approach the target and keep the bar moving by rounding errors for good.
constexpr double kBarArrived = 1e-4;

void Show(platform::Control* c, bool visible) {
  if (c != nullptr) c->Show(visible);
}

std::size_t Index(CarStat stat) {
  return static_cast<std::size_t>(stat);
}

}  // namespace

void CarShop::SetStats(const data::CarRow& row) {
  const long long gold = game.playerdata.m_gold;
  const long long crystal = game.playerdata.m_crystal;
  const auto& stored = game.PlayerCarData.Car(m_carid);
  const auto& full = game.tables.exl_car_data_info.max_data;
  for (const StatRow& s : kStatRows) {
    const std::size_t j = Index(s.stat);
    max_levels[j] = row.MaxLevel(s.stat);
    // A stored level above the row's maximum shows as the maximum.
    levels[j] = std::min(stored[j], max_levels[j]);
    const int level = levels[j];
    const data::PerLevel<double>& values = row.*s.value;
    if (platform::Control* c = Find(s.now)) c->SetText(core::NumberText(values.At(level)));
    const double scale = full[static_cast<std::size_t>(s.full)];
    m_barratioend[j] = scale > 0 ? values.At(level) / scale : 0;

    platform::Control* button = Find(s.button);
    platform::Control* next = Find(s.next);
    platform::Control* arrow = Find(s.arrow);
    const std::optional<data::UpgradeCost> price = row.StepPrice(s.stat, level);
    // At the maximum, or with no price for the step, the stat is not for sale.
    if (!price) {
      Show(next, false);
      Show(button, false);
      Show(arrow, false);
      continue;
    }
    if (next != nullptr) next->SetText(core::NumberText(values.At(level + 1)));
    Show(button, true);
    Show(next, true);
    Show(arrow, true);
    if (button == nullptr) continue;
    platform::Control* marker = button->Find(s.marker);
    Show(marker, false);
    const bool in_gold = price->InGold();
    if (platform::Control* icon = button->Child(0)) icon->SetSymbol(PriceIcon(*price));
    if (platform::Control* text = button->Child(1)) text->SetText(std::to_string(price->Amount()));
    Show(marker, price->Amount() <= (in_gold ? gold : crystal));
  }
}

void CarShop::ResetBars() {
  if (!bars_found_) {
    bars_found_ = true;
    for (const StatRow& s : kStatRows)
      m_bars[Index(s.stat)] = Find(s.bar);
  }
  // The bars fill anew on every visit.
  m_barrationow.fill(0);
  for (const StatRow& s : kStatRows) {
    platform::Control* bar = m_bars[Index(s.stat)];
    if (bar == nullptr) continue;
    bar->PlayAnimation(s.bar_animation, false);
    bar->SetAnimationTime(0);
    bar->PauseAnimation();
  }
}

void CarShop::Update(double dt) {
  for (std::size_t j = 0; j < m_bars.size(); ++j) {
    double& now = m_barrationow[j];
    const double end = m_barratioend[j];
    if (now == end) continue;
    const double speed = (end - now) * kBarRate;
    now += speed * dt;
    // Snap on arrival, or past the target in the direction of movement.
    if ((speed > 0 && now >= end) || (speed < 0 && now <= end) || std::abs(end - now) < kBarArrived)
      now = end;
    if (m_bars[j] != nullptr) m_bars[j]->SetAnimationTime(now);
  }
}

void CarShop::ResetLevelUpEffects() {
  effects.Bind(Find("car_star_gif"), Find("car_level_gif"), Find("car_lvup"));
  effects.Reset();
}

int CarShop::Upgrade(CarStat stat) {
  // The hp step is the tutorial's own; only the overlay hand's step stops it.
  const bool locked = stat == CarStat::kHp ? Visible(OverlayHand()) : TutorialLock();
  if (locked) return 0;
  const data::CarRow* row = Row();
  if (row == nullptr || !Owned(m_carid)) return 0;
  const std::size_t j = Index(stat);
  const std::optional<data::UpgradeCost> price = row->StepPrice(stat, levels[j]);
  if (!price) return 0;
  if (!Pay(*price)) return 0;

  effects.Play();
  int& stored = game.PlayerCarData.Car(m_carid)[j];
  stored = levels[j] + 1;
  SetCarInfo();
  ChangeUI();
  game.bridge.Save();
  game.bridge.EventNoticeEx(analytics::kCarUpgrade,
                            analytics::CarUpgrade(m_carid, kStatRows[j].word, stored));

  if (stat == CarStat::kHp && Visible(hand_)) {
    hand_->Show(false);
    if (platform::Control* hand = OverlayHand()) hand->Show(true);
    if (m_object != nullptr) m_object->SetTint(platform::kTintGrey);
    if (platform::Control* next = GetPage("next")) next->SetTint(platform::kTintNormal);
  }
  return 1;
}

int CarShop::Event_CarGift(const platform::ControlEvent&) {
  if (const data::CarRow* row = Row(); row != nullptr && !row->gift_pack.empty())
    game.pages.shop.shop.ShopGiftInfo(std::string_view(row->gift_pack));
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace economy
