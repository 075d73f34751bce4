/*
 * Loads the static tables into one GameData and stops at the first broken rule: a failed check
 * throws, so no partly filled GameData is returned. Tables are read in dependency order. Channels
 * come first because their list of existing channels goes to the shop, VIP, sign-in and prize
 * wheel loaders; levels come before the story, and cars before the racers. References between
 * tables that load far apart, from levels to prizes and from cars and racers to shop packs, are
 * checked at the end. The lookups below read the finished tables and give a default for a missing
 * row.
 */
#include "data/game_data.hpp"

#include "data/json_reader.hpp"
#include "data/key_set.hpp"

namespace data {

namespace {

// A car or racer's gift_pack names a pack that every channel's shop sells.
void RequireGiftPack(const JsonReader& row, const ShopTable& shop) {
  // A row without the field and a row with an empty text both mean "no pack"; a value that is not
  // a text still fails in Text().
  const auto field = row.Find("gift_pack");
  if (!field) return;
  const std::string key = field->Text();
  if (key.empty()) return;
  // Fail throws, so the message names the first channel that lacks the pack and later channels are
  // not looked at.
  for (const auto& [channel, shop_row] : shop.All())
    if (!shop_row.GiftIndex(key))
      field->Fail("must name a gift pack of exl_shop_info (" + channel + " has none called " + key +
                  ")");
}

// Each prize id of the career's shape names a sequence of the prize table it is drawn from.
void RequirePrizeSequences(const JsonReader& list, const NestedInts& ids, const PrizeTable& table,
                           std::string_view table_name) {
  // `ids` has to be the loaded form of `list`, position for position, because i and j index both.
  // A bad ids[2][0] is then reported at level_cup_giftid[2][0], the place to edit in the file.
  for (std::size_t i = 0; i < ids.size(); ++i)
    for (std::size_t j = 0; j < ids[i].size(); ++j)
      if (!table.Sequence(ids[i][j]))
        list.At(i).At(j).Fail("must name a prize sequence lucky_seq_<id> of " +
                              std::string(table_name));
}

}  // namespace

// The DataFiles is a temporary that ends when this call returns, so nothing stored in a GameData
// may point into it.
GameData GameData::Load(const std::filesystem::path& dir) {
  return Load(DataFiles(dir));
}

GameData GameData::Load(const DataFiles& files) {
  GameData data;
  data.channels = ChannelTable::Load(files.Root("channels.json"));
  data.sounds = SoundTable::Load(files.Root("sounds.json"));

  // Levels, story, cars, racers, items, pendants and AI.
  const JsonReader level_file = files.Root("levels.json");
  RequireKeySet(level_file, {"exl_level_data", "exl_level_data_info"});
  data.exl_level_data_info = LevelInfo::Load(level_file.At("exl_level_data_info"));
  // The level rows are loaded against the level info, so the info has to be filled one step
  // earlier.
  data.exl_level_data = LevelTable::Load(level_file.At("exl_level_data"), data.exl_level_data_info);
  const JsonReader story_file = files.Root("story.json");
  RequireKeySet(story_file, {"exl_story_data"});
  // The story gets both the raw level JSON and the loaded level table, which is why levels.json is
  // read before it.
  data.exl_story_data = StoryTable::Load(story_file.At("exl_story_data"),
                                         level_file.At("exl_level_data"), data.exl_level_data);
  const JsonReader car_file = files.Root("cars.json");
  RequireKeySet(car_file, {"exl_car_data", "exl_car_data_info"});
  data.exl_car_data = CarTable::Load(car_file.At("exl_car_data"));
  data.exl_car_data_info = CarInfo::Load(car_file.At("exl_car_data_info"));
  const JsonReader role_file = files.Root("roles.json");
  RequireKeySet(role_file, {"exl_role_data", "role_data"});
  // Racers are loaded against the car table, which has to be complete by now.
  data.exl_role_data = RoleTable::Load(role_file.At("exl_role_data"), data.exl_car_data);
  data.role_data = RoleCounts::Load(role_file.At("role_data"));
  const JsonReader item_file = files.Root("items.json");
  RequireKeySet(item_file, {"exl_item_info"});
  data.exl_item_info = ItemTable::Load(item_file.At("exl_item_info"));
  const JsonReader power_file = files.Root("powers.json");
  RequireKeySet(power_file, {"exl_power_info"});
  data.exl_power_info = PowerTable::Load(power_file.At("exl_power_info"));
  const JsonReader ai_file = files.Root("ai.json");
  RequireKeySet(ai_file, {"exl_ai_info"});
  data.exl_ai_info = AiTable::Load(ai_file.At("exl_ai_info"));

  // Shop, VIP, sign-in, gift codes, prizes, symbols, tips, tasks, achievements and titles.
  const std::vector<std::string>& known = data.channels.ExistingChannels();
  data.exl_shop_info = LoadShopTable(files.Root("shop.json"), known);
  data.exl_vip_info = LoadVipTable(files.Root("vip.json"), known);
  data.exl_sign_in_info = LoadSignInTable(files.Root("sign_in.json"), known);
  data.gift_code = GiftCodeTable::Load(files.Root("gift_code.json"));
  data.prizes = PrizeTables::Load(files.Root("prizes.json"));
  data.gift_symbol_data = GiftSymbolTable::Load(files.Root("symbols.json"));
  data.net_slot_gift_info = PrizeWheelTable::Load(files.Root("prize_wheel.json"), known);
  data.tips_symbol = TipTable::Load(files.Root("tips.json"));
  data.exl_task_data = TaskTable::Load(files.Root("tasks.json"));
  data.exl_achive_data = AchievementTable::Load(files.Root("achievements.json"));
  data.racer_title_data = TitleTable::Load(files.Root("titles.json"));

  // These checks wait until here because the level info is loaded long before the prize tables
  // that its ids point into. The raw JSON is opened again only so that a failure can name its
  // exact place.
  const JsonReader info_file = level_file.At("exl_level_data_info");
  RequirePrizeSequences(info_file.At("level_cup_giftid"), data.exl_level_data_info.level_cup_giftid,
                        data.prizes.top_gift, "top_gift");
  RequirePrizeSequences(info_file.At("level_mainlevel_gifetid"),
                        data.exl_level_data_info.level_mainlevel_gifetid, data.prizes.top_gift_2,
                        "top_gift_2");

  // The shop offers these packs for cars and racers not owned yet.
  const JsonReader car_classes = car_file.At("exl_car_data");
  // Cars are grouped by class, each class holding a list of rows, hence two loops; the racers
  // below are direct members of one object and need only one.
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

// The count is read from secondary level 1 alone; counts on later rows of the same map have no
// effect here. Without that row the result is 0.
int GameData::LevelUnlockCount(int main) const {
  const LevelRow* row = exl_level_data.Find(main, 1);
  return row == nullptr ? 0 : row->m_unlockCount;
}

// A number without a row gives 1, unlike the two lookups above, which fall back to 0.
int GameData::AchievementCount(int n) const {
  const RewardRow* row = exl_achive_data.Row(n);
  return row == nullptr ? 1 : row->count;
}

}  // namespace data
