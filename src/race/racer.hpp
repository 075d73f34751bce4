#pragma once
// What the track's entities ask of a car's behaviour. The car behaviour implements
// Racer; an entity reaches it through the car's bound script.

#include "core/vector3.hpp"
#include "platform/entity_handle.hpp"

class Game;

namespace race {

class Racer {
 public:
  virtual ~Racer() = default;

  // Shows race banner id for this car.
  virtual void FontShow(int id) = 0;
  // Adds amount to trophy counter id; only the player's car counts.
  virtual void Trophy(int id, double amount) = 0;
  // Adds collected coins to m_gold.
  virtual void Achieve(int coins) = 0;
  // An AI car takes count of an item into its held items.
  virtual void AddItem(int item_id, int count) = 0;
  // The player's car hands an item from a box to its race HUD's item draw.
  virtual void RandonItem(int item_id) = 0;

  bool m_reset = false;                   // a reset is pending; the car puts itself back 1 s later
  core::Vector3 m_resetpos;               // where a reset puts the car
  core::Vector3 m_resetforward{0, 0, 1};  // which way it faces then
  bool m_reverse = false;                 // the car is in a loop section
  int m_cameraid = 1;                     // the car's current camera id; 0 after a loop section
  double m_recovertime = 0;               // seconds of the running speed change; 0 when none runs
  int m_extra_equip = 0;                  // power id of the car's pendant
  int m_gold = 0;                         // coins collected in this race
};

// The car behaviour of an entity; nothing for an entity that is no car.
Racer* RacerOf(Game& game, platform::EntityHandle car);

// Whether an entity takes part in the race: a car of the race manager's list.
bool IsCompetitor(Game& game, platform::EntityHandle entity);

// Whether an entity is the player's car.
bool IsPlayerCar(Game& game, platform::EntityHandle entity);

}  // namespace race
