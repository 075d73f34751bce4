// Start-up, the channel and its switches, and the events the shell reports.

#include <algorithm>
#include <cmath>

#include "core/format.hpp"
#include "core/saturating.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/pages/shell_pages.hpp"

namespace rq = platform::system_request_type;

// An omitted channel means the current one, read afresh on each call, so the answer follows a
// channel change; a given but empty channel is looked up as it stands.
bool Game::CtrlByChannel(state::ChannelSwitch name, std::optional<std::string_view> channel) {
  const std::string current = channel ? std::string(*channel) : ChannelName();
  return tables.channels.CtrlByChannel(state::SwitchName(name), current, &log);
}

bool Game::IsExistingChannel(std::string_view channel) {
  return tables.channels.IsExistingChannel(channel, &log);
}

const data::VipRow& Game::VipRow() {
  return tables.exl_vip_info.For(ChannelName(), log);
}

const data::ShopRow& Game::ShopRow() {
  return tables.exl_shop_info.For(ChannelName(), log);
}

int Game::GameInit() {
  if (gameinit_) {
    log.Print("game already started");
    return 1;
  }
  // Set before the first request, so a nested or later call returns 1 above without running any
  // Init again.
  gameinit_ = true;
  log.Print("game");
  bridge.SystemRequest(rq::SE_CHANNEL_NUM);
  bridge.SystemRequest(rq::SE_CARRIERS_SUBFIX);

  const std::string channel = ChannelName();
  log.Print("channel " + channel);
  // A channel the tables don't list is replaced by their first one. This comes before the switches
  // and ShopRow below, which ask for the channel name again instead of using the local copy.
  if (!IsExistingChannel(channel)) bridge.SetChannel(tables.channels.FirstChannel());

  const char* logo = nullptr;
  // At most one logo page opens: with both switches on, zvbox wins, and with neither, logo stays
  // null and no page is opened.
  if (CtrlByChannel(state::ChannelSwitch::ctrl_zv_init))
    logo = "zvbox";
  else if (CtrlByChannel(state::ChannelSwitch::ctrl_lorquin_init))
    logo = "lqlogo";
  if (logo != nullptr) {
    try {
      ui.OpenWindow(logo);
    } catch (const platform::UiError& e) {
      // A logo page that fails to open costs only the logo: the error is logged and the Init calls
      // below still run.
      log.Print(std::string("start-up page not opened: ") + e.what());
    }
  }

  events_manager.Init();
  GameLevel.Init();
  playerdata.CarsInit();
  playerdata.RolesInit();
  playerdata.GiftCodeTime();
  PlayerCarData.Init();
  Task.Init();
  Achievement.Init();
  TiredData.Init();

  // One zeroed entry for each gift key of the channel's row, but at least seven: 4 keys give 7
  // entries, 9 keys give 9.
  playerdata.m_gift_data.assign(std::max<std::size_t>(ShopRow().gift_key.size(), 7), 0);

  bridge.SystemRequest(rq::SE_SOUND);
  return 1;
}

void Game::SetShopGiftNet() {
  double value = bridge.QueryPromotion(ChannelName() + "_" + ChannelSub, "netgift");
  log.Print("giftids " + core::NumberText(value));
  // Zero, negative, NaN and infinite answers all leave the row's own list as it was; NaN fails the
  // first test because no comparison with it holds.
  if (!(value > 0) || !std::isfinite(value)) return;
  data::ShopRow& row = tables.exl_shop_info.MutableFor(ChannelName(), log);
  std::vector<int>& list = row.dialog.end_menu;
  // The shell's number must name gift indexes of the row; any other digit is refused.
  const double gifts = static_cast<double>(row.gift_key.size());
  constexpr int kWeights[] = {1000, 100, 10, 1};
  // Splits the number into four places, highest first. With at least 5 gift keys, 2305 gives 2, 3,
  // 0 and 5: entries 0, 1 and 3 are overwritten, while the zero leaves entry 2 as it was.
  for (std::size_t i = 0; i < 4; ++i) {
    const double part = std::floor(value / kWeights[i]);
    value -= part * kWeights[i];
    if (part <= 0) continue;
    if (part > gifts) {
      log.Print("giftid " + std::to_string(i + 1) + " refused: " + core::NumberText(part));
      continue;
    }
    const int digit = static_cast<int>(part);
    // Grows the list just far enough for this place; skipped places that did not exist before
    // become 0.
    if (list.size() <= i) list.resize(i + 1, 0);
    list[i] = digit;
    log.Print("giftid " + std::to_string(i + 1) + " " + std::to_string(digit));
  }
}

void Game::OnConsole(std::string_view command, double number) {
  if (command == "OnModifyName" || command == "OnPhoneNum") {
    ui.Broadcast(ui.Desktop(), command, 0, 0);
  } else if (command == "Video") {
    // One video pays once: a repeated callback finds nothing pending.
    if (VideoType == "freeCrystal") {
      // Cleared before the reward is given, so a callback arriving during VideoReward already
      // finds nothing pending.
      VideoType.reset();
      pages.shell.pop_get.VideoReward();
    } else if (VideoType == "revive") {
      // The request is dropped only when VedioEnd accepts it; otherwise it stays pending and a
      // later callback can try again.
      if (pages.race.revive.VedioEnd()) VideoType.reset();
    }
  } else if (command == "gold" || command == "crystal") {
    // The bound of 1e9 keeps the cast to int below in range, and NaN or infinity is refused with
    // it. Negative amounts within the bound pass.
    if (!std::isfinite(number) || std::fabs(number) > 1e9) {
      log.Print("console amount refused");
      return;
    }
    // The shell's amounts are added directly, not through the shop.
    const int amount = static_cast<int>(number);
    // The fraction was cut off by the cast, so 12.9 adds 12, and the pop-up shows that same whole
    // amount.
    core::AddSaturating(command == "gold" ? playerdata.m_gold : playerdata.m_crystal, amount);
    pages.shell.pop_get.Present(command == "gold" ? "gold" : "crystal", amount);
  }
}
