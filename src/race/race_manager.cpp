/*
 * Keeps the state of the current race and answers questions about its level, cars and standings.
 * CreateCar enters each car in the lists that ranking and lookups use, and SetCarPhysic gives it
 * its driving values. At the finish RaceEnd freezes the player's place and decides the win, which
 * may advance a cup; EndStar then turns that place and the car's other results into stars. Cars
 * are held as handles and resolved through CarOf or the entity system at each use, so a lookup can
 * fail and is checked.
 */
#include "race/race_manager.hpp"

#include <algorithm>

#include "core/format.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "race/race_start.hpp"

namespace race {

namespace {
constexpr int kCupTask = 5;
}

// Entering a level empties the lists, so that handles from the race before cannot appear in the
// new standings.
void RaceManager::SetInstancing(Level& level) {
  m_instancing = &level;
  EmptyCarLists();
  m_aiatkstop = false;
}

void RaceManager::EmptyCarLists() {
  m_endcarlist.clear();
  m_begincarlist.clear();
  m_constcarlist.clear();
  m_ranks.clear();
}

void RaceManager::SetMainLevel(int n) {
  m_main_level = n;
  game_.log.Print("main_level " + std::to_string(n));
}

void RaceManager::SetSecondaryLevel(int n) {
  m_secondary_level = n;
  game_.log.Print("secondary_level " + std::to_string(n));
}

// Null when the table has no row for the two level numbers; callers have to check.
const data::LevelRow* RaceManager::CurrentRow() const {
  return game_.tables.exl_level_data.Find(m_main_level, m_secondary_level);
}

bool RaceManager::StartRace(const std::function<void()>& before_loading) {
  return StartRaceScene(game_, before_loading);
}

// Without a row the previous m_levelenableid stays in place.
void RaceManager::SetLevelEnable() {
  if (const data::LevelRow* row = CurrentRow()) m_levelenableid = row->m_startpoint_id;
}

Car* RaceManager::CarOf(platform::EntityHandle car) const {
  if (!car) return nullptr;
  return BehaviourOf<Car>(game_.entity_system, car);
}

bool RaceManager::IsCompetitor(platform::EntityHandle entity) const {
  return entity &&
         std::find(m_constcarlist.begin(), m_constcarlist.end(), entity) != m_constcarlist.end();
}

// Places start at 1; 0 means the handle has no car component.
int RaceManager::PlaceOf(platform::EntityHandle car) const {
  const platform::CarComponent* c = game_.entity_system.Car(car);
  return c != nullptr ? c->Place() : 0;
}

// Does nothing without a player car, so m_winlose then keeps its former value. The place is read
// once and stored, because the car drives on by autopilot and its live place could still change.
void RaceManager::RaceEnd() {
  Car* player = PlayerCar();
  if (player == nullptr) return;
  const int place = PlaceOf(m_player);
  if (platform::CarComponent* c = player->Component()) c->SetAutopilot(true);
  player->m_bRaceEnd = true;
  player->m_finalranking = place;
  player->m_cameratime = 12;

  const int mode = m_mode.value_or(0);
  // Rivals of an earlier race must never reach a cup's round-2 row, whatever this race's mode.
  m_othercar = {};
  // Remembers the other cars of the top three for a cup's next round. If the player came 2nd,
  // these are the cars in places 1 and 3, in the order of carlist rather than by place.
  if (mode == data::kModeItemRace && place <= 3) {
    std::size_t n = 0;
    for (platform::EntityHandle car : game_.carlist) {
      if (n >= m_othercar.size()) break;
      const int other = PlaceOf(car);
      const Car* behaviour = CarOf(car);
      if (car == m_player || behaviour == nullptr || other > 3 || other == place) continue;
      m_othercar[n++] = {behaviour->m_roleid, behaviour->m_carid};
    }
  }

  // An item race is won by the first three, elimination and duel by the first alone. Other modes
  // always give false here. A 2nd place thus wins an item race but loses a duel.
  m_winlose = (mode == data::kModeItemRace && place <= 3) ||
              ((mode == data::kModeElimination || mode == data::kModeDuel) && place == 1);
  m_aiatkstop = true;
  if (*m_winlose && m_league) CupRoundWon();
}

// Raises the cup's round counter after a win. From 1 it goes to 2, which sets the rivals of round
// 2; from 2 it goes to 3; from 3 it goes to 4, which means the cup is complete, so the cup task
// advances and the counter returns to 1.
void RaceManager::CupRoundWon() {
  const int cup = m_main_level;
  std::vector<int>& rounds = game_.playerdata.m_cuplevel;
  const auto entry = static_cast<std::size_t>(cup - data::kFirstCupMain);
  // A level below the first cup makes the subtraction negative and the cast a huge index, so both
  // bounds are tested before rounds is touched.
  if (cup < data::kFirstCupMain || entry >= rounds.size()) {
    game_.log.Print("cup round of a level that is no cup: " + std::to_string(cup));
    return;
  }
  const int round = rounds[entry] + 1;
  rounds[entry] = round;
  // Told before the reset below, so a listener still sees 4 when the cup has just been completed.
  Events().RoundWon(cup);
  if (round == 4) {
    state::TaskEntry& task = game_.Task.Entry(kCupTask);
    if (const data::RewardRow* row = game_.tables.exl_task_data.Row(kCupTask);
        row != nullptr && task.stage < row->count)
      ++task.stage;
    rounds[entry] = 1;
  } else if (round == 2 && m_mode != data::kModeElimination) {
    const std::array<data::CupRival, 2> rivals{
        data::CupRival{m_othercar[0].m_roleid, m_othercar[0].m_carid},
        data::CupRival{m_othercar[1].m_roleid, m_othercar[1].m_carid}};
    if (!game_.tables.exl_level_data.SetCupRivals(cup, rivals))
      game_.log.Print("cup " + std::to_string(cup) + " keeps its round-2 racers");
  }
}

void RaceManager::SortByPlace(CarList& cars) const {
  // An insertion sort: stable like std::stable_sort, without its buffer on the heap, for
  // the standings sort the few cars of a race every frame.
  const auto by_place = [this](platform::EntityHandle a, platform::EntityHandle b) {
    return PlaceOf(a) < PlaceOf(b);
  };
  // Each car is rotated into its place within the sorted part before it. Places 3, 1, 2 become 1,
  // 3, 2 and then 1, 2, 3. upper_bound puts a car behind those of equal place, which is what keeps
  // the sort stable.
  for (auto it = cars.begin(); it != cars.end(); ++it)
    std::rotate(std::upper_bound(cars.begin(), it, *it, by_place), it, std::next(it));
}

// Rebuilds m_ranks from best to worst. In elimination the cars still in carlist come first by
// place, then m_endcarlist from its back, so the car added last ranks highest among them. In other
// modes m_endcarlist keeps its order and the rest follow by place. The source list is itself
// reordered.
void RaceManager::EndRank() {
  m_ranks.clear();
  if (m_mode == data::kModeElimination) {
    SortByPlace(game_.carlist);
    m_ranks.insert(m_ranks.end(), game_.carlist.begin(), game_.carlist.end());
    // A car that finished its laps is in both lists; it is ranked once, among the survivors.
    for (auto it = m_endcarlist.rbegin(); it != m_endcarlist.rend(); ++it)
      if (std::find(game_.carlist.begin(), game_.carlist.end(), *it) == game_.carlist.end())
        m_ranks.push_back(*it);
    return;
  }
  SortByPlace(m_begincarlist);
  m_ranks.insert(m_ranks.end(), m_endcarlist.begin(), m_endcarlist.end());
  m_ranks.insert(m_ranks.end(), m_begincarlist.begin(), m_begincarlist.end());
}

// Walks the level's targets in slot order and gives one star for each one met, up to three. Slots
// with a value of 0 are unused and skipped. The result stays at no stars when the player car or
// the level row is missing.
StarResult RaceManager::EndStar() const {
  StarResult result;
  const Car* player = PlayerCar();
  const data::LevelRow* row = CurrentRow();
  if (player == nullptr || row == nullptr) return result;
  for (int k = 1; k <= data::kTargetSlotCount && result.stars < 3; ++k) {
    const double v = row->Target(k);
    if (v == 0) continue;
    bool met = false;
    if (k <= 3) {
      met = player->m_finalranking <= v;
    } else if (k == 4) {
      // Only finished laps count: the running lap's time is no lap time, and a race with
      // no finished lap meets no best-lap target.
      const int laps = std::min(player->m_round, static_cast<int>(player->m_roundtime.size()));
      // With m_round 2 and times 31, 29 and 12, the third lap is still running and is left out, so
      // the best is 29. A stored time of 0 is no time either.
      double best = 0;
      for (int lap = 0; lap < laps; ++lap)
        if (const double t = player->m_roundtime[static_cast<std::size_t>(lap)];
            t != 0 && (best == 0 || t < best))
          best = t;
      met = best != 0 && best <= v;
    } else if (k == 5) {
      // Slot 5 is a yes or no target: its value only has to differ from 0 to switch it on.
      met = !player->m_injured;
    } else if (k == 6) {
      met = player->m_racetime <= v;
    } else if (k == 7) {
      met = player->m_shapeshift >= v;
    } else {
      // Slots from 8 on map to m_trophy from index 0, so slot 9 reads m_trophy[1].
      met = player->m_trophy[static_cast<std::size_t>(k - 8)] >= v;
    }
    game_.log.Print("target " + std::to_string(k) + " " + core::NumberText(v) + " " +
                    std::to_string(player->m_finalranking));
    // The first missed target ends the count, so a later one cannot earn a star on its own. With
    // slots 1, 4 and 5 in use, missing slot 4 leaves one star even if slot 5 was met.
    if (!met) break;
    ++result.stars;
    result.slots.push_back(k);
  }
  game_.log.Print("star " + std::to_string(result.stars));
  return result;
}

const data::RoleRow* RaceManager::GetRoleData(int role_id) const {
  const data::RoleRow* row = game_.tables.exl_role_data.FindById(role_id);
  if (row == nullptr) game_.log.Print("error no role");
  return row;
}

// Needs two lookups, the role and then the car class of the role's car_size; if either fails there
// is no result.
std::optional<CarData> RaceManager::GetCarData(int role_id) const {
  const data::RoleRow* role = GetRoleData(role_id);
  if (role == nullptr) return std::nullopt;
  const data::CarClass* cars = game_.tables.exl_car_data.FindClass(role->car_size);
  if (cars == nullptr) return std::nullopt;
  return CarData{cars, role};
}

// A missing car gives 0, which looks the same as a stored 0. GetCarPhysicsByName returns nothing
// in that case, for callers that must tell them apart.
double RaceManager::GetCarPhysicsByID(int car_id, int param_id, const data::CarClass& cars) {
  const data::CarRow* row = data::CarTable::Find(cars, car_id);
  return row != nullptr ? row->Physics(param_id) : 0;
}

std::optional<int> RaceManager::GetCarPhysicsID(std::string_view name) {
  for (int id = 0; id < platform::CAR_PARAM_MAX; ++id)
    if (car_physics_enum_string[static_cast<std::size_t>(id)] == name) return id;
  return std::nullopt;
}

std::optional<double> RaceManager::GetCarPhysicsByName(int car_id, std::string_view name,
                                                       const data::CarClass& cars) {
  const std::optional<int> id = GetCarPhysicsID(name);
  const data::CarRow* row = data::CarTable::Find(cars, car_id);
  if (!id || row == nullptr) return std::nullopt;
  return row->Physics(*id);
}

// Dresses an existing entity as the given car and role and enters it in the race. A missing row,
// component or behaviour is refused before anything changes, with an empty handle as the answer.
platform::EntityHandle RaceManager::CreateCar(platform::EntityHandle car, int car_id,
                                              int role_index, std::optional<data::AiLevels> levels,
                                              const data::CarClass& cars,
                                              const data::RoleRow& role) {
  const data::CarRow* row = data::CarTable::Find(cars, car_id);
  platform::CarComponent* c = game_.entity_system.Car(car);
  Car* behaviour = CarOf(car);
  if (row == nullptr || c == nullptr || behaviour == nullptr) {
    game_.log.Print("CreateCar refused: car " + std::to_string(car_id) + " of role " +
                    std::to_string(role_index + 1));
    return {};
  }
  c->ActiveObject(false);
  c->LoadModel(row->model);
  c->ActiveObject(true);
  c->ShowSubObject(role.zc_car_id);
  game_.entity_system.FollowPath(car, "Railway_path", false);
  c->SetCollisionResponse(1);
  c->EnableCollision(true);
  for (int id = 0; id < platform::CAR_PARAM_MAX; ++id) {
    double value = GetCarPhysicsByID(car_id, id, cars);
    if (id == platform::POWER_INCREMENT) value *= 1.5;
    c->SetPhysicsParam(id, value);
    // The base speed has to be set along with the parameter, as SetCarPhysic also does, so that
    // the two agree.
    if (id == platform::WHEEL_MAX_ANGULAR) c->SetBaseMaxWheelSpeed(value);
  }
  game_.carlist.push_back(car);
  m_begincarlist.push_back(car);
  m_constcarlist.push_back(car);
  game_.bridge.AddCar(car);
  if (row->type == 2) c->HideWheels(true);
  behaviour->m_type = row->type;
  behaviour->m_battle_hight = row->battle_height;
  behaviour->m_anigraph = row->anim_graph != 0;
  c->SetShadowEffect(row->shadow, row->shadow_scale[0], row->shadow_scale[1], row->shadow_scale[2]);
  behaviour->m_carid = car_id;
  // role_index counts from 0, role ids from 1.
  behaviour->m_roleid = role_index + 1;
  c->PrepareTransformModel(role.model_b);
  // The order is hp, speed, acc, ctrl, and the call below reads the levels back in the same order.
  if (levels) behaviour->m_level = {levels->hp, levels->speed, levels->acc, levels->ctrl};
  // The player's car keeps the table values set in the loop above until SetCarPhysic is called for
  // it. Other cars get theirs now, which replaces their turn, power and top speed with values for
  // their levels.
  if (behaviour->m_isplayer) {
    c->SetEngineSound(row->m_audio);
  } else {
    const auto& l = behaviour->m_level;
    SetCarPhysic(car, car_id, {l[0], l[1], l[2], l[3]}, true, cars);
  }
  return car;
}

// Sets turn, power, top speed and health from the car's row at the given levels. AI cars take the
// fixed ai_turnmax for turning and get no title bonus. Health is refilled as well, so a call
// during a race would repair the car.
void RaceManager::SetCarPhysic(platform::EntityHandle car, int car_id, const data::AiLevels& levels,
                               bool ai, const data::CarClass& cars) {
  const data::CarRow* row = data::CarTable::Find(cars, car_id);
  platform::CarComponent* c = game_.entity_system.Car(car);
  Car* behaviour = CarOf(car);
  if (row == nullptr || c == nullptr || behaviour == nullptr) return;
  data::TitleBonus title;
  if (!ai && game_.playerdata.m_title_level != 0 && game_.playerdata.m_title_id != 0)
    if (const data::TitleRecord* record = game_.tables.racer_title_data.Title(
            game_.playerdata.m_title_level, game_.playerdata.m_title_id))
      title = record->property;
  using data::TitleTable;
  const double turn =
      ai ? row->ai_turnmax : TitleTable::Apply(row->ctrl.At(levels.ctrl), title.control);
  const double power = TitleTable::Apply(row->accelerate.At(levels.acc), title.acc) * 1.3;
  const double top = TitleTable::Apply(row->topSpeed.At(levels.speed), title.speed);
  c->SetPhysicsParam(platform::TURN_MAX, turn);
  c->SetPhysicsParam(platform::POWER_INCREMENT, power);
  c->SetPhysicsParam(platform::WHEEL_MAX_ANGULAR, top);
  c->SetBaseMaxWheelSpeed(top);
  behaviour->m_maxhp = TitleTable::Apply(row->hp.At(levels.hp), title.hp);
  // Kept as the reciprocal of m_maxhp, so the two must change together.
  behaviour->m_inversemaxhp = 1 / behaviour->m_maxhp;
  behaviour->m_hp = behaviour->m_maxhp;
}

}  // namespace race
