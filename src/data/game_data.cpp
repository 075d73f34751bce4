#include "data/game_data.hpp"

namespace data {

GameData GameData::Load(const std::filesystem::path& dir) {
  GameData data;
  data.channels = ChannelTable::Load(dir / "channels.json");
  data.sounds = SoundTable::Load(dir / "sounds.json");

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

}  // namespace data
