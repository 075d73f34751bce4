#pragma once
// Names of the control events the controls send.

#include <string_view>

// In a namespace of their own: RADIO_DISABLE is also a radio button's state.
namespace ui::events {

inline constexpr std::string_view BN_CLICK = "BN_CLICK";
inline constexpr std::string_view BN_CHECK = "BN_CHECK";
inline constexpr std::string_view BN_UNCHECK = "BN_UNCHECK";
inline constexpr std::string_view RADIO_CHECK = "RADIO_CHECK";
inline constexpr std::string_view RADIO_SETCHECK = "RADIO_SETCHECK";
inline constexpr std::string_view RADIO_ENABLE = "RADIO_ENABLE";
inline constexpr std::string_view RADIO_DISABLE = "RADIO_DISABLE";
inline constexpr std::string_view LBN_SELECT = "LBN_SELECT";
inline constexpr std::string_view SLD_CHANGE = "SLD_CHANGE";
inline constexpr std::string_view TREE_EXPAND = "TREE_EXPAND";
inline constexpr std::string_view TREE_UNEXPAND = "TREE_UNEXPAND";
inline constexpr std::string_view TREE_SELECT_CHANGE = "TREE_SELECT_CHANGE";
inline constexpr std::string_view UI_PRINT = "UI_PRINT";
inline constexpr std::string_view ANIM_END = "ANIM_END";

// The desktop's console commands.
inline constexpr std::string_view kDesktop = "Desktop";
inline constexpr std::string_view OnModifyName = "OnModifyName";
inline constexpr std::string_view OnPhoneNum = "OnPhoneNum";

}  // namespace ui::events
