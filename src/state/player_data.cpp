/*
 * Holds the player's lasting state and moves it to and from the save table. Save writes its own
 * fields, takes the chosen racer and car from race_manager, then lets each object in the game's
 * save order add its keys. Load reads the own keys first and then hands the same reader to the
 * game for the rest. The lists must be sized before a load, because loading fills existing entries
 * and adds none.
 */
#include "state/player_data.hpp"

#include <algorithm>
#include <array>

#include "data/game_data.hpp"
#include "game.hpp"
#include "state/save_reader.hpp"
#include "state/stray_gift_mark.hpp"

namespace state {

using platform::Key;
using platform::SaveTable;

namespace {

// Counted from 1, so this is index 4 of m_gift_data, which SizeLists makes at least seven long.
constexpr int kRacersPack = 5;

template <typename List>
void SaveList(SaveTable& table, std::string_view name, const List& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    table.SetNumber(Key(name, static_cast<long long>(i + 1)), list[i]);
}

// The list's present size decides how many keys are read; keys numbered beyond it are ignored.
void LoadList(const SaveReader& in, std::string_view name, std::vector<int>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    in.Read(Key(name, static_cast<long long>(i + 1)), list[i]);
}

void LoadIndexList(const SaveReader& in, std::string_view name, std::vector<int>& list, int min,
                   int max, int fallback) {
  for (std::size_t i = 0; i < list.size(); ++i)
    in.ReadIndex(Key(name, static_cast<long long>(i + 1)), list[i], min, max, fallback);
}

}  // namespace

// Sizing here means index 0 and the tutorial accessors are valid before SizeLists is called again.
PlayerData::PlayerData(Game& game) : game_(game) {
  SizeLists(12);
}

// Built once, on the first call. SizeLists, Save and LoadOwnKeys share this list, so the map and
// the save use the same keys.
const std::vector<std::string>& PlayerData::GiftCodeKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int i = 1; i <= data::kGiftCodeCount; ++i)
      k.push_back(Key("gift_", i));
    return k;
  }();
  return keys;
}

void PlayerData::SizeLists(int gift_count) {
  m_roles.assign(data::kRoleCount, 0);
  m_roles[0] = 1;
  m_cars.assign(data::kCarCount, 0);
  m_cars[0] = 1;
  m_cars_skins.assign(data::kCarCount, 0);
  m_tutorial_level.assign(6, 0);
  m_levellocks_normal.assign(data::kMapCount, 1);
  m_levellocks_cup.assign(data::kCupCount, 1);
  m_cuplevel.assign(data::kCupCount, 1);
  m_level_gift_data.assign(data::kMapCount, 0);
  // A gift_count of 3 gives seven entries and 12 gives twelve; the minimum also stops a negative
  // count from turning into a huge size.
  m_gift_data.assign(static_cast<std::size_t>(std::max(gift_count, 7)), 0);
  m_giftcodetime.clear();
  for (const auto& key : GiftCodeKeys())
    m_giftcodetime[key] = 0;
}

// Lists grow but do not shrink; cars already held keep their values and added ones start unowned.
void PlayerData::CarsInit() {
  if (m_cars.size() < data::kCarCount) m_cars.resize(data::kCarCount, 0);
  if (m_cars_skins.size() < data::kCarCount) m_cars_skins.resize(data::kCarCount, 0);
  game_.log.Print("cars " + std::to_string(data::kCarCount));
}

void PlayerData::RolesInit() {
  if (m_roles.size() < data::kRoleCount) m_roles.resize(data::kRoleCount, 0);
  game_.log.Print("roles " + std::to_string(data::kRoleCount));
}

// The loop does not stop at the first match, so the last price reached sets the level: prices 10,
// 50, 100 with 60 points give level 2. If the level was already 4, the max restores it and the
// result is 0, so a level is never lost and the gain is never negative.
int PlayerData::ProcessVip() {
  const data::VipRow& row = game_.VipRow();
  const int before = m_vip;
  for (std::size_t i = 0; i < row.vip_price.size(); ++i)
    if (row.vip_price[i] <= m_vipexp) m_vip = static_cast<int>(i + 1);
  m_vip = std::max(m_vip, before);
  return m_vip - before;
}

