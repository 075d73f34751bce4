#pragma once
// exl_role_data (the racers) and role_data (their number and highest level).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"
#include "data/per_level.hpp"
#include "data/upgrade_cost.hpp"

namespace data {

class CarTable;

inline constexpr int kMaxRacerLevel = 10;
// Role keys by role id 1..5.
inline constexpr std::array<std::string_view, 5> kRoleKeys = {"dov", "kvr", "qsl", "tul", "mab"};

struct RoleRow {
  std::string key;
  int id = 0;
  std::string name;
  int level = 0;
  int number = 0;
  std::string icon;
  std::string model_2;
  std::string model;
  double m_height = 0;
  double m_height_effect = 0;
  std::string model_b;
  std::string model_b_zs;
  std::string t_ui;
  std::string m_audio;
  std::array<int, 2> anim_id{};  // resting animation, cheer
  std::string m_role_info;
  int gold = 0;
  int cry = 0;
  int rmb = 0;
  std::string price_unlock;  // "" where the row holds 0
  double t_speed = 0;
  double t_speed_ui = 0;
  std::string car_size;
  int zc_car_id = 0;
  int def_car_skin = 0;
  std::string gift_pack;  // "" for none
  std::string battle_point;
  PerLevel<double> trans_cd_time;
  PerLevel<double> trans_time;
  PerLevel<double> trans_atk;
  PerLevel<double> gold_add;
  PerLevel<double> hp_add;
  // Ten entries as stored; eleven once the buy price is in front (SetRoleTableData).
  std::vector<int> m_upgradeGold;
  std::vector<int> m_upgradeDia;
  std::vector<int> m_upgradeRmb;

  // Price of going from racer level `level` (0 = not owned) to level + 1; nothing at the top.
  std::optional<UpgradeCost> StepPrice(int from_level) const;
};

class RoleTable {
 public:
  // Loads the rows and puts each buy price in front of its price lists; car_size must name a
  // class of `cars`.
  static RoleTable Load(const JsonReader& in, const CarTable& cars);

  // Puts gold, cry and rmb in front of the price lists. Only the first call changes anything, so
  // a second start-up leaves every price where it is.
  void SetRoleTableData();

  const RoleRow* Find(std::string_view key) const;
  const RoleRow* FindById(int id) const;
  const std::map<std::string, RoleRow, std::less<>>& Rows() const { return rows_; }

 private:
  std::map<std::string, RoleRow, std::less<>> rows_;
  bool prices_prefixed_ = false;
};

// role_data.
struct RoleCounts {
  int size = 0;
  int max_level = 0;

  static RoleCounts Load(const JsonReader& in);
};

}  // namespace data
