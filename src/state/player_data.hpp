#pragma once
// playerdata: the player's persistent state outside the race, and the owner of the save table.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/save_table.hpp"

class Game;

namespace state {

class SaveReader;

class PlayerData {
 public:
  explicit PlayerData(Game& game);

  // Native entry points: fill the table in the fixed order, read it back in the fixed order.
  void Save(platform::SaveTable& table) const;
  void Load(const platform::SaveTable& table);

  // Sizes every per-car, per-racer, per-map, per-cup and per-gift list (start-up, before any load).
  void SizeLists(int gift_count);

  // Pads the car and racer lists to the table counts.
  void CarsInit();
  void RolesInit();
  // The VIP level from the VIP points; returns the levels gained.
  int ProcessVip();
  // Adds the VIP points of a product, then ProcessVip.
  int VipExp(int product_id);
  // Every gift code redeemable again.
  void GiftCodeTime();
  // floor(100 x cars owned / 14) and floor(100 x racers owned / 5).
  std::pair<int, int> GetCarsAndRolesPercent() const;
  // The developer switch's unlock: every car and racer owned, tutorials done, no money.
  void Deblocking();
  // Marks gift pack NUMBER (from 1) bought, so that it is no longer offered.
  void MarkGiftBought(int number);
  // Every racer is owned.
  bool AllRacersOwned() const;
  // The racers' pack counts as bought once every racer is owned.
  void MarkRacersPackOnceAllOwned();
  // The first tutorial race's flag, 1 once it was raced to its end (the list's first entry).
  int& FirstRaceTutorial() { return m_tutorial_level.at(0); }
  // The car-shop, racer-shop and item-shop tutorials' flags (the list's second to fourth entries).
  int& CarShopTutorial() { return m_tutorial_level.at(1); }
  int& RacerShopTutorial() { return m_tutorial_level.at(2); }
  int& ItemShopTutorial() { return m_tutorial_level.at(3); }

  // The gift-code keys, in table order.
  static const std::vector<std::string>& GiftCodeKeys();

  int m_gold = 150;
  int m_crystal = 0;
  int m_vip = 0;
  int m_vipexp = 0;
  int m_roleid = 1;
  std::vector<int> m_roles;
  std::vector<int> m_cars;
  std::vector<int> m_cars_skins;
  std::vector<int> m_tutorial_level;
  int m_firstlose = 0;
  std::vector<int> m_levellocks_normal;
  std::vector<int> m_levellocks_cup;
  std::vector<int> m_cuplevel;
  std::vector<int> m_level_gift_data;
  std::vector<int> m_gift_data;
  std::map<std::string, double> m_giftcodetime;
  double m_opentime = 0;
  int m_opennum = 1;
  bool m_openreg = true;
  double m_nowtime = 0;
  double m_beforetime = 0;
  int m_newday = 1;
  int m_havesave = 0;
  int m_luckstage = 1;
  int m_title_level = 0;
  int m_title_id = 0;
  int m_netrace_count = 3;
  int m_festrace_count = 3;
  int m_gravityctrl = 0;
  int m_evaluate = 0;
  int m_vedioad = 0;

 private:
  void LoadOwnKeys(const SaveReader& in);
  Game& game_;
};

}  // namespace state
