#pragma once
// The names of the system requests' codes, as `show requests` prints them.

#include <string>

namespace runner {

// The code's name ("SE_CHANNEL_NUM"; names that share a code joined by "/"), or "" for a
// code without one.
std::string RequestName(int code);

}  // namespace runner
