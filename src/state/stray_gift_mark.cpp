#include "state/stray_gift_mark.hpp"

#include <cstddef>

#include "game.hpp"

namespace state {

namespace {

constexpr int kStrayPack = 6;

}  // namespace

void ClearStrayGiftMark(Game& game) {
  PlayerData& player = game.playerdata;
  std::vector<int>& bought = player.m_gift_data;
  const auto at = static_cast<std::size_t>(kStrayPack - 1);
  if (at >= bought.size() || bought[at] != 1) return;
  // The hub set the stray mark only with every racer owned.
  if (!player.AllRacersOwned()) return;
  const data::GiftPack* pack = game.ShopRow().Gift(kStrayPack);
  if (pack == nullptr || !pack->Lists(data::RewardKind::kCar)) return;
  // Buying or restoring the pack grants its cars, and a car once owned stays owned: a
  // mark without one of them came from no purchase. With them all owned the two look
  // alike, and the mark stays.
  for (std::size_t car = 0; car < pack->car.size(); ++car) {
    if (pack->car[car] == 0) continue;
    if (car < player.m_cars.size() && player.m_cars[car] != 0) continue;
    bought[at] = 0;
    game.log.Print("save: gift pack 6 was never bought, its mark cleared");
    return;
  }
}

}  // namespace state