int PlayerData::VipExp(int product_id) {
  m_vipexp += game_.VipRow().Exp(product_id);
  return ProcessVip();
}

// Resets the times but keeps the keys, which Save looks up with at() and would throw without.
void PlayerData::GiftCodeTime() {
  for (auto& [key, time] : m_giftcodetime)
    time = 0;
}

std::pair<int, int> PlayerData::GetCarsAndRolesPercent() const {
  const auto owned = [](const std::vector<int>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](int v) { return v != 0; }));
  };
  // Multiplying by 100 before the integer division keeps the fraction: 5 of 14 cars gives 500 / 14
  // = 35, where 5 / 14 would give 0.
  return {100 * owned(m_cars) / data::kCarCount, 100 * owned(m_roles) / data::kRoleCount};
}

void PlayerData::Deblocking() {
  std::fill(m_cars.begin(), m_cars.end(), 1);
  std::fill(m_roles.begin(), m_roles.end(), 1);
  std::fill(m_tutorial_level.begin(), m_tutorial_level.end(), 1);
  m_gold = 0;
  m_crystal = 0;
}

void PlayerData::MarkGiftBought(int number) {
  // Number 0 wraps to a huge index here, but the number >= 1 test below rejects it before any
  // access.
  const auto at = static_cast<std::size_t>(number - 1);
  if (number >= 1 && at < m_gift_data.size()) m_gift_data[at] = 1;
}

bool PlayerData::AllRacersOwned() const {
  // Without the empty test, a list with no racers would count as all owned, as find would return
  // end at once.
  return !m_roles.empty() && std::find(m_roles.begin(), m_roles.end(), 0) == m_roles.end();
}

void PlayerData::MarkRacersPackOnceAllOwned() {
  if (AllRacersOwned()) MarkGiftBought(kRacersPack);
}

void PlayerData::Save(SaveTable& table) const {
  table.SetNumber("crystal", m_crystal);
  table.SetNumber("gold", m_gold);
  table.SetNumber("opentime", m_opentime);
  table.SetNumber("opennum", m_opennum);
  table.SetNumber("beforetime", m_beforetime);
  table.SetNumber("vip", m_vip);
  table.SetNumber("vipexp", m_vipexp);
  table.SetNumber("title_level", m_title_level);
  table.SetNumber("title_id", m_title_id);
  table.SetNumber("netrace_count", m_netrace_count);
  table.SetNumber("festrace_count", m_festrace_count);
  table.SetNumber("vedioad", m_vedioad);
  for (const auto& key : GiftCodeKeys())
    table.SetNumber(key, m_giftcodetime.at(key));
  SaveList(table, "tutorial", m_tutorial_level);
  // Car and skin are written in pairs by one index, so m_cars_skins must be at least as long as
  // m_cars.
  for (std::size_t i = 0; i < m_cars.size(); ++i) {
    const auto n = static_cast<long long>(i + 1);
    table.SetNumber(Key("car", n), m_cars[i]);
    table.SetNumber(Key("m_cars_skins", n), m_cars_skins[i]);
  }
  SaveList(table, "lock_normal", m_levellocks_normal);
  SaveList(table, "lock_cup", m_levellocks_cup);
  SaveList(table, "role", m_roles);
  SaveList(table, "gift", m_gift_data);
  SaveList(table, "cup_level", m_cuplevel);
  SaveList(table, "level_gift", m_level_gift_data);
  // The race manager holds the current choice; m_roleid changes on a load and may lag behind it.
  table.SetNumber("roleid", game_.race_manager.PlayerRoleId());
  table.SetNumber("gravity", m_gravityctrl);
  table.SetNumber("firstlose", m_firstlose);
  table.SetNumber("luckstage", m_luckstage);
  table.SetNumber("carid", game_.race_manager.PlayerCarId());
  table.SetNumber("evaluate", m_evaluate);
  for (const SavedState* object : game_.SaveOrder())
    object->Save(table);
}

