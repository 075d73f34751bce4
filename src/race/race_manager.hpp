#pragma once
// race_manager: the race to run and the race in progress. The level pages choose
// which level to race, the level entity and the start points fill its car lists,
// the HUD ends the race through it and the end pages read the outcome. Pages read its
// fields but change them only through its named operations.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/car_data.hpp"
#include "data/level_data.hpp"
#include "data/role_data.hpp"
#include "platform/car_component.hpp"
#include "platform/entity_handle.hpp"
#include "race/race_events.hpp"

class Game;

namespace race {

class Level;
class Car;
struct LeaveOptions;

// The car component's physics parameter ids and their names (id 28 is "CAR_PARAM_MAX").
using car_physics_enum = platform::CarPhysics;
inline constexpr const auto& car_physics_enum_string = platform::kCarPhysicsNames;

// A car placed 1 to 3 beside the player in a won item race.
struct OtherCar {
  int m_roleid = 0;
  int m_carid = 0;
};

// The car class a racer drives and the racer's row.
struct CarData {
  const data::CarClass* cars = nullptr;
  const data::RoleRow* role = nullptr;
};

// The result of EndStar: stars 0..3 and the met target slots in slot order.
struct StarResult {
  int stars = 0;
  std::vector<int> slots;
};

class RaceManager {
 public:
  using CarList = std::vector<platform::EntityHandle>;

  explicit RaceManager(Game& game) : game_(game) {}

  // Whom the race tells what happens (the race pages, once built); no one before.
  RaceEvents& Events() const { return *events_; }
  void Listen(RaceEvents& events) { events_ = &events; }
  // A listener that goes away first leaves the race telling no one.
  void StopListening(const RaceEvents& events) {
    if (events_ == &events) events_ = &no_listener_;
  }

  void SetInstancing(Level& level);
  // The race's car lists emptied in place, as a new level entity does.
  void EmptyCarLists();
  void SetPlayer(platform::EntityHandle car) { m_player = car; }
  void SetMainLevel(int n);
  void SetSecondaryLevel(int n);
  std::pair<int, int> GetMainLevel() const { return LevelChange(m_main_level); }
  std::pair<int, int> GetSecondaryLevel() const { return LevelChange(m_secondary_level); }
  // Tens and units of a level number.
  static std::pair<int, int> LevelChange(int n) { return {n / 10, n - n / 10 * 10}; }
  void SetLevelEnable();
  // Starts the race of the levels set (see race_start.hpp); false when it cannot be raced.
  bool StartRace(const std::function<void()>& before_loading);
  // The level row of the main and secondary level; nothing when the key has none.
  const data::LevelRow* CurrentRow() const;

  void RaceEnd();
  void EndRank();
  StarResult EndStar() const;

  const data::RoleRow* GetRoleData(int role_id) const;
  std::optional<CarData> GetCarData(int role_id) const;
  static double GetCarPhysicsByID(int car_id, int param_id, const data::CarClass& cars);
  // The car row's parameter of that name; nothing for a name that is no parameter.
  static std::optional<double> GetCarPhysicsByName(int car_id, std::string_view name,
                                                   const data::CarClass& cars);
  // The parameter id of a name; nothing for a name that is no parameter.
  static std::optional<int> GetCarPhysicsID(std::string_view name);

  // Configures a freshly made car; levels none leaves them at 1.
  platform::EntityHandle CreateCar(platform::EntityHandle car, int car_id, int role_index,
                                   std::optional<data::AiLevels> levels, const data::CarClass& cars,
                                   const data::RoleRow& role);
  void SetCarPhysic(platform::EntityHandle car, int car_id, const data::AiLevels& levels, bool ai,
                    const data::CarClass& cars);

  // The car behaviour of a car entity; nothing for any other entity.
  Car* CarOf(platform::EntityHandle car) const;
  Car* PlayerCar() const { return CarOf(m_player); }
  bool IsCompetitor(platform::EntityHandle entity) const;
  int PlaceOf(platform::EntityHandle car) const;

  // The car and the racer the player races with. The save's load, the car shop and the
  // racer shop choose them, through SetPlayerChoice alone.
  int PlayerCarId() const { return m_playercarid; }
  int PlayerRoleId() const { return m_playerroleid; }
  void SetPlayerChoice(int car_id, int role_id) {
    m_playercarid = car_id;
    m_playerroleid = role_id;
  }

  // What the pages change of the race, each in its one place.
  // The HUD's opening: the level's mode and laps; from now on the race counts as begun.
  void Begin(int mode, int laps) {
    m_mode = mode;
    m_maxround = laps;
    m_begin = true;
  }
  // The HUD is down: the race no longer counts as begun.
  void Stop() { m_begin = false; }
  // Leaving a race before its end (see leave_race.hpp): the shell ends the level, the pages
  // close, and the online flags and the coin look go back to a plain race.
  void Leave(const LeaveOptions& options);
  // A level set directly, without SetMainLevel's log lines (the racer trial, online races).
  void ChooseLevel(int main, int secondary) {
    m_main_level = main;
    m_secondary_level = secondary;
  }
  // Whether the race to run is a cup round.
  void SetLeague(bool cup) { m_league = cup; }
  // The coin look of the race to run: 0 gold, 1 to 6 a festival coin.
  void SetCoinLook(int look) { m_goldmodelid = look; }
  // The online race chosen by its key, a festival race or not.
  void ChooseOnlineRace(std::string key, bool festival) {
    m_netracekey = std::move(key);
    m_festivalrace = festival;
  }
  // A festival race that could not start is no festival race.
  void CancelFestival() { m_festivalrace = false; }
  // Online matching: the online level, and an online race runs.
  void EnterOnline() {
    ChooseLevel(data::kOnlineMain, 1);
    m_netrace = true;
  }
  // The online race is over: the next race is an offline one.
  void EndOnline() {
    m_netrace = false;
    m_festivalrace = false;
  }
  // The result page's verdict, won when the stars are above 0; the hub forgets it once shown.
  void SetOutcome(bool won) { m_winlose = won; }
  void ForgetOutcome() { m_winlose.reset(); }
  // An eliminated car joins the cars out of the race, in elimination order.
  void Eliminated(platform::EntityHandle car) { m_endcarlist.push_back(car); }

  Level* m_instancing = nullptr;
  int m_main_level = 0;
  int m_secondary_level = 0;
  platform::EntityHandle m_player;
  int m_maxround = 0;
  std::optional<int> m_mode;
  std::optional<bool> m_winlose;
  std::array<OtherCar, 2> m_othercar{};
  bool m_league = false;
  CarList m_endcarlist;
  CarList m_begincarlist;
  CarList m_constcarlist;
  CarList m_ranks;
  bool m_begin = false;
  bool m_aiatkstop = false;
  int m_levelenableid = 1;
  bool m_netrace = false;
  bool m_festivalrace = false;
  std::string m_netracekey;
  int m_goldmodelid = 0;

 private:
  void CupRoundWon();
  void SortByPlace(CarList& cars) const;

  int m_playerroleid = 1;
  int m_playercarid = 1;

  Game& game_;
  RaceEvents no_listener_;
  RaceEvents* events_ = &no_listener_;
};

}  // namespace race
