#pragma once
// Scenario commands, one registration function per group. The tables here are the
// one list the runner dispatches on and `help` prints.

#include <map>
#include <string>

#include "runner/session.hpp"

namespace race {
class Car;
}

namespace runner {

using CommandTable = std::map<std::string, Command>;

void RegisterHostCommands(CommandTable& table);  // channel, clock, seed, random, frames, wait
void RegisterSaveCommands(CommandTable& table);  // save, reload, load, store, set, show/expect save
void RegisterCheckCommands(CommandTable& table);   // show / expect dispatch, record, help, quit
void RegisterUiCommands(CommandTable& table);      // open, close, tap, touch, drag, key, pages
void RegisterWaitCommands(CommandTable& table);    // until
void RegisterCallCommands(CommandTable& table);    // call
void RegisterListCommands(CommandTable& table);    // show levels, pages, items, controls
void RegisterSceneCommands(CommandTable& table);   // scene, show cars
void RegisterShellCommands(CommandTable& table);   // start, shell, show requests/analytics/audio
void RegisterRaceCommands(CommandTable& table);    // race, give, fire, refuse, damage, expect race
void RegisterShopCommands(CommandTable& table);    // spend, earn, grant, shop, expect spend
void RegisterCarCommands(CommandTable& table);     // car NAME drift|at|stop|go, itembox
void RegisterOnlineCommands(CommandTable& table);  // online, gametime, show/expect online
void RegisterCareerCommands(CommandTable& table);  // show/expect career
void RegisterHudCommands(CommandTable& table);     // show hud

// "show WHAT ...", "expect WHAT ..." and "expect no WHAT ..." are dispatched to these by
// their next word; each usage is written whole ("show save [PREFIX]").
using SubCommands = std::map<std::string, Command>;
SubCommands& ShowTargets();
SubCommands& ExpectTargets();
SubCommands& ExpectNoTargets();

// Every command's usage and summary, or those of one command ("help show" or
// "help show save"); an unknown topic is malformed.
std::string HelpText(const Args& topic);

// The payment service's scripting and unasked callbacks, under "shell" (commands_pay.cpp).
const std::vector<std::string>& PaymentShellCalls();
void PaymentShell(Session& s, const Args& a);
// The shell's scripted answers (answer, symbol, qq) and its calls of entry points.
const std::vector<std::string>& ShellScriptCalls();
void ShellScript(Session& s, const Args& a);
void CallEntryPoint(Session& s, const Args& a);

// The shell starts the app (GameInit) and the phone's answers arrive.
void StartApp(Session& s);

// The car of an entity name, or the player's when the name is empty; a bad line otherwise.
race::Car& NamedCar(Session& s, const std::string& name);
// An item by key or id 1..6; 0 for neither.
int ItemId(const std::string& text);

// The rest of a line from word n on, joined with single blanks.
std::string Rest(const Args& args, std::size_t from);

// The text of a check: the line after its first `words` words and the one blank after
// them, verbatim, without its last `trailing` words; a text wholly inside one pair of
// double quotes loses them. Empty text is malformed with the usage.
std::string LineText(const Session& s, std::size_t words, std::size_t trailing,
                     const std::string& usage);

// Stops with the usage unless the line has min to max words.
void Need(const Args& args, std::size_t min, std::size_t max, const std::string& usage);

// Seconds, distances and sizes as the runner prints them: to two decimals at most.
std::string Rounded(double value);

// "1,204,311 lines dropped": how many entries a bounded list let go, as a check names them.
std::string DroppedText(std::size_t count, std::string_view what);

// A frame of the menus and of `wait`.
inline constexpr double kFrame = 1.0 / 30.0;

}  // namespace runner
