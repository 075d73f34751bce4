// Start-up, the channel and its switches, and the events the shell reports.

#include <algorithm>
#include <cmath>

#include "core/format.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"

namespace rq = platform::system_request_type;

bool Game::CtrlByChannel(std::string_view name, std::optional<std::string_view> channel) {
  const std::string current = channel ? std::string(*channel) : ChannelName();
  return tables.channels.CtrlByChannel(name, current, &log);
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
  log.Print("game");
  bridge.SystemRequest(rq::SE_CHANNEL_NUM);
  bridge.SystemRequest(rq::SE_CARRIERS_SUBFIX);

  const std::string channel = ChannelName();
  log.Print("channel " + channel);
  if (!IsExistingChannel(channel)) bridge.SetChannel(tables.channels.FirstChannel());

  const char* logo = nullptr;
  if (CtrlByChannel("ctrl_zv_init"))
    logo = "zvbox";
  else if (CtrlByChannel("ctrl_lorquin_init"))
    logo = "lqlogo";
  if (logo != nullptr) {
    try {
      ui.OpenWindow(logo);
    } catch (const platform::UiError& e) {
      log.Print(std::string("start-up page not opened: ") + e.what());
    }
  }

  GameLevel.Init();
  playerdata.CarsInit();
  playerdata.RolesInit();
  playerdata.GiftCodeTime();
  PlayerCarData.Init();
  Task.Init();
  Achievement.Init();
  TiredData.Init();

  playerdata.m_gift_data.assign(std::max<std::size_t>(ShopRow().gift_key.size(), 7), 0);

  bridge.SystemRequest(rq::SE_SOUND);
  return 1;
}

void Game::SetShopGiftNet() {
  double value = bridge.QueryPromotion(ChannelName() + "_" + ChannelSub, "netgift");
  log.Print("giftids " + core::NumberText(value));
  if (!(value > 0)) return;
  std::vector<int>& list = tables.exl_shop_info.MutableFor(ChannelName(), log).dialog.end_menu;
  constexpr int kWeights[] = {1000, 100, 10, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    const int digit = static_cast<int>(std::floor(value / kWeights[i]));
    value -= digit * kWeights[i];
    if (digit <= 0) continue;
    if (list.size() <= i) list.resize(i + 1, 0);
    list[i] = digit;
    log.Print("giftid " + std::to_string(i + 1) + " " + std::to_string(digit));
  }
}

void Game::OnConsole(std::string_view command, double number) {
  const auto reward = [&](const char* kind, int amount) {
    pop_get.SetReward(kind, amount);
    try {
      ui.OpenDialog("pop_get");
    } catch (const platform::UiError& e) {
      log.Print(std::string("reward not shown: ") + e.what());
    }
    bridge.Save();
  };
  if (command == "OnModifyName" || command == "OnPhoneNum") {
    ui.Broadcast(ui.Desktop(), command, 0, 0);
  } else if (command == "Video") {
    if (VideoType == "freeCrystal") {
      if (bridge.RandUniform() < 0.9) {
        playerdata.m_gold += 500;
        reward("gold", 500);
      } else {
        playerdata.m_crystal += 2;
        reward("crystal", 2);
      }
    } else if (VideoType == "revive" && on_revive_video) {
      on_revive_video();
    }
  } else if (command == "gold" || command == "crystal") {
    if (!std::isfinite(number) || std::fabs(number) > 1e9) {
      log.Print("console amount refused");
      return;
    }
    const int amount = static_cast<int>(number);
    (command == "gold" ? playerdata.m_gold : playerdata.m_crystal) += amount;
    reward(command == "gold" ? "gold" : "crystal", amount);
  }
}
