#include "runner/commands.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/format.hpp"

#include "runner/nearest.hpp"

namespace runner {

std::string Rest(const Args& args, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < args.size(); ++i) {
    if (i > from) out += ' ';
    out += args[i];
  }
  return out;
}

namespace {

bool Space(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void TrimEnd(std::string& text) {
  while (!text.empty() && Space(text.back()))
    text.pop_back();
}

}  // namespace

std::string LineText(const Session& s, std::size_t words, std::size_t trailing,
                     const std::string& usage) {
  const std::string& line = s.line();
  std::size_t i = 0;
  for (std::size_t n = 0; n < words; ++n) {
    while (i < line.size() && Space(line[i]))
      ++i;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      i = close == std::string::npos ? line.size() : close + 1;
    } else {
      while (i < line.size() && !Space(line[i]))
        ++i;
    }
  }
  std::string text = line.substr(std::min(line.size(), i + 1));
  TrimEnd(text);
  for (std::size_t n = 0; n < trailing; ++n) {
    while (!text.empty() && !Space(text.back()))
      text.pop_back();
    TrimEnd(text);
  }
  if (text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1)
    text = text.substr(1, text.size() - 2);
  if (text.empty()) Malformed("usage: " + usage);
  return text;
}

std::string Rounded(double value) {
  return core::NumberText(std::round(value * 100) / 100);
}

void Need(const Args& a, std::size_t min, std::size_t max, const std::string& usage) {
  if (a.size() < min || a.size() > max) Malformed("usage: " + usage);
}

SubCommands& ShowTargets() {
  static SubCommands targets;
  return targets;
}

SubCommands& ExpectTargets() {
  static SubCommands targets;
  return targets;
}

SubCommands& ExpectNoTargets() {
  static SubCommands targets;
  return targets;
}

std::map<std::string, Command>& Session::Commands() {
  static CommandTable table = [] {
    CommandTable t;
    RegisterHostCommands(t);
    RegisterSaveCommands(t);
    RegisterCheckCommands(t);
    RegisterUiCommands(t);
    RegisterWaitCommands(t);
    RegisterCallCommands(t);
    RegisterListCommands(t);
    RegisterSceneCommands(t);
    RegisterShellCommands(t);
    RegisterRaceCommands(t);
    RegisterShopCommands(t);
    RegisterCarCommands(t);
    RegisterOnlineCommands(t);
    RegisterCareerCommands(t);
    RegisterHudCommands(t);
    return t;
  }();
  return table;
}

namespace {

// The commands under a dispatching word, or nothing for a plain command.
const SubCommands* TargetsOf(const std::string& command) {
  if (command == "show") return &ShowTargets();
  if (command == "expect") return &ExpectTargets();
  return nullptr;
}

constexpr std::size_t kUsageWidth = 46;

void AddLine(std::string& out, const Command& c) {
  std::string line = "  " + c.usage;
  line += line.size() < kUsageWidth ? std::string(kUsageWidth - line.size(), ' ') : "  ";
  out += line + c.summary + "\n";
}

void AddCommand(std::string& out, const std::string& name, const Command& c) {
  const SubCommands* targets = TargetsOf(name);
  if (targets == nullptr) return AddLine(out, c);
  for (const auto& [target, sub] : *targets) {
    AddLine(out, sub);
    if (name == "expect" && target == "no")
      for (const auto& [no_target, no] : ExpectNoTargets())
        AddLine(out, no);
  }
}

}  // namespace

std::string HelpText(const Args& topic) {
  const CommandTable& commands = Session::Commands();
  std::string out;
  if (topic.empty()) {
    out = "Scenario commands (one a line; # starts a comment; \"double quotes\" keep blanks):\n";
    for (const auto& [name, c] : commands)
      AddCommand(out, name, c);
    out +=
        "PAGE.PATH names a control: steps joined by dots below the page, each a NAME (the "
        "first of that name), NAME[N] (the N-th, from 0), NAME#ID (the clone whose id is ID) "
        "or a number N (child N of the step before).\n";
    return out;
  }
  const auto it = commands.find(topic[0]);
  if (it == commands.end()) Unknown("command", topic[0], KeysOf(commands));
  const SubCommands* targets = TargetsOf(topic[0]);
  if (topic.size() == 1 || targets == nullptr) {
    AddCommand(out, it->first, it->second);
    return out;
  }
  const auto sub = targets->find(topic[1]);
  if (sub == targets->end()) Unknown(topic[0] + " target", topic[1], KeysOf(*targets));
  AddLine(out, sub->second);
  if (topic[0] == "expect" && topic[1] == "no")
    for (const auto& [no_target, no] : ExpectNoTargets())
      AddLine(out, no);
  return out;
}

}  // namespace runner
