#pragma once

#include <string>

namespace core {

// Shortest decimal text of a number: whole values without a fractional part.
std::string NumberText(double value);

// Seconds truncated to tenths, with exactly one decimal; 0.0 for zero, negative or invalid.
std::string TimeSecMsecStr(double seconds);

}  // namespace core