void PlayerData::Load(const SaveTable& table) {
  const SaveReader in(table, game_.log);
  m_havesave = 1;
  // Own keys come first because the day change compares m_beforetime and sets the race tickets,
  // which a later read of these keys would overwrite.
  LoadOwnKeys(in);
  game_.LoadAfterPlayerData(in);
}

// Some reads depend on earlier ones: vipexp comes before vip, whose fallback is computed from it,
// and title_level before title_id, whose upper limit it sets.
void PlayerData::LoadOwnKeys(const SaveReader& in) {
  in.Read("evaluate", m_evaluate);
  in.Read("crystal", m_crystal);
  in.Read("gold", m_gold);
  LoadList(in, "tutorial", m_tutorial_level);
  LoadIndexList(in, "role", m_roles, 0, 10, 0);
  if (m_roles[0] == 0) m_roles[0] = 1;  // the first racer is always owned
  for (std::size_t i = 0; i < m_cars.size(); ++i) {
    const auto n = static_cast<long long>(i + 1);
    const std::string car = Key("car", n);
    const std::string skin = Key("m_cars_skins", n);
    // A pair with either key missing is skipped whole, so a car's ownership and skin are not mixed
    // from two states.
    if (!in.Table().GetNumber(car) || !in.Table().GetNumber(skin)) continue;
    in.Read(car, m_cars[i]);
    in.ReadIndex(skin, m_cars_skins[i], 0, 5, 0);
  }
  LoadList(in, "lock_normal", m_levellocks_normal);
  LoadList(in, "lock_cup", m_levellocks_cup);
  // A save without the racer or the car keeps the one chosen before.
  int role_id = game_.race_manager.PlayerRoleId();
  if (in.Table().GetNumber("roleid")) {
    in.ReadIndex("roleid", m_roleid, 1, data::kRoleCount, 1);
    role_id = m_roleid;
  }
  in.Read("opentime", m_opentime);
  in.Read("beforetime", m_beforetime);
  in.Read("gravity", m_gravityctrl);
  in.Read("vipexp", m_vipexp);
  // A level out of its range falls back to the one the points give, so that the next
  // purchase pays no gift of a level already held.
  in.ReadIndex("vip", m_vip, 0, 5, game_.VipRow().VipLevel(m_vipexp));
  in.Read("firstlose", m_firstlose);
  in.ReadIndex("luckstage", m_luckstage, 1, 6, 1);
  int car_id = game_.race_manager.PlayerCarId();
  in.ReadIndex("carid", car_id, 1, data::kCarCount, 1);
  // Car and racer are set together, once both are known, so the race manager gets one complete
  // choice.
  game_.race_manager.SetPlayerChoice(car_id, role_id);
  const data::TitleTable& titles = game_.tables.racer_title_data;
  in.ReadIndex("title_level", m_title_level, 0, static_cast<int>(titles.levels.size()), 0);
  // The limit is the number of titles at the level just read, so an id kept from another level
  // cannot exceed it.
  in.ReadIndex("title_id", m_title_id, 0, titles.TitleCount(m_title_level), 0);
  in.Read("netrace_count", m_netrace_count);
  in.Read("festrace_count", m_festrace_count);
  LoadList(in, "gift", m_gift_data);
  ClearStrayGiftMark(game_);
  LoadIndexList(in, "cup_level", m_cuplevel, 1, 3, 1);
  for (const auto& key : GiftCodeKeys())
    in.Read(key, m_giftcodetime[key]);
  LoadList(in, "level_gift", m_level_gift_data);
  in.Read("vedioad", m_vedioad);
}

}  // namespace state
