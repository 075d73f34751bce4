#pragma once
// The handle by which the logic names an engine entity.

#include <cstdint>

namespace platform {

// A stable handle of an engine entity (a car, a level entity). 0 is no entity.
struct EntityHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EntityHandle&) const = default;
};

}  // namespace platform
