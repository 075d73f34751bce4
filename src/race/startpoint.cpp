/*
 * Turns a grid place of the start layout into a car standing on it. Init stores where the place is
 * and which way it faces, and Input passes the event graph's number to one of two create methods.
 * Both look up the racer and car rows first and return an empty handle if something is missing,
 * then have the race manager configure the new car before Place puts it on the grid. Level and
 * player choice are read from the race manager at that moment, so they must be set before the
 * events arrive.
 */
#include "race/startpoint.hpp"

#include "game.hpp"
#include "race/car.hpp"

namespace race {

namespace {

platform::EntityDeclaration MakeDecl() {
  using platform::PortKind;
  platform::EntityDeclaration d;
  d.type = "Trigger";
  d.Editor = {"", "obj/kadingche/kadingche.zdo", "", 0};
  platform::EventsDecl e;
  // The middle string of each input is the method name that Input compares against, so the two
  // must change together.
  e.Inputs = {{"CreateAI", "Event_CreateAI", PortKind::Int},
              {"CreatePlayer", "Event_CreatePlayer", PortKind::Int}};
  e.Outputs = {{"CreateAI", PortKind::Int}, {"CreatePlayer", PortKind::Int}};
  d.Events = std::move(e);
  d.callbacks = platform::kInit;
  return d;
}

}  // namespace

const platform::EntityDeclaration& StartPoint::Decl() {
  static const platform::EntityDeclaration decl = MakeDecl();
  return decl;
}

void StartPoint::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  // Read once here, so Init must run before a create event; until then cars would get the default
  // position and face 0, 0, 1.
  m_pos = game_.entity_system.Position(self);
  m_forward = game_.entity_system.Forward(self);
}

void StartPoint::Input(std::string_view method, const platform::PortValue& value) {
  if (method == "Event_CreateAI") {
    Event_CreateAI(platform::PortInt(value));
    return;
  }
  if (method == "Event_CreatePlayer") {
    Event_CreatePlayer(platform::PortInt(value));
    return;
  }
  EntityBehaviour::Input(method, value);
}

void StartPoint::Place(platform::EntityHandle car, std::string_view name) {
  if (platform::CarComponent* c = game_.entity_system.Car(car)) {
    c->SetPosition(m_pos);
    c->SetForward(m_forward);
  }
  // The name is set even when the entity has no car component to position.
  game_.entity_system.SetName(car, name);
}

void StartPoint::Reflection(platform::CarComponent& car) {
  const data::LevelRow* row = game_.race_manager.CurrentRow();
  const auto& cubemap = game_.tables.exl_level_data_info.cubemap;
  // Cities count from 1: city 1 takes cubemap 0. City 0 must be stopped here, since its index
  // would wrap to a huge unsigned number. A city outside the table leaves the reflection as it
  // was.
  if (row == nullptr || row->m_city < 1 || static_cast<std::size_t>(row->m_city) > cubemap.size())
    return;
  car.SetReflectionTexture(cubemap[static_cast<std::size_t>(row->m_city - 1)]);
}

