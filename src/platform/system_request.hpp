/*
 * Names the integers that stand for requests and page changes, so that code can pass a constant
 * instead of a bare number. Requests lie between 0 and 107 with gaps, page visibility between 200
 * and 205, so no number belongs to both groups. SystemEvent is an alias of the request namespace,
 * not a second set: SystemEvent::SE_EXIT and system_request_type::SE_EXIT are the same constant.
 */
#pragma once
// The numbered requests sent with the bridge's SystemRequest.

namespace platform::system_request_type {

inline constexpr int SE_EXIT = 0;
inline constexpr int SE_RATE = 1;
inline constexpr int SE_MOREGAME = 2;
inline constexpr int SE_CHARGE = 3;
inline constexpr int SE_UPDATE_USERNAME = 4;
inline constexpr int SE_VIBRATOR = 5;
inline constexpr int SE_LEADERBOARD = 6;
inline constexpr int SE_GAME_START = 10;
inline constexpr int SE_GAME_PAUSE = 11;
inline constexpr int SE_GAME_RESUME = 12;
inline constexpr int SE_GAME_WIN = 13;
inline constexpr int SE_GAME_LOSE = 14;
inline constexpr int SE_SHOW_INTER = 20;
inline constexpr int SE_SHOW_BANNER = 21;
inline constexpr int SE_HIDE_BANNER = 22;
// Two names share 23 here and three share 24 below, so a receiver cannot tell which name was used,
// and a switch that lists two of them as cases does not compile.
inline constexpr int SE_VIDEO_AVAILABLE = 23;
inline constexpr int SE_VEDIO_LOAD = 23;
inline constexpr int SE_VIDEO = 24;
inline constexpr int SE_VEDIO = 24;
inline constexpr int SE_PLAY_VIDEO = 24;
inline constexpr int SE_DISABLE_AD = 25;
inline constexpr int SE_GOOGLEPLUS = 30;
inline constexpr int SE_GOOGLEPLUS_AVAILABLE = 31;
inline constexpr int SE_FACEBOOK = 32;
inline constexpr int SE_FACEBOOK_LOGIN = 33;
inline constexpr int SE_FACEBOOK_LOGOUT = 34;
inline constexpr int SE_FACEBOOK_INVITE = 35;
inline constexpr int SE_FACEBOOK_AVAILABLE = 36;
inline constexpr int SE_TWITTER = 37;
inline constexpr int SE_SHOW_NATIVE = 38;
inline constexpr int SE_HIDE_NATIVE = 39;
inline constexpr int SE_CLOUD_SAVE = 40;
inline constexpr int SE_CLOUD_RESTORE = 41;
inline constexpr int SE_EGAME = 99;
inline constexpr int SE_SOUND = 100;
inline constexpr int SE_GIFTCODE_SUCCEED = 101;
inline constexpr int SE_LUCKY_DRAW = 102;
inline constexpr int SE_SIGN_IN = 103;
inline constexpr int SE_NET_LUCKYDRAW = 104;
inline constexpr int SE_CARRIERS_SUBFIX = 105;
inline constexpr int SE_CHANNEL_NUM = 107;

}  // namespace platform::system_request_type

namespace platform {

namespace SystemEvent = system_request_type;

// When the shop, the title page or hub, and the result page show and hide.
namespace page_visibility {
inline constexpr int kShopShown = 200;
inline constexpr int kShopHidden = 201;
// One number covers two pages, so it does not say by itself which of them was shown.
inline constexpr int kTitleOrHubShown = 202;
inline constexpr int kHubHidden = 203;
inline constexpr int kResultSettled = 204;
inline constexpr int kResultClosed = 205;
}  // namespace page_visibility

}  // namespace platform
