/*
 * Loads the car rows of each car class and the car info, then answers lookups by class, car id,
 * stat level and physics parameter. CarTable::Load passes each array element to ReadCar, which
 * fills one CarRow and checks its upgrade prices against the stat limits read earlier in the same
 * row. Car ids and levels start at 1 while the arrays start at 0, so the lookups shift the index
 * and test the range first. Lookups that find no row return null, and StepPrice returns nothing
 * when there is no further step.
 */
#include "data/car_data.hpp"

#include "data/game_data.hpp"
#include "data/key_set.hpp"

namespace data {

namespace {

// Shared ceiling for the upgrade prices and for a car's own gold and cry prices.
constexpr int kMaxPrice = 100000000;

std::array<int, kLevelSteps> ReadPrices(const JsonReader& in) {
  in.RequireSize(kLevelSteps);
  std::array<int, kLevelSteps> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = in.IntAt(i, 0, kMaxPrice);
  // A car is bought at level 1, so the first entry is never a price.
  if (out[0] != 0) in.At(0).Fail("must be 0: level 1 comes with the car");
  return out;
}

// Every step up to the stat's highest level must cost something.
void RequireSteps(const JsonReader& row, std::string_view gold_field,
                  const std::array<int, kLevelSteps>& gold, const std::array<int, kLevelSteps>& dia,
                  int max_level) {
  // Level L is priced at index L - 1, so a max_level of 3 checks indexes 1 and 2. Entries above
  // the stat's maximum are not checked and may be 0 in both currencies.
  for (int level = 2; level <= max_level; ++level) {
    const auto i = static_cast<std::size_t>(level - 1);
    // One non-zero price is enough, so a step may be sold for gold alone, for crystals alone or
    // for either. The error is reported at the gold entry even though both arrays are involved.
    if (gold[i] == 0 && dia[i] == 0)
      row.At(gold_field)
          .At(i)
          .Fail("level " + std::to_string(level) + " needs a gold or a crystal price");
  }
}

// Every field of a car row but the 28 physics parameters; gift_pack may be absent.
const KeyList kCarKeys = {"level",
                          "type_name",
                          "rank_name",
                          "gold_buy_stars",
                          "skill",
                          "type",
                          "anim_graph",
                          "effect",
                          "show_height",
                          "battle_height",
                          "model",
                          "m_audio",
                          "shadow",
                          "shadow_scale",
                          "color_1",
                          "color_2",
                          "color_3",
                          "color_4",
                          "color_5",
                          "default_color",
                          "gold",
                          "cry",
                          "ai_turnmax",
                          "ai_futuretime",
                          "max_level",
                          "ctrl",
                          "ctrl_ui",
                          "accelerate",
                          "topSpeed",
                          "topSpeed_ui",
                          "hp",
                          "m_upgradeGoldHp",
                          "m_upgradeGoldTopSpeed",
                          "m_upgradeGoldAcc",
                          "m_upgradeGoldCtrl",
                          "m_upgradeDiaHp",
                          "m_upgradeDiaTopSpeed",
                          "m_upgradeDiaAcc",
                          "m_upgradeDiaCtrl"};
// Taken from the same name list that the physics loop in ReadCar reads, so the accepted keys and
// the fields read stay in step when a parameter is added.
const KeyList kPhysicsKeys(kCarParamNames.begin(), kCarParamNames.begin() + kCarParamCount);

CarRow ReadCar(const JsonReader& in) {
  // Comes before the field reads, so a row's set of keys is checked as a whole before its values
  // are looked at.
  RequireKeySet(in, kCarKeys, kPhysicsKeys, {"gift_pack"});
  CarRow car;
  car.level = in.Int("level");
  car.type_name = in.Text("type_name");
  car.rank_name = in.Text("rank_name");
  car.gold_buy_stars = in.Int("gold_buy_stars");
  car.skill = in.Int("skill");
  car.type = in.Int("type", 1, 2);
  car.anim_graph = in.Int("anim_graph", 0, 1);
  car.effect = in.Text("effect");
  car.show_height = in.Number("show_height");
  car.battle_height = in.Number("battle_height");
  car.model = in.Text("model");
  car.m_audio = in.Text("m_audio");
  car.shadow = in.Text("shadow");
  const JsonReader scale = in.At("shadow_scale");
  scale.RequireSize(3);
  for (std::size_t i = 0; i < 3; ++i)
    car.shadow_scale[i] = scale.NumberAt(i, 0, 100);
  for (int p = 1; p <= kPaintCount; ++p)
    car.color[static_cast<std::size_t>(p - 1)] = in.Text("color_" + std::to_string(p));
  car.default_color = in.Int("default_color", 1, kPaintCount);
  car.gold = in.Int("gold", 0, kMaxPrice);
  car.cry = in.Int("cry", 0, kMaxPrice);
  if (auto gift = in.Find("gift_pack")) car.gift_pack = gift->Text();
  car.ai_turnmax = in.Number("ai_turnmax", 0, 10);
  car.ai_futuretime = in.Number("ai_futuretime", 0, 60);
  const JsonReader max = in.At("max_level");
  max.RequireSize(4);
  // The upper limit is the length of the price arrays, which keeps the indexes in RequireSteps
  // inside them. The order of the four entries must match CarStat, since MaxLevel uses the enum
  // value as the index.
  for (std::size_t i = 0; i < 4; ++i)
    car.max_level[i] = max.IntAt(i, 1, kLevelSteps);
  car.ctrl = ReadPerLevel(in.At("ctrl"), 0, 10);
  car.ctrl_ui = ReadPerLevel(in.At("ctrl_ui"), 0, 1e6);
  car.accelerate = ReadPerLevel(in.At("accelerate"), 0, 1e6);
  car.topSpeed = ReadPerLevel(in.At("topSpeed"), 0, 1e6);
  car.topSpeed_ui = ReadPerLevel(in.At("topSpeed_ui"), 0, 1e6);
  car.hp = ReadPerLevel(in.At("hp"), 1, 1e6);
  car.m_upgradeGoldHp = ReadPrices(in.At("m_upgradeGoldHp"));
  car.m_upgradeGoldTopSpeed = ReadPrices(in.At("m_upgradeGoldTopSpeed"));
  car.m_upgradeGoldAcc = ReadPrices(in.At("m_upgradeGoldAcc"));
  car.m_upgradeGoldCtrl = ReadPrices(in.At("m_upgradeGoldCtrl"));
  car.m_upgradeDiaHp = ReadPrices(in.At("m_upgradeDiaHp"));
  car.m_upgradeDiaTopSpeed = ReadPrices(in.At("m_upgradeDiaTopSpeed"));
  car.m_upgradeDiaAcc = ReadPrices(in.At("m_upgradeDiaAcc"));
  car.m_upgradeDiaCtrl = ReadPrices(in.At("m_upgradeDiaCtrl"));
  // These checks need max_level and both price arrays of the stat, so they have to stay below
  // those reads. Each call must pair the gold and crystal arrays of one stat with that same stat's
  // maximum.
  RequireSteps(in, "m_upgradeGoldHp", car.m_upgradeGoldHp, car.m_upgradeDiaHp,
               car.MaxLevel(CarStat::kHp));
  RequireSteps(in, "m_upgradeGoldTopSpeed", car.m_upgradeGoldTopSpeed, car.m_upgradeDiaTopSpeed,
               car.MaxLevel(CarStat::kSpeed));
  RequireSteps(in, "m_upgradeGoldAcc", car.m_upgradeGoldAcc, car.m_upgradeDiaAcc,
               car.MaxLevel(CarStat::kAcc));
  RequireSteps(in, "m_upgradeGoldCtrl", car.m_upgradeGoldCtrl, car.m_upgradeDiaCtrl,
               car.MaxLevel(CarStat::kCtrl));
  // The loop index is the parameter id, so the order of kCarParamNames decides which slot
  // Physics(id) returns.
  for (std::size_t id = 0; id < kCarParamCount; ++id)
    car.physics[id] = in.Number(kCarParamNames[id]);
  return car;
}

}  // namespace

std::optional<UpgradeCost> CarRow::StepPrice(CarStat stat, int from_level) const {
  // A default CarRow has max_level 0, so it has no step to price. The last test bounds the array
  // index independently of max_level, which matters for a row that was not filled by ReadCar.
  if (from_level < 1 || from_level >= MaxLevel(stat) || from_level >= kLevelSteps)
    return std::nullopt;
  // Going from level 3 to level 4 reads index 3, the fourth entry. Index 0 is never read here
  // because from_level is at least 1.
  const auto next = static_cast<std::size_t>(from_level);  // entry from_level + 1, 1-based
  switch (stat) {
    case CarStat::kHp:
      return UpgradeCost{m_upgradeGoldHp[next], m_upgradeDiaHp[next]};
    case CarStat::kSpeed:
      return UpgradeCost{m_upgradeGoldTopSpeed[next], m_upgradeDiaTopSpeed[next]};
    case CarStat::kAcc:
      return UpgradeCost{m_upgradeGoldAcc[next], m_upgradeDiaAcc[next]};
    case CarStat::kCtrl:
      return UpgradeCost{m_upgradeGoldCtrl[next], m_upgradeDiaCtrl[next]};
  }
  // Reached only when stat holds a value outside the four enumerators.
  return std::nullopt;
}

double CarRow::Physics(int id) const {
  if (id < 0 || id >= kCarParamCount) return 0;
  return physics[static_cast<std::size_t>(id)];
}

CarTable CarTable::Load(const JsonReader& in) {
  in.RequireObject();
  CarTable table;
  for (const std::string& name : in.Keys()) {
    const JsonReader cars = in.At(name);
    // Every class must have the same number of rows, so a car id from 1 to kCarCount is valid in
    // whichever class it is looked up.
    cars.RequireSize(kCarCount);
    CarClass rows;
    for (std::size_t i = 0; i < cars.Size(); ++i)
      rows.push_back(ReadCar(cars.At(i)));
    table.classes_.emplace(name, std::move(rows));
  }
  // An object without members skips the loop, so the empty case is caught here.
  if (table.classes_.empty()) in.Fail("must hold at least one car class");
  return table;
}

const CarClass* CarTable::FindClass(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  // The returned pointer refers to the table's own storage and must not outlive it.
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

const CarRow* CarTable::Find(std::string_view car_class, int car_id) const {
  const CarClass* cars = FindClass(car_class);
  // An unknown class and an id out of range both come back as null, so a caller cannot tell them
  // apart from the result.
  return cars ? Find(*cars, car_id) : nullptr;
}

const CarRow* CarTable::Find(const CarClass& cars, int car_id) {
  // Car id 1 is element 0; the test comes before the cast, as a zero or negative id would
  // otherwise wrap to a huge index.
  if (car_id < 1 || car_id > static_cast<int>(cars.size())) return nullptr;
  return &cars[static_cast<std::size_t>(car_id - 1)];
}

CarInfo CarInfo::Load(const JsonReader& in) {
  RequireKeySet(in, {"size", "max_data"});
  CarInfo info;
  const JsonReader size = in.At("size");
  info.size = size.Int();
  // Ties the stated size to the constant that CarTable::Load requires of each class.
  if (info.size != kCarCount) size.Fail("must be " + std::to_string(kCarCount));
  const JsonReader max = in.At("max_data");
  max.RequireSize(info.max_data.size());
  for (std::size_t i = 0; i < info.max_data.size(); ++i) {
    info.max_data[i] = max.NumberAt(i, 0, 1e6);
    // The range above starts at 0, so zero needs its own refusal.
    if (info.max_data[i] <= 0) max.At(i).Fail("must be more than 0");
  }
  return info;
}

}  // namespace data
