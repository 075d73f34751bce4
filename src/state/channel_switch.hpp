#pragma once
// The feature switches of the channel table. An enum, so that a misspelt switch
// fails to compile instead of reading as a switch that is on everywhere.

#include <array>
#include <cstddef>
#include <string_view>

namespace state {

enum class ChannelSwitch {
  ctrl_zv_moregame,
  ctrl_zv_exit,
  ctrl_zv_callcenter,
  ctrl_zv_init,
  ctrl_lorquin_init,
  ctrl_lucky_draw,
  ctrl_promotion,
  ctrl_ad,
  ctrl_zvad,
  ctrl_no_dov_logo,
  ctrl_no_close,
  ctrl_vedio,
  ctrl_restored,
  ctrl_net_dailygift,
  ctrl_nomoregame_exit,
  ctrl_exchange_hide,
  ctrl_showcallcenter,
  ctrl_net_time,
  ctrl_rate,
  ctrl_rate_crystal,
  ctrl_rate_dialog,
};

inline constexpr std::array<std::string_view, 21> kChannelSwitchNames = {
    "ctrl_zv_moregame",
    "ctrl_zv_exit",
    "ctrl_zv_callcenter",
    "ctrl_zv_init",
    "ctrl_lorquin_init",
    "ctrl_lucky_draw",
    "ctrl_promotion",
    "ctrl_ad",
    "ctrl_zvad",
    "ctrl_no_dov_logo",
    "ctrl_no_close",
    "ctrl_vedio",
    "ctrl_restored",
    "ctrl_net_dailygift",
    "ctrl_nomoregame_exit",
    "ctrl_exchange_hide",
    "ctrl_showcallcenter",
    "ctrl_net_time",
    "ctrl_rate",
    "ctrl_rate_crystal",
    "ctrl_rate_dialog",
};

// The switch's name in the channel table.
constexpr std::string_view SwitchName(ChannelSwitch s) {
  return kChannelSwitchNames[static_cast<std::size_t>(s)];
}

}  // namespace state

static_assert(state::kChannelSwitchNames.size() ==
              static_cast<std::size_t>(state::ChannelSwitch::ctrl_rate_dialog) + 1);
