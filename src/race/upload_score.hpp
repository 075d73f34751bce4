#pragma once
// UploadScore: the score record of one normal online race. The matching screen
// fills the race and the car, the standings page the time, and the result page
// uploads it.

#include <string>

#include "platform/net_value.hpp"

namespace race {

struct UploadScoreRecord {
  double score = 0;  // race time in seconds
  std::string race;
  int car_type = 0;
  int car_hp = 0;
  int car_speed = 0;
  int car_acc = 0;
  int car_ctrl = 0;
  int role_level = 0;
  int role_type = 0;

  platform::NetValue ToNetValue() const {
    return {{"score", score},         {"race", race},
            {"car_type", car_type},   {"car_hp", car_hp},
            {"car_speed", car_speed}, {"car_acc", car_acc},
            {"car_ctrl", car_ctrl},   {"role_level", role_level},
            {"role_type", role_type}};
  }
};

}  // namespace race
