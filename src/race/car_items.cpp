// The car behaviour's items, AI item use, speed changes, coins, drift marks,
// trophies and the task and achievement callbacks.
#include <cmath>

#include "core/format.hpp"
#include "game.hpp"
#include "race/car.hpp"

namespace race {

namespace {

constexpr int kShield = 4;
constexpr double kComboSeconds = 3;

// Daily task advanced by a task code of the car component; 0 for none.
int TaskFor(int code) {
  switch (code) {
    case 0:
      return 8;
    case 1:
      return 9;
    case 2:
      return 7;
    case 4:
      return 4;
    case 6:
      return 10;
    default:
      return 0;
  }
}

}  // namespace

void Car::AddItem(int item_id, int count) {
  if (item_id < 1 || item_id > static_cast<int>(itemstr.size())) return;
  m_item[std::string(itemstr[static_cast<std::size_t>(item_id - 1)])] += count;
  if (item_id <= 3) m_battle->SetItemNum(item_id);
}

void Car::RandonItem(int item_id) {
  if (m_isplayer)
    m_battle->RandonItem(item_id);
  else
    AddItem(item_id);
}

// Fires one item and reports whether it went off. The player's car draws on game_.Prop first, or
// on no stock at all when extra is true; otherwise the car's own m_item is used, and an offline AI
// car with nothing held may still get one from FreeItem.
bool Car::UseItem(int item_id, bool extra) {
  if (item_id < 1 || item_id > static_cast<int>(itemstr.size())) return false;
  platform::CarComponent* c = Component();
  if (c == nullptr) return false;
  if (m_isplayer && (extra || game_.Prop.Count(item_id) > 0)) {
    if (!c->FireItem(item_id)) return false;
    // Stock is taken only after FireItem succeeds, so a refused shot costs nothing.
    if (!extra) --game_.Prop.Count(item_id);
    const double now = std::floor(game_.clock.Now());
    if (const data::LevelRow* row = LevelRow()) {
      if (row->star_item_1 != 0 && item_id == row->star_item_id_1) Trophy(1);
      if (row->star_item_2 != 0 && item_id == row->star_item_id_2) Trophy(2);
      // The gap is measured in whole seconds from the last use recorded here, whichever item that
      // was: uses at 10.1 and 13.9 count as 3 apart and still score.
      if (row->star_item_n != 0 && item_id == row->star_item_n_id && m_useitemtime != 0 &&
          now - m_useitemtime <= kComboSeconds)
        Trophy(3);
    }
    m_useitemtime = now;
    return true;
  }
  auto held = m_item.find(itemstr[static_cast<std::size_t>(item_id - 1)]);
  if (held != m_item.end() && held->second > 0) {
    if (!c->FireItem(item_id)) return false;
    --held->second;
    return true;
  }
  if (!m_isplayer && !game_.race_manager.m_netrace) return FreeItem();
  return false;
}

bool Car::FreeItem() {
  const data::AiProfile* profile = game_.tables.exl_ai_info.Profile(m_aiid);
  if (profile == nullptr) return false;
  const auto ratio = static_cast<int>(std::lround(m_airatio * 10));
  // An m_airatio of 0.7 becomes 7, so draws of 1 to 7 go on and 8 to 10 give up.
  if (ratio < game_.RandomInt(1, 10)) return false;
  const int p = game_.RandomInt(1, 10);
  int sum = 0;
  for (std::size_t i = 0; i < profile->size(); ++i) {
    // The profile's entries are weights in tenths, picked by running sum. With 3, 2, 5 and a draw
    // of 4, the sums 3 and 5 select the second entry, item 2. Weights that add up to less than the
    // draw select nothing.
    sum += (*profile)[i];
    if (sum < p) continue;
    const int item_id = static_cast<int>(i) + 1;
    // A refusal ends the attempt; no other item is drawn in its place.
    if (item_id <= 2 && !AttackSelf()) return false;
    platform::CarComponent* c = Component();
    return c != nullptr && c->FireItem(item_id);
  }
  return false;
}

void Car::AiItemCD(double dt) {
  if (m_isplayer) return;
  m_itemCD += dt;
  // The threshold is drawn afresh on each call, so once m_itemCD reaches m_aicd a call has about
  // one chance in three of acting, and from m_aicd + 1 it is certain to.
  const double threshold = game_.RandomInt(0, 2) == 0 ? m_aicd : m_aicd + 1;
  if (m_itemCD < threshold) return;
  m_itemCD = 0;
  AiUseItem();
}

void Car::AiUseItem() {
  UseItem(game_.RandomInt(1, static_cast<int>(itemstr.size())));
}

bool Car::AttackSelf() const {
  if (m_aiAttackSelf == 1) return true;
  // A lower place is further ahead, so without the flag an AI car attacks only while it is behind
  // the player.
  return m_battle->HudPlayerPlace() < game_.race_manager.PlaceOf(m_object);
}

void Car::SetSpeedChange(double seconds) {
  // New seconds extend the limit while m_speedchangetime keeps running: 3 more seconds, added 1
  // second into a 3 second boost, leave 5 to go.
  m_recovertime += seconds;
  m_speedchange = true;
  if (const data::LevelRow* row = LevelRow();
      row != nullptr && row->star_nos_n != 0 && m_recovertime >= row->star_nos_n)
    Trophy(4, m_recovertime);
  if (m_isplayer) game_.log.Print("Add acc speed time ", core::NumberChars(m_recovertime).View());
}

void Car::SpeedRecover(double dt) {
  if (!m_speedchange) return;
  m_speedchangetime += dt;
  if (m_isplayer) m_battle->SetNosTime(core::TimeSecMsecStr(m_speedchangetime) + "s", true);
  if (m_speedchangetime < m_recovertime) return;
  if (m_isplayer) m_battle->SetNosTime("0.0s", false);
  m_speedchange = false;
  m_speedchangetime = 0;
  m_recovertime = 0;
  if (platform::CarComponent* c = Component()) c->SetSpeedUpRatio(1);
  game_.entity_system.SendEntityMessage(1008, "1.3", m_object, 0, 0);
}

void Car::AutoSafe() {
  // An AI car under attack must never spend the player's shield.
  if (!m_isplayer) return;
  // The extra item goes first, so the stock in game_.Prop is kept for later.
  if (m_battle->ExtraItem() == kShield) {
    m_battle->UseExtraItem();
    m_battle->SetItemNum();
    return;
  }
  if (game_.Prop.Count(kShield) <= 0) return;
  if (UseItem(kShield)) m_battle->ShowAutoSafe();
  if (game_.Prop.Count(kShield) == 0) {
    game_.Prop.Unload();
    m_battle->SetItemBtnIcon();
  }
  m_battle->SetItemNum();
}

void Car::Achieve(int coins) {
  m_gold += coins;
  if (!m_isplayer) return;
  if (platform::Control* label = game_.ui.FindControl("gold_num_b"))
    label->SetText(std::to_string(m_gold));
}

void Car::Trophy(int id, double amount) {
  if (!m_isplayer || id < 1 || id > static_cast<int>(m_trophy.size())) return;
  m_trophy[static_cast<std::size_t>(id - 1)] += amount;
}

void Car::Imprint(double dt) {
  const platform::CarComponent* c = Component();
  if (c != nullptr && c->IsDrifting()) {
    m_imprinttime += dt;
    return;
  }
  // Past this point a drift has just ended. Its length is judged once and then cleared, so several
  // short drifts don't add up to star_drift.
  if (m_imprinttime == 0) return;
  if (const data::LevelRow* row = LevelRow();
      m_isplayer && row != nullptr && m_imprinttime >= row->star_drift)
    Trophy(10, m_imprinttime);
  m_imprinttime = 0;
}

void Car::Task(int code) {
  if (!m_isplayer) return;
  const int task = TaskFor(code);
  if (task == 0) return;
  const data::RewardRow* row = game_.tables.exl_task_data.Row(task);
  state::TaskEntry& entry = game_.Task.Entry(task);
  // Progress stops at the row's count, and the save is skipped when nothing moved.
  if (row == nullptr || entry.stage >= row->count) return;
  ++entry.stage;
  game_.bridge.Save();
}

void Car::Achive(int item_id) {
  if (!m_isplayer || item_id < 1 || item_id > 6) return;
  game_.Achievement.CountItemUse(item_id);
  game_.bridge.Save();
}

}  // namespace race
