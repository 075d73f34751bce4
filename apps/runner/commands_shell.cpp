// The shell's side: start-up, console commands, the gift-offer configuration,
// promotion answers, and what the shell was asked.

#include <algorithm>
#include <charconv>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game.hpp"
#include "runner/commands.hpp"
#include "runner/nearest.hpp"
#include "runner/request_names.hpp"

namespace runner {

namespace {

using Kept = host::Record::Kept;

// The session's list of one kind of shell call.
const core::LineBuffer& KeptLines(Session& s, Kept kind) {
  return s.host().bridge().record().KeptLines(kind);
}

// "requests: 12 calls dropped since the start": the list let its oldest go.
std::string DroppedNote(const char* what, const core::LineBuffer& lines) {
  return std::string(what) + ": " + DroppedText(lines.dropped(), "calls") + " since the start";
}

// A check that only the whole list can settle fails once some of it was let go.
void NeedWholeList(const char* what, const core::LineBuffer& lines) {
  // ExpectFailed does not return, so a caller goes on only with a list that still holds its oldest
  // line. One dropped line is enough to fail.
  if (lines.dropped() != 0) ExpectFailed(DroppedNote(what, lines) + "; the check needs them");
}

// Unlike the checks, showing does not fail on a shortened list: the note comes first, then the
// lines that are left.
void ShowKind(Session& s, const char* what, Kept kind) {
  const core::LineBuffer& lines = KeptLines(s, kind);
  if (lines.dropped() != 0) s.out() << DroppedNote(what, lines) << "\n";
  for (std::size_t i = 0; i < lines.size(); ++i)
    s.out() << lines.Line(i) << "\n";
}

}  // namespace

// Both start and reload come through here. Reload reads app_started before Restart and calls this
// between Restart and the load, so GameInit meets a game without loaded values.
void StartApp(Session& s) {
  s.app_started = true;
  s.game().GameInit();
  // The phone answers start-up's requests by the next frame.
  s.Frame(0);
}

namespace {

// Picks a branch by a[1]. Word counts include "shell" itself, so "shell luck yes" is three words,
// and each branch checks its count before it reads further words. Some branches call the game at
// once (console, zvctrl, call); others only leave an answer on the bridge.
void Shell(Session& s, const Args& a) {
  // Malformed must not return: a[1] is read right after this check, and the branches below index
  // their words on the same footing.
  if (a.size() < 2)
    Malformed(
        "usage: shell console|zvctrl|promotion|phone|channel-number|promotion-ready|luck|moregames|"
        "signin|isnetwork|loading|call|answer|symbol|player|qq|pay|restore|code|purchased|"
        "restored|giftcode ...");
  Game& game = s.game();
  const std::string& what = a[1];
  if (what == "console") {
    if (a.size() < 3 || a.size() > 4) Malformed("usage: shell console CMD [NUMBER]");
    game.OnConsole(a[2], a.size() == 4 ? ParseNumber(a[3], "the number") : 0);
  } else if (what == "zvctrl") {
    // shell zvctrl [GIFTS|-] [GETFONT TOUCH POP FINGER]
    if (a.size() != 3 && a.size() != 7)
      Malformed("usage: shell zvctrl GIFTS|- [GETFONT TOUCH POP FINGER]");
    // "-" leaves the optional empty, which SetZvCtrl can tell from a text. The view points into
    // a[2], so it is good only while the command's words live.
    std::optional<std::string_view> gifts;
    if (a[2] != "-") gifts = a[2];
    // Used as they stand when only GIFTS is given. The four style values come all or none: seven
    // words fill v from a[3] to a[6].
    int v[4] = {5, 0, 0, 0};
    if (a.size() == 7)
      for (int i = 0; i < 4; ++i)
        v[i] = static_cast<int>(ParseInt(a[static_cast<std::size_t>(3 + i)], "a style value"));
    game.SetZvCtrl(gifts, v[0], v[1], v[2], v[3]);
  } else if (what == "promotion") {
    if (a.size() != 5) Malformed("usage: shell promotion SECTION KEY VALUE");
    // Keyed by section and key together, so a later value for the same pair replaces the earlier
    // one.
    s.host().bridge().promotions[{a[2], a[3]}] = ParseNumber(a[4], "the promotion value");
  } else if (what == "player") {
    // The player's name (and id) as the shell knows them (any bytes: the pages clean what
    // they show).
    if (a.size() != 3 && a.size() != 4) Malformed("usage: shell player NAME [ID]");
    auto& bridge = s.host().bridge();
    // Without an ID the bridge's present id is handed back, so a change of name alone keeps it.
    bridge.SetIdentity(a[2],
                       a.size() == 4 ? ParseNumber(a[3], "the player id") : bridge.player_id());
  } else if (what == "phone") {
    // What the phone answers at start-up: channel number, carrier sub-channel, sound.
    if (a.size() != 5 || (a[4] != "on" && a[4] != "off"))
      Malformed("usage: shell phone CHANNELNUM SUBCHANNEL|- on|off");
    auto& bridge = s.host().bridge();
    bridge.phone_channel_num = a[2];
    // The sub-channel word may not be left out, so "-" stands for an empty one.
    bridge.phone_channel_sub = a[3] == "-" ? "" : a[3];
    bridge.phone_sound = a[4] == "on";
  } else if (what == "channel-number") {
    // The answer to request 107 at the next start.
    if (a.size() != 3) Malformed("usage: shell channel-number TEXT");
    // The same field that "shell phone" sets; the later command wins, and the sub-channel and
    // sound stay as they were.
    s.host().bridge().phone_channel_num = a[2];
  } else if (what == "promotion-ready" || what == "luck") {
    if (a.size() != 3 || (a[2] != "yes" && a[2] != "no"))
      Malformed("usage: shell " + what + " yes|no");
    // The conditional below yields the chosen field itself, not a copy, so "shell luck yes" sets
    // show_luck and leaves have_promotion alone.
    auto& bridge = s.host().bridge();
    (what == "luck" ? bridge.show_luck : bridge.have_promotion) = a[2] == "yes";
  } else if (what == "moregames") {
    if (a.size() != 3) Malformed("usage: shell moregames N");
    const long long n = ParseInt(a[2], "the count of offers");
    // The range is checked on the long long, before the cast, so a huge count cannot wrap into a
    // small int.
    if (n < 0 || n > 1000) Malformed("the count of offers must be 0 to 1000, not " + a[2]);
    s.host().bridge().more_game_count = static_cast<int>(n);
  } else if (what == "signin") {
    // shell signin online|offline|never [after SECONDS]: the answer to the next sign-in request.
    const bool timed = a.size() == 5 && a[3] == "after";
    // Four words are refused: "signin online after" lacks its seconds, so timed is false and the
    // size is not three.
    if ((a.size() != 3 && !timed) || (a[2] != "online" && a[2] != "offline" && a[2] != "never"))
      Malformed("usage: shell signin online|offline|never [after SECONDS]");
    const double after = timed ? ParseNumber(a[4], "the seconds") : 0;
    if (after < 0) Malformed("the seconds of a sign-in answer are not negative");
    // Three outcomes in one optional: true for online, false for offline, empty for never. Offline
    // is still an answer; never is the lack of one.
    std::optional<bool> online;
    if (a[2] != "never") online = a[2] == "online";
    s.host().bridge().ScriptSignIn(online, after);
  } else if (what == "isnetwork") {
    if (a.size() != 3 || (a[2] != "true" && a[2] != "false"))
      Malformed("usage: shell isnetwork true|false");
    s.host().bridge().AnswerIsNetwork(a[2] == "true");
  } else if (what == "loading") {
    // The scene's loading progress the shell reports: a number, or auto (50, then 100).
    if (a.size() != 3) Malformed("usage: shell loading N|nan|auto");
    auto& step = s.host().bridge().loading_step;
    // Emptied first because empty is what auto means; the branches below fill it only for "nan" or
    // a number.
    step.reset();
    // "nan": a shell that reports no number at all.
    if (a[2] == "nan")
      step = std::numeric_limits<double>::quiet_NaN();
    else if (a[2] != "auto")
      step = ParseNumber(a[2], "the loading progress");
  } else if (what == "call") {
    CallEntryPoint(s, a);
  } else if (std::find(ShellScriptCalls().begin(), ShellScriptCalls().end(), what) !=
             ShellScriptCalls().end()) {
    // ShellScript takes any name other than answer and symbol as qq, so a name added to
    // ShellScriptCalls needs its own branch there too.
    ShellScript(s, a);
  } else if (std::find(PaymentShellCalls().begin(), PaymentShellCalls().end(), what) !=
             PaymentShellCalls().end()) {
    PaymentShell(s, a);
  } else {
    // The names of the branches above, kept by hand: a new branch must be added here or the error
    // for an unknown call will not offer it. The other two groups come from their own lists, and
    // the sort merges all three.
    std::vector<std::string> calls = {
        "call",  "channel-number", "console",   "isnetwork",       "loading", "luck",  "moregames",
        "phone", "player",         "promotion", "promotion-ready", "signin",  "zvctrl"};
    calls.insert(calls.end(), PaymentShellCalls().begin(), PaymentShellCalls().end());
    calls.insert(calls.end(), ShellScriptCalls().begin(), ShellScriptCalls().end());
    std::sort(calls.begin(), calls.end());
    Unknown("shell call", what, calls);
  }
}

}  // namespace

void RegisterShellCommands(CommandTable& t) {
  t["start"] = {"start", "the shell starts the app (GameInit), once, before the save is loaded",
                [](Session& s, const Args& a) {
                  if (a.size() != 1) Malformed("usage: start");
                  if (s.app_started) Malformed("the app has started already (reload restarts it)");
                  // A nonzero m_havesave counts as loaded. Reload does not pass this check, as it
                  // calls StartApp itself.
                  if (s.game().playerdata.m_havesave != 0)
                    Malformed("start comes before the save is loaded (reload restarts the app)");
                  StartApp(s);
                }};
  t["shell"] = {
      "shell console|zvctrl|promotion|phone|channel-number|promotion-ready|luck|moregames|signin|"
      "isnetwork|loading|call|answer|symbol|player|qq|pay|restore|code|purchased|restored|"
      "giftcode ...",
      "the shell reports an event, the gift offers, a promotion value, the phone's start-up "
      "answers, whether a promotion or the lucky draw is on offer, its more-games offers, "
      "its answers to the sign-in request, the scene's loading progress or the payment "
      "service's answers, its answer to the video request, a symbol it registers, the "
      "player's name and id, whether the QQ line shows, or calls an entry point",
      Shell};
  ShowTargets()["requests"] = {
      "show requests", "every system request so far, each code with its name",
      [](Session& s, const Args& a) {
        Need(a, 2, 2, "show requests");
        const core::LineBuffer& lines = KeptLines(s, Kept::Requests);
        if (lines.dropped() != 0) s.out() << DroppedNote("requests", lines) << "\n";
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const std::string_view line = lines.Line(i);
          int code = 0;
          // The code begins at offset 14 of a kept line. substr throws on a line shorter than
          // that, and "expect requests" cuts at the same offset, so a change to the line's layout
          // must reach both.
          const std::string_view digits = line.substr(14);
          // Parsing stops at the first character that is no digit. With no digits at all, code
          // stays 0 and RequestName is asked for 0.
          std::from_chars(digits.data(), digits.data() + digits.size(), code);
          const std::string name = RequestName(code);
          s.out() << line << (name.empty() ? "" : " " + name) << "\n";
        }
      }};
  // expect requests CODE...: every system request so far, in order.
  ExpectTargets()["requests"] = {
      "expect requests CODE...", "every system request so far, in order",
      [](Session& s, const Args& a) {
        // Builds one string with single spaces: "expect requests 23 107" gives "23 107". With no
        // codes it stays empty, which matches only when no request was made.
        std::string expected;
        for (std::size_t i = 2; i < a.size(); ++i)
          expected += (i > 2 ? " " : "") + std::to_string(ParseInt(a[i], "a request code"));
        const core::LineBuffer& lines = KeptLines(s, Kept::Requests);
        // Must come before the comparison: a list that lost its oldest lines could match a shorter
        // sequence than the one really made.
        NeedWholeList("requests", lines);
        std::string actual;
        for (std::size_t i = 0; i < lines.size(); ++i)
          actual += (actual.empty() ? "" : " ") + std::string(lines.Line(i).substr(14));
        // The whole strings are compared, so one request too many, missing or out of order fails
        // the check.
        if (actual != expected)
          ExpectFailed("requests: expected [" + expected + "], got [" + actual + "]");
      }};
  // Whether a call of that kind so far holds the text.
  const auto expect_kind = [](const char* what, Kept kind, bool no) {
    // Captured by value because the handler outlives this function. Only the pointer of what is
    // copied, so it must be a string literal or live as long.
    return [what, kind, no](Session& s, const Args&) {
      // TEXT starts at word 3 after "expect no analytics" and at word 2 after "expect analytics".
      const std::string text =
          LineText(s, no ? 3 : 2, 0, std::string("expect ") + (no ? "no " : "") + what + " TEXT");
      const core::LineBuffer& lines = KeptLines(s, kind);
      // A match among the lines still held settles both forms, even if others were dropped: it
      // fails "expect no" and passes "expect". Without a match the dropped lines matter, since one
      // of them may have held the text, so only then is the whole list needed. "expect no" passes
      // by reaching the end.
      const bool holds = lines.ContainsSince(0, text);
      if (holds && no) ExpectFailed(std::string(what) + ": a call holds \"" + text + "\"");
      if (holds) return;
      NeedWholeList(what, lines);
      if (!no) ExpectFailed(std::string(what) + ": no call holds \"" + text + "\"");
    };
  };
  // The last argument must agree with the table: false here, true in ExpectNoTargets. It sets both
  // the sense of the check and where TEXT starts.
  ExpectTargets()["analytics"] = {"expect analytics TEXT", "an analytics event so far holds TEXT",
                                  expect_kind("analytics", Kept::Analytics, false)};
  ExpectTargets()["audio"] = {"expect audio TEXT", "an audio call so far holds TEXT",
                              expect_kind("audio", Kept::Audio, false)};
  ExpectNoTargets()["analytics"] = {"expect no analytics TEXT",
                                    "no analytics event so far holds TEXT",
                                    expect_kind("analytics", Kept::Analytics, true)};
  ExpectNoTargets()["audio"] = {"expect no audio TEXT", "no audio call so far holds TEXT",
                                expect_kind("audio", Kept::Audio, true)};
  ShowTargets()["analytics"] = {
      "show analytics", "every analytics event so far",
      [](Session& s, const Args&) { ShowKind(s, "analytics", Kept::Analytics); }};
  ShowTargets()["audio"] = {"show audio", "every audio call so far",
                            [](Session& s, const Args&) { ShowKind(s, "audio", Kept::Audio); }};
  ShowTargets()["showcase"] = {
      "show showcase", "what the showcase behind the pages shows now",
      [](Session& s, const Args& a) {
        Need(a, 2, 2, "show showcase");
        // Describes the present state rather than a kept list, so there is no note of dropped
        // lines.
        for (const std::string& line : s.host().bridge().showcase().Describe())
          s.out() << line << "\n";
      }};
}

}  // namespace runner
