#pragma once
// PlayerCarData: per car the hp, top speed, acceleration and handling levels.

#include <array>

#include "data/game_data.hpp"
#include "state/saved_state.hpp"

namespace core {
class Log;
}

namespace state {

class CarLevels final : public SavedState {
 public:
  static constexpr int kKinds = 4;  // 1 hit points, 2 top speed, 3 acceleration, 4 handling
  static constexpr int kMaxLevel = 10;
  using Levels = std::array<int, kKinds>;

  explicit CarLevels(core::Log& log) : log_(log) { Init(); }

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  void Init() { cars.fill(Levels{1, 1, 1, 1}); }
  Levels& Car(int id) { return cars[static_cast<std::size_t>(id - 1)]; }
  const Levels& Car(int id) const { return cars[static_cast<std::size_t>(id - 1)]; }

  std::array<Levels, data::kCarCount> cars{};

 private:
  core::Log& log_;
};

}  // namespace state
