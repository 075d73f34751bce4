#include "data/game_data.hpp"

#include "data/json_reader.hpp"
#include "data/key_set.hpp"

namespace data {

namespace {

// A car or racer's gift_pack names a pack that every channel's shop sells.
void RequireGiftPack(const JsonReader& row, const ShopTable& shop) {
  const auto field = row.Find("gift_pack");
  if (!field) return;
  const std::string key = field->Text();
  if (key.empty()) return;
  for (const auto& [channel, shop_row] : shop.All())
    if (!shop_row.GiftIndex(key))
      field->Fail("must name a gift pack of exl_shop_info (" + channel + " has none called " + key +
                  ")");
}

// Each prize id of the career's shape names a sequence of the prize table it is drawn from.
void RequirePrizeSequences(const JsonReader& list, const NestedInts& ids, const PrizeTable& table,
                           std::string_view table_name) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    for (std::size_t j = 0; j < ids[i].size(); ++j)
      if (!table.Sequence(ids[i][j]))
        list.At(i).At(j).Fail("must name a prize sequence lucky_seq_<id> of " +
                              std::string(table_name));
}

}  // namespace

GameData GameData::Load(const std::filesystem::path& dir) {
  GameData data;
  data.channels = ChannelTable::Load(dir / "channels.json");
  data.sounds = SoundTable::Load(dir / "sounds.json");

  // Levels, story, cars, racers, items, pendants and AI.
  const auto read = [&](const char* name) { return JsonReader::ParseFile(dir / name); };
  const auto file = [&](const char* name) { return (dir / name).string(); };
  const JsonDocument levels = read("levels.json");
  const JsonReader level_file(levels, file("levels.json"));
  RequireKeySet(level_file, {"exl_level_data", "exl_level_data_info"});
  data.exl_level_data_info = LevelInfo::Load(level_file.At("exl_level_data_info"));
  data.exl_level_data = LevelTable::Load(level_file.At("exl_level_data"), data.exl_level_data_info);
  const JsonDocument story = read("story.json");
  const JsonReader story_file(story, file("story.json"));
  RequireKeySet(story_file, {"exl_story_data"});
  data.exl_story_data = StoryTable::Load(story_file.At("exl_story_data"),
                                         level_file.At("exl_level_data"), data.exl_level_data);
  const JsonDocument cars = read("cars.json");
  const JsonReader car_file(cars, file("cars.json"));
  RequireKeySet(car_file, {"exl_car_data", "exl_car_data_info"});
  data.exl_car_data = CarTable::Load(car_file.At("exl_car_data"));
  data.exl_car_data_info = CarInfo::Load(car_file.At("exl_car_data_info"));
  const JsonDocument roles = read("roles.json");
  const JsonReader role_file(roles, file("roles.json"));
  RequireKeySet(role_file, {"exl_role_data", "role_data"});
  data.exl_role_data = RoleTable::Load(role_file.At("exl_role_data"), data.exl_car_data);
  data.role_data = RoleCounts::Load(role_file.At("role_data"));
  const JsonDocument items = read("items.json");
  const JsonReader item_file(items, file("items.json"));
  RequireKeySet(item_file, {"exl_item_info"});
  data.exl_item_info = ItemTable::Load(item_file.At("exl_item_info"));
  const JsonDocument powers = read("powers.json");
  const JsonReader power_file(powers, file("powers.json"));
  RequireKeySet(power_file, {"exl_power_info"});
  data.exl_power_info = PowerTable::Load(power_file.At("exl_power_info"));
  const JsonDocument ai = read("ai.json");
  const JsonReader ai_file(ai, file("ai.json"));
  RequireKeySet(ai_file, {"exl_ai_info"});
  data.exl_ai_info = AiTable::Load(ai_file.At("exl_ai_info"));

  // Shop, VIP, sign-in, gift codes, prizes, symbols, tips, tasks, achievements and titles.
  const std::vector<std::string>& known = data.channels.ExistingChannels();
  data.exl_shop_info = LoadShopTable(dir / "shop.json", known);
  data.exl_vip_info = LoadVipTable(dir / "vip.json", known);
  data.exl_sign_in_info = LoadSignInTable(dir / "sign_in.json", known);
  data.gift_code = GiftCodeTable::Load(dir / "gift_code.json");
  data.prizes = PrizeTables::Load(dir / "prizes.json");
  data.gift_symbol_data = GiftSymbolTable::Load(dir / "symbols.json");
  data.net_slot_gift_info = PrizeWheelTable::Load(dir / "prize_wheel.json", known);
  data.tips_symbol = TipTable::Load(dir / "tips.json");
  data.exl_task_data = TaskTable::Load(dir / "tasks.json");
  data.exl_achive_data = AchievementTable::Load(dir / "achievements.json");
  data.racer_title_data = TitleTable::Load(dir / "titles.json");

  const JsonReader info_file = level_file.At("exl_level_data_info");
  RequirePrizeSequences(info_file.At("level_cup_giftid"), data.exl_level_data_info.level_cup_giftid,
                        data.prizes.top_gift, "top_gift");
  RequirePrizeSequences(info_file.At("level_mainlevel_gifetid"),
                        data.exl_level_data_info.level_mainlevel_gifetid, data.prizes.top_gift_2,
                        "top_gift_2");

  // The shop offers these packs for cars and racers not owned yet.
  const JsonReader car_classes = car_file.At("exl_car_data");
  for (const std::string& name : car_classes.Keys())
    for (std::size_t i = 0; i < car_classes.At(name).Size(); ++i)
      RequireGiftPack(car_classes.At(name).At(i), data.exl_shop_info);
  const JsonReader role_rows = role_file.At("exl_role_data");
  for (const std::string& key : role_rows.Keys())
    RequireGiftPack(role_rows.At(key), data.exl_shop_info);
  return data;
}

int GameData::LevelMode(int main, int secondary) const {
  const LevelRow* row = exl_level_data.Find(main, secondary);
  return row == nullptr ? 0 : row->m_Mode;
}

int GameData::LevelUnlockCount(int main) const {
  const LevelRow* row = exl_level_data.Find(main, 1);
  return row == nullptr ? 0 : row->m_unlockCount;
}

int GameData::AchievementCount(int n) const {
  const RewardRow* row = exl_achive_data.Row(n);
  return row == nullptr ? 1 : row->count;
}

}  // namespace data
