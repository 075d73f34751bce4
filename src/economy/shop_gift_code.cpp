// Gift codes the shell accepted: gold, crystals or one of the twenty gift records.
#include <cmath>
#include <limits>

#include "core/format.hpp"
#include "economy/shop.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"

namespace economy {

namespace {

// Turns the shell's answer to a gift-code request into gold, crystals or a gift record. An answer
// is dropped unless payments has an open code request, so RequestGiftCode opens one before asking
// the shell. Refused codes return early; a granted one reaches the shared save and success notice
// at the end.
constexpr int kGiftCodes = 20;

// Accepts 1 up to the largest int without a fraction: 250 passes, 0 and 2.5 do not. This makes the
// later cast to long long exact.
bool IsWholeAmount(double value) {
  return std::isfinite(value) && value == std::floor(value) && value >= 1 &&
         value <= static_cast<double>(std::numeric_limits<int>::max());
}

}  // namespace

void Shop::OnGiftCode(std::string_view key, double value) {
  if (!game.payments.TakeCode()) return;
  const std::string what = std::string(key) + " " + core::NumberText(value);
  if (key == "gold" || key == "crystal") {
    if (!IsWholeAmount(value)) {
      game.log.Print("shop: gift code " + what + " is no whole amount, ignored");
      return;
    }
    if (key == "gold")
      ChangeGold(static_cast<long long>(value));
    else
      ChangeCrystal(static_cast<long long>(value));
  } else if (key == "gift") {
    const data::GiftCode* code =
        value >= 1 && value <= kGiftCodes ? game.tables.gift_code.FindByValue(value) : nullptr;
    if (code == nullptr) {
      game.log.Print("shop: gift code " + what + " names no gift, ignored");
      return;
    }
    const std::string stamp = *data::GiftCodeTable::KeyOf(value);
    // The clock second, as every stored time of the game.
    const double now = std::floor(game.clock.Now());
    // A reference to the stored time. It is overwritten after the grant, so a refused repeat does
    // not push the waiting time further out.
    double& last = game.playerdata.m_giftcodetime[stamp];
    if (code->limit && now - last < data::GiftCode::kLimitSeconds) {
      game.log.Print("shop: gift code " + stamp + " used again within its week, ignored");
      return;
    }
    GetGift(0, code);
    last = now;
  } else {
    game.log.Print("shop: unknown gift code " + what + ", ignored");
    return;
  }
  game.bridge.Save();
  game.bridge.SystemRequest(platform::system_request_type::SE_GIFTCODE_SUCCEED);
}

void Shop::RequestGiftCode() {
  game.payments.OpenCode();
  game.bridge.SystemRequest(platform::system_request_type::SE_CHARGE);
}

}  // namespace economy
