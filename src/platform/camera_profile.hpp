#pragma once
// A table of race camera profiles as the logic registers them: two scalars, then
// one record per profile with its type and settings.

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct CameraProfile {
  std::string name;
  std::string type;  // "DragProfile", "FixedPositionProfile", "SplineProfile", ...
  std::vector<std::pair<std::string, std::vector<double>>> vectors;  // pos_offset (0, 4.5, -4)
  std::vector<std::pair<std::string, double>> numbers;               // time 20
  std::vector<std::pair<std::string, std::string>> texts;            // spline_pos "camera1_pos"
  std::vector<std::pair<std::string, bool>> flags;                   // auto_update true
};

struct CameraProfileTable {
  double mass = 10;
  double radius = 1;
  std::vector<CameraProfile> profiles;
};

}  // namespace platform
