#pragma once
// The race start of the hub: loads the scene of the level set in the race
// manager and opens the loading page. Callers set the levels (and charge energy
// or tickets) first.

#include <functional>
#include <optional>
#include <string>

class Game;

namespace race {

// Why the level set in the race manager cannot be raced: no row, no scene for its city, a
// start layout that is none, or a car slot naming a missing racer or car. Nothing when it can.
std::optional<std::string> RaceRefusal(Game& game);

// False, and nothing asked of the shell, when RaceRefusal names a reason; the reason is logged.
// before_loading runs once the race can start, before the loading page opens.
bool StartRaceScene(Game& game, const std::function<void()>& before_loading = {});

}  // namespace race
