#pragma once
// exl_car_data (car rows by car class and car id) and exl_car_data_info.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"
#include "data/per_level.hpp"
#include "data/upgrade_cost.hpp"
#include "platform/car_component.hpp"

namespace data {

// The car component's physics parameters, in id order; each name is also a car row field.
inline constexpr int kCarParamCount = platform::CAR_PARAM_MAX;
inline constexpr const auto& kCarParamNames = platform::kCarPhysicsNames;

inline constexpr int kPaintCount = 5;

// The four car stats, in the order of max_level and the player's car levels.
enum class CarStat { kHp = 0, kSpeed = 1, kAcc = 2, kCtrl = 3 };

struct CarRow {
  int level = 0;
  std::string type_name;
  std::string rank_name;
  int gold_buy_stars = 0;
  int skill = 0;
  int type = 1;
  int anim_graph = 0;
  std::string effect;
  double show_height = 0;
  double battle_height = 0;
  std::string model;
  std::string m_audio;
  std::string shadow;
  std::array<double, 3> shadow_scale{};
  std::array<std::string, kPaintCount> color;  // color_1 to color_5
  int default_color = 1;
  int gold = 0;
  int cry = 0;
  std::string gift_pack;  // "" for none
  double ai_turnmax = 0;
  double ai_futuretime = 0;
  std::array<int, 4> max_level{};
  PerLevel<double> ctrl;
  PerLevel<double> ctrl_ui;
  PerLevel<double> accelerate;
  PerLevel<double> topSpeed;
  PerLevel<double> topSpeed_ui;
  PerLevel<double> hp;
  // Entry L (1-based): price of raising the stat to level L.
  std::array<int, kLevelSteps> m_upgradeGoldHp{};
  std::array<int, kLevelSteps> m_upgradeGoldTopSpeed{};
  std::array<int, kLevelSteps> m_upgradeGoldAcc{};
  std::array<int, kLevelSteps> m_upgradeGoldCtrl{};
  std::array<int, kLevelSteps> m_upgradeDiaHp{};
  std::array<int, kLevelSteps> m_upgradeDiaTopSpeed{};
  std::array<int, kLevelSteps> m_upgradeDiaAcc{};
  std::array<int, kLevelSteps> m_upgradeDiaCtrl{};
  std::array<double, kCarParamCount> physics{};  // by parameter id

  int MaxLevel(CarStat stat) const { return max_level[static_cast<std::size_t>(stat)]; }
  // Price of raising the stat from `level` to level + 1; nothing at the stat's max_level.
  std::optional<UpgradeCost> StepPrice(CarStat stat, int from_level) const;
  // The parameter of id 0..27; 0 for any other id.
  double Physics(int id) const;
};

// A car class: rows by car id 1..kCarCount.
using CarClass = std::vector<CarRow>;

class CarTable {
 public:
  static CarTable Load(const JsonReader& in);

  const CarClass* FindClass(std::string_view name) const;
  const CarRow* Find(std::string_view car_class, int car_id) const;
  static const CarRow* Find(const CarClass& cars, int car_id);

 private:
  std::map<std::string, CarClass, std::less<>> classes_;
};

// exl_car_data_info.
struct CarInfo {
  int size = 0;
  // Full scale of the car shop's bars (hp, shown top speed, acceleration, shown handling) and the
  // highest stat level the hub's upgrade hint considers.
  std::array<double, 5> max_data{};

  static CarInfo Load(const JsonReader& in);
};

}  // namespace data