platform::EntityHandle StartPoint::Event_CreateAI(int slot) {
  game_.log.Print("CreateAI " + std::to_string(slot));
  RaceManager& rm = game_.race_manager;
  const data::LevelRow* row = rm.CurrentRow();
  const std::string where =
      data::LevelKeyText({rm.m_main_level, rm.m_secondary_level}) + " slot " + std::to_string(slot);
  // A bad row is refused before any car exists, so no half-made car joins the race.
  if (row == nullptr || slot < 1 || slot > data::kAiSlotCount) {
    game_.log.Print("CreateAI refused: no AI slot at " + where);
    return {};
  }
  // Slots count from 1, the row's lists from 0: slot 3 reads index 2 of each list.
  const auto i = static_cast<std::size_t>(slot - 1);
  const int role_id = row->m_aiRoleList[i];
  const int car_id = row->m_aiTypeList[i];
  const std::optional<CarData> data = rm.GetCarData(role_id);
  // The racer is tested first because the car lookup dereferences its car class.
  if (!data || data::CarTable::Find(*data->cars, car_id) == nullptr) {
    game_.log.Print("CreateAI refused: no racer " + std::to_string(role_id) + " or car " +
                    std::to_string(car_id) + " at " + where);
    return {};
  }
  const platform::EntityHandle car = game_.entity_system.CreateCar(false);
  if (!car) return {};
  game_.entity_system.AddGameUnit(car, "AI");
  // CreateCar takes a racer index from 0, so racer 4 is passed as 3.
  rm.CreateCar(car, car_id, role_id - 1, row->m_aiLevel[i], *data->cars, *data->role);
  Place(car, "AI" + std::to_string(slot));
  Car* behaviour = rm.CarOf(car);
  if (behaviour != nullptr) {
    behaviour->m_aiid = row->m_aiDif[i];
    // The row holds tenths: 7 becomes 0.7.
    behaviour->m_airatio = row->m_aiDifLevel[i] / 10.0;
    behaviour->m_aicd = row->m_aiDifTime[i];
    behaviour->m_aiAttackSelf = row->m_aiAttackSelf;
    behaviour->m_extra_equip = row->m_aiPower[i];
    behaviour->ChangeMaxHp();
  }
  if (platform::CarComponent* c = game_.entity_system.Car(car)) {
    // Find cannot return null here, as the same lookup already passed before the car was made.
    c->SetAiFutureTime(data::CarTable::Find(*data->cars, car_id)->ai_futuretime);
    Reflection(*c);
  }
  return car;
}

// The value is only logged; car and racer come from the player's choice.
platform::EntityHandle StartPoint::Event_CreatePlayer(int value) {
  game_.log.Print("CreatePlayer " + std::to_string(value));
  RaceManager& rm = game_.race_manager;
  const int car_id = rm.PlayerCarId();
  const std::optional<CarData> data = rm.GetCarData(rm.PlayerRoleId());
  const data::CarRow* row = data ? data::CarTable::Find(*data->cars, car_id) : nullptr;
  // A missing racer also leaves row null, so this one test covers both lookups.
  if (row == nullptr || car_id < 1 || car_id > data::kCarCount) {
    game_.log.Print("CreatePlayer refused: no racer " + std::to_string(rm.PlayerRoleId()) +
                    " or car " + std::to_string(car_id) + " at " +
                    data::LevelKeyText({rm.m_main_level, rm.m_secondary_level}));
    return {};
  }
  const platform::EntityHandle car = game_.entity_system.CreateCar(true);
  if (!car) return {};
  game_.entity_system.AddGameUnit(car, "Player");
  const auto& l = game_.PlayerCarData.Car(car_id);
  rm.CreateCar(car, car_id, rm.PlayerRoleId() - 1, std::nullopt, *data->cars, *data->role);
  // CreateCar got no levels and left them at 1, so the player's four stored levels must be applied
  // after it.
  rm.SetCarPhysic(car, car_id, {l[0], l[1], l[2], l[3]}, false, *data->cars);
  if (Car* behaviour = rm.CarOf(car)) {
    behaviour->m_extra_equip = game_.Prop.m_extra_equips;
    behaviour->ChangeMaxHp();
  }
  Place(car, "Player");
  // The race manager learns of the car first, so a listener asking it for the player's car during
  // the event below gets this one.
  rm.SetPlayer(car);
  game_.bridge.SetPlayer(car);
  rm.Events().SetPlayer(car);
  if (platform::CarComponent* c = game_.entity_system.Car(car)) {
    const auto& skins = game_.playerdata.m_cars_skins;
    const auto skin_index = static_cast<std::size_t>(car_id - 1);
    const int skin = skin_index < skins.size() ? skins[skin_index] : 0;
    // Skin 0, or a car beyond the skin list, falls back to the row's default colour. Colours count
    // from 1: skin 0 with default 2 paints with entry 1, and a number out of range leaves the
    // paint alone.
    const int color = skin != 0 ? skin : row->default_color;
    if (color >= 1 && color <= data::kPaintCount)
      c->SetPaintTexture(row->color[static_cast<std::size_t>(color - 1)]);
    Reflection(*c);
    c->SetTiltSteering(game_.playerdata.m_gravityctrl == 1);
  }
  return car;
}

}  // namespace race
