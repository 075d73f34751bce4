#pragma once
// What the online pages show alike: a reward tier on its control, a car's name,
// and paying a reward.

#include <optional>
#include <string>
#include <string_view>

#include "career/online/race_info.hpp"
#include "platform/ui_system.hpp"

class Game;

namespace career {

// The reward's image on the child `image` and "x" with the amount on the child `text`;
// a tier that pays nothing hides its control.
void ShowReward(Game& game, platform::Control* slot, const std::optional<Reward>& reward, int image,
                int text);
// "gold", "crystal" or "item".
std::string_view RewardKindName(RewardKind kind);
// The car's name symbol, in the car table of the player's racer; "" for no such car.
std::string CarNameSymbol(Game& game, int car_id);
// The race the online data store holds under a key; nothing when it holds none that its
// pages can race.
std::optional<RaceInfo> StoredRace(Game& game, std::string_view race_key);
// Pays a reward through the currency operations or into the item stock (no save).
void PayReward(Game& game, const Reward& reward);

}  // namespace career
