#pragma once
// Scenario commands, one registration function per group.

#include <map>
#include <string>

#include "runner/session.hpp"

namespace runner {

using CommandTable = std::map<std::string, Command>;

void RegisterHostCommands(CommandTable& table);   // channel, clock, seed, random, frames, wait
void RegisterSaveCommands(CommandTable& table);   // save, reload, show save, expect save
void RegisterCheckCommands(CommandTable& table);  // show / expect dispatch, record
void RegisterUiCommands(CommandTable& table);     // open, close, tap, touch, drag, key, pages
void RegisterSceneCommands(CommandTable& table);  // scene, show cars
void RegisterShellCommands(CommandTable& table);  // start, shell, show requests/analytics/audio
void RegisterRaceCommands(CommandTable& table);   // race, give, fire, refuse, damage, expect race

// "show WHAT ..." and "expect WHAT ..." are dispatched to these by their second word.
using SubCommands = std::map<std::string, CommandHandler>;
SubCommands& ShowTargets();
SubCommands& ExpectTargets();

// The shell starts the app (GameInit) and the phone's answers arrive.
void StartApp(Session& s);

// The rest of a line from word n on, joined with single blanks.
std::string Rest(const Args& args, std::size_t from);

}  // namespace runner
