#pragma once
// The error a data table raises when a file breaks one of its rules.

#include <stdexcept>
#include <string>

namespace data {

// A data file that breaks a rule of its table. The message names the file, the key and the rule.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace data
