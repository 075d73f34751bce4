#pragma once
// The state numbers the controls share with the pages that read them.

namespace ui {

inline constexpr int BUTTON_NORMAL = 0;
inline constexpr int BUTTON_PRESS = 1;
inline constexpr int CHECKBOX_NORMAL = 0;
inline constexpr int CHECKBOX_CHECKED = 1;
inline constexpr int RADIO_NORMAL = 0;
inline constexpr int RADIO_CHECKED = 1;
inline constexpr int RADIO_DISABLE = 2;
inline constexpr int MATERIAL_RADIO_NORMAL = 0;
inline constexpr int MATERIAL_RADIO_CHECKED = 1;
inline constexpr int MATERIAL_RADIO_DISABLE = 2;
inline constexpr int STEER_BUTTON_NORMAL = 0;
inline constexpr int STEER_BUTTON_PRESS = 1;
inline constexpr int TAB_NORMAL = 0;
inline constexpr int TAB_MOVING = 1;
inline constexpr int TAB_STATE_AUTO_SLIDE = 1;
inline constexpr int TAB_STATE_FOLLOW_FINGER = 2;
inline constexpr int TAB_STATE_STOPING = 3;
inline constexpr int TAB_STATE_STOP = 4;
inline constexpr int TREE_NORMAL = 0;
inline constexpr int TREE_MOVING = 1;
inline constexpr int TREEITEM_NORMAL = 0;
inline constexpr int TREEITEM_EXPAND = 1;
inline constexpr int TREEITEM_SELECTED = 2;
inline constexpr int EVENT_TOUCHBEGIN = 3;
inline constexpr int EVENT_TOUCHMOVE = 4;
inline constexpr int EVENT_TOUCHEND = 5;
// The back key's code: every page closes or steps back on it.
inline constexpr int kBackKey = 27;

}  // namespace ui
