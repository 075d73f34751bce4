#include "data/game_data.hpp"

#include "data/json_reader.hpp"

namespace data {

GameData GameData::Load(const std::filesystem::path& dir) {
  GameData data;
  data.channels = ChannelTable::Load(dir / "channels.json");
  data.sounds = SoundTable::Load(dir / "sounds.json");

  // Levels, story, cars, racers, items, pendants and AI.
  {
    const auto read = [&](const char* name) { return JsonReader::ParseFile(dir / name); };
    const auto file = [&](const char* name) { return (dir / name).string(); };
    const nlohmann::json levels = read("levels.json");
    const JsonReader level_file(levels, file("levels.json"));
    data.exl_level_data_info = LevelInfo::Load(level_file.At("exl_level_data_info"));
    data.exl_level_data =
        LevelTable::Load(level_file.At("exl_level_data"), data.exl_level_data_info);
    const nlohmann::json story = read("story.json");
    data.exl_story_data =
        StoryTable::Load(JsonReader(story, file("story.json")).At("exl_story_data"),
                         level_file.At("exl_level_data"), data.exl_level_data);
    const nlohmann::json cars = read("cars.json");
    const JsonReader car_file(cars, file("cars.json"));
    data.exl_car_data = CarTable::Load(car_file.At("exl_car_data"));
    data.exl_car_data_info = CarInfo::Load(car_file.At("exl_car_data_info"));
    const nlohmann::json roles = read("roles.json");
    const JsonReader role_file(roles, file("roles.json"));
    data.exl_role_data = RoleTable::Load(role_file.At("exl_role_data"), data.exl_car_data);
    data.role_data = RoleCounts::Load(role_file.At("role_data"));
    const nlohmann::json items = read("items.json");
    data.exl_item_info = ItemTable::Load(JsonReader(items, file("items.json")).At("exl_item_info"));
    const nlohmann::json powers = read("powers.json");
    data.exl_power_info =
        PowerTable::Load(JsonReader(powers, file("powers.json")).At("exl_power_info"));
    const nlohmann::json ai = read("ai.json");
    data.exl_ai_info = AiTable::Load(JsonReader(ai, file("ai.json")).At("exl_ai_info"));
  }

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
