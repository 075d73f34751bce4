#pragma once
// exl_power_info: the six pendants (car powers) and what wearing one does to a car.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"

namespace data {

inline constexpr int kPowerCount = 6;

struct PowerRow {
  std::string key;
  int id = 0;
  std::vector<std::string> property;  // the effect fields that take effect
  double speed_on_grass = 1;
  double hp_add = 0;
  double gold_add = 1;
  double missile_add = 1;
  int price_gold = 0;
  int price_crystal = 0;
  std::string name;
  std::string info;
  std::string pic_list;
  std::string pic_big;

  bool Names(std::string_view field) const;
};

// The effect of the worn power on a car; a car without one gets the neutral values.
struct PowerEffect {
  std::optional<double> speed_on_grass;  // replaces a slow area's own factor
  double hp_add = 0;                     // extra maximum HP at car creation
  double gold_per_coin = 1;
  double missile_factor = 1;

  double SlowGroundFactor(double area_factor) const {
    return speed_on_grass ? *speed_on_grass : area_factor;
  }
};

class PowerTable {
 public:
  static PowerTable Load(const JsonReader& in);

  const PowerRow* FindById(int id) const;
  const std::vector<PowerRow>& Rows() const { return rows_; }  // by power id
  // Applies only the fields the power's property names; power 0 or an unknown id changes nothing.
  PowerEffect Effect(int power_id) const;

 private:
  std::vector<PowerRow> rows_;
};

}  // namespace data
