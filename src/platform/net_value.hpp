#pragma once
// Online records cross the shell boundary as dynamic values.

#include <nlohmann/json.hpp>

namespace platform {

using NetValue = nlohmann::json;

}  // namespace platform
