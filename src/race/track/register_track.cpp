/*
 * Ties each track entity name to a factory that builds its behaviour. Nothing is built here; a
 * factory makes a new object each time it is called, so entities of one kind don't share their
 * flags and timers.
 */
#include "race/track/register_track.hpp"

#include <memory>

#include "game.hpp"
#include "race/track/acc.hpp"
#include "race/track/boxingglove.hpp"
#include "race/track/branchroad.hpp"
#include "race/track/carmodelposition.hpp"
#include "race/track/crossroad.hpp"
#include "race/track/flying.hpp"
#include "race/track/gold.hpp"
#include "race/track/hammer.hpp"
#include "race/track/item_box.hpp"
#include "race/track/missile.hpp"
#include "race/track/reducer.hpp"
#include "race/track/resetarea.hpp"
#include "race/track/reversepath.hpp"
#include "race/track/tuoluo.hpp"

namespace race {

namespace {

// T needs a constructor that takes the Game, which the behaviours inherit through their using
// declarations. The factory holds the game by reference, so the game must outlive every call to
// it.
template <typename T>
void Add(Game& game, const char* name) {
  game.entity_behaviours.Register(name, [&game] { return std::make_unique<T>(game); });
}

}  // namespace

void RegisterTrackBehaviours(Game& game) {
  Add<Crossroad>(game, "crossroad");
  Add<Branchroad>(game, "branchroad");
  Add<Reversepath>(game, "reversepath");
  Add<Resetarea>(game, "resetarea");
  Add<Flying>(game, "flying");
  Add<Acc>(game, "acc");
  Add<Reducer>(game, "reducer");
  Add<Gold>(game, "gold");
  Add<ItemBox>(game, "item_box");
  Add<Hammer>(game, "hammer");
  Add<Boxingglove>(game, "boxingglove");
  Add<Missile>(game, "missile");
  Add<Tuoluo>(game, "tuoluo");
  Add<Carmodelposition>(game, "carmodelposition");
}

}  // namespace race
