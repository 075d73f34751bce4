/*
 * Turns the integer code of a system request into readable text by scanning a constant table of
 * codes and names. The table puts two groups of constants, the SE_ requests and the page
 * visibility values, into one list, so a value found in both groups would give the names of both.
 * The table is never changed, so a lookup depends on the code alone.
 */
#include "runner/request_names.hpp"

#include <string_view>
#include <utility>

#include "platform/system_request.hpp"

namespace runner {

namespace {

namespace rq = platform::system_request_type;
namespace pv = platform::page_visibility;

// Every name of the request table, in code order; a code with several names lists each.
constexpr std::pair<int, std::string_view> kNames[] = {
    {rq::SE_EXIT, "SE_EXIT"},
    {rq::SE_RATE, "SE_RATE"},
    {rq::SE_MOREGAME, "SE_MOREGAME"},
    {rq::SE_CHARGE, "SE_CHARGE"},
    {rq::SE_UPDATE_USERNAME, "SE_UPDATE_USERNAME"},
    {rq::SE_VIBRATOR, "SE_VIBRATOR"},
    {rq::SE_LEADERBOARD, "SE_LEADERBOARD"},
    {rq::SE_GAME_START, "SE_GAME_START"},
    {rq::SE_GAME_PAUSE, "SE_GAME_PAUSE"},
    {rq::SE_GAME_RESUME, "SE_GAME_RESUME"},
    {rq::SE_GAME_WIN, "SE_GAME_WIN"},
    {rq::SE_GAME_LOSE, "SE_GAME_LOSE"},
    {rq::SE_SHOW_INTER, "SE_SHOW_INTER"},
    {rq::SE_SHOW_BANNER, "SE_SHOW_BANNER"},
    {rq::SE_HIDE_BANNER, "SE_HIDE_BANNER"},
    {rq::SE_VIDEO_AVAILABLE, "SE_VIDEO_AVAILABLE"},
    {rq::SE_VEDIO_LOAD, "SE_VEDIO_LOAD"},
    {rq::SE_VIDEO, "SE_VIDEO"},
    {rq::SE_VEDIO, "SE_VEDIO"},
    {rq::SE_PLAY_VIDEO, "SE_PLAY_VIDEO"},
    {rq::SE_DISABLE_AD, "SE_DISABLE_AD"},
    {rq::SE_GOOGLEPLUS, "SE_GOOGLEPLUS"},
    {rq::SE_GOOGLEPLUS_AVAILABLE, "SE_GOOGLEPLUS_AVAILABLE"},
    {rq::SE_FACEBOOK, "SE_FACEBOOK"},
    {rq::SE_FACEBOOK_LOGIN, "SE_FACEBOOK_LOGIN"},
    {rq::SE_FACEBOOK_LOGOUT, "SE_FACEBOOK_LOGOUT"},
    {rq::SE_FACEBOOK_INVITE, "SE_FACEBOOK_INVITE"},
    {rq::SE_FACEBOOK_AVAILABLE, "SE_FACEBOOK_AVAILABLE"},
    {rq::SE_TWITTER, "SE_TWITTER"},
    {rq::SE_SHOW_NATIVE, "SE_SHOW_NATIVE"},
    {rq::SE_HIDE_NATIVE, "SE_HIDE_NATIVE"},
    {rq::SE_CLOUD_SAVE, "SE_CLOUD_SAVE"},
    {rq::SE_CLOUD_RESTORE, "SE_CLOUD_RESTORE"},
    {rq::SE_EGAME, "SE_EGAME"},
    {rq::SE_SOUND, "SE_SOUND"},
    {rq::SE_GIFTCODE_SUCCEED, "SE_GIFTCODE_SUCCEED"},
    {rq::SE_LUCKY_DRAW, "SE_LUCKY_DRAW"},
    {rq::SE_SIGN_IN, "SE_SIGN_IN"},
    {rq::SE_NET_LUCKYDRAW, "SE_NET_LUCKYDRAW"},
    {rq::SE_CARRIERS_SUBFIX, "SE_CARRIERS_SUBFIX"},
    {rq::SE_CHANNEL_NUM, "SE_CHANNEL_NUM"},
    {pv::kShopShown, "shop shown"},
    {pv::kShopHidden, "shop hidden"},
    {pv::kTitleOrHubShown, "title or hub shown"},
    {pv::kHubHidden, "hub hidden"},
    {pv::kResultSettled, "result settled"},
    {pv::kResultClosed, "result closed"},
};

}  // namespace

std::string RequestName(int code) {
  std::string name;
  // The scan goes through the whole table instead of stopping at the first match, because several
  // entries may hold the same code. With entries A and B under one code, the first match makes "A"
  // and the second appends "/B", so table order is the order of the joined names. The view is made
  // a string first, as a plain literal is joined to it.
  for (const auto& [c, n] : kNames)
    if (c == code) name += (name.empty() ? "" : "/") + std::string(n);
  // Still empty here when no entry matched, which is how callers can tell an unnamed code.
  return name;
}

}  // namespace runner
