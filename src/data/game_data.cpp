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

}  // namespace data
