/*
 * Builds the command table that scenario lines are run from, prints help out of it, and holds text
 * helpers that the command handlers share. The table is filled on first use by calling the
 * registration functions, and some of these also fill the separate tables of show and expect
 * targets. Help for a dispatching word depends on that order: HelpText asks for the command table
 * first, so the targets are in place when it looks them up.
 */
#include "runner/commands.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/format.hpp"

#include "runner/nearest.hpp"

namespace runner {

// Works on words already split, so the original blanks between them are lost; LineText reads the
// raw line for texts where they count. A start past the end gives an empty string.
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
  // std::isspace is undefined for negative values, which a plain char can hold for bytes above
  // 127, hence the cast.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void TrimEnd(std::string& text) {
  while (!text.empty() && Space(text.back()))
    text.pop_back();
}

}  // namespace

// Walks the raw line instead of the split words. With words 2 and trailing 2, the line expect
// record "a b" times 2 is first cut to "a b" times 2, then to "a b", and ends as a b without its
// quotes.
std::string LineText(const Session& s, std::size_t words, std::size_t trailing,
                     const std::string& usage) {
  const std::string& line = s.line();
  std::size_t i = 0;
  for (std::size_t n = 0; n < words; ++n) {
    while (i < line.size() && Space(line[i]))
      ++i;
    // A quoted word counts as one word, blanks included; without a closing quote it runs to the
    // end of the line.
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      i = close == std::string::npos ? line.size() : close + 1;
    } else {
      while (i < line.size() && !Space(line[i]))
        ++i;
    }
  }
  // i stands on the blank after the last skipped word. Just that one is passed over, so further
  // leading blanks belong to the text. The min keeps substr from throwing when the line ends
  // there.
  std::string text = line.substr(std::min(line.size(), i + 1));
  TrimEnd(text);
  for (std::size_t n = 0; n < trailing; ++n) {
    while (!text.empty() && !Space(text.back()))
      text.pop_back();
    TrimEnd(text);
  }
  // The quotes come off only if the next quote after the first is the last character: "a" and "b"
  // keeps all four.
  if (text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1)
    text = text.substr(1, text.size() - 2);
  if (text.empty()) Malformed("usage: " + usage);
  return text;
}

std::string Rounded(double value) {
  // 1.236 becomes 124 hundredths, then 1.24.
  return core::NumberText(std::round(value * 100) / 100);
}

std::string DroppedText(std::size_t count, std::string_view what) {
  std::string digits = std::to_string(count);
  // Commas go in from the right, so an insertion does not shift the places still to come: 1204311
  // turns into 1204,311 and then 1,204,311.
  for (std::size_t at = digits.size(); at > 3; at -= 3)
    digits.insert(at - 3, ",");
  return digits + " " + std::string(what) + " dropped";
}

void Need(const Args& a, std::size_t min, std::size_t max, const std::string& usage) {
  // The count includes the command word itself, so a command without arguments needs 1 to 1.
  if (a.size() < min || a.size() > max) Malformed("usage: " + usage);
}

SubCommands& ShowTargets() {
  // A local static is built on first call, so a registration function finds it ready whenever it
  // runs.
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
  // The lambda runs once, on the first call. A registration function must not call Commands
  // itself, as re-entering the initialisation of a static is undefined.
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

std::vector<std::string> SplitOnBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The commands under a dispatching word, or nothing for a plain command.
const SubCommands* TargetsOf(const std::string& command) {
  // A further word that dispatches to targets needs a line here, or help prints just its own
  // usage.
  if (command == "show") return &ShowTargets();
  if (command == "expect") return &ExpectTargets();
  return nullptr;
}

constexpr std::size_t kColumns = 80;

// Words wrapped to the terminal's width, the first line after `lead`, the others indented.
std::string Wrap(const std::string& lead, const std::string& text, std::size_t indent) {
  std::string out, line = lead;
  bool first = true;
  for (const std::string& w : SplitOnBlanks(text)) {
    // The 1 is the joining blank: after 75 characters a word of 4 still fits the 80 columns, one
    // of 5 moves down. A word too long for a line is not split.
    if (!first && line.size() + 1 + w.size() > kColumns) {
      out += line + "\n";
      line = std::string(indent, ' ') + w;
    } else {
      line += (first ? "" : " ") + w;
    }
    first = false;
  }
  return out + line + "\n";
}

// One command in detail: its usage, then what it does.
void AddLine(std::string& out, const Command& c) {
  out += Wrap("  ", c.usage, 6);
  out += Wrap("      ", c.summary, 6);
}

void AddCommand(std::string& out, const std::string& name, const Command& c) {
  const SubCommands* targets = TargetsOf(name);
  if (targets == nullptr) return AddLine(out, c);
  // A dispatching word is explained through its targets, and "expect no" through its own targets
  // as well.
  for (const auto& [target, sub] : *targets) {
    AddLine(out, sub);
    if (name == "expect" && target == "no")
      for (const auto& [no_target, no] : ExpectNoTargets())
        AddLine(out, no);
  }
}

}  // namespace

namespace {

constexpr std::size_t kNameWidth = 12;

// The overview's groups, each command once; a command in none is listed under "Other".
const std::pair<const char*, std::vector<std::string>> kGroups[] = {
    {"Game and pages", {"start",    "reload",  "load",  "save",   "store", "set",     "open",
                        "close",    "tap",     "touch", "drag",   "hold",  "release", "key",
                        "language", "layouts", "call",  "frames", "wait",  "until",   "quit"}},
    {"Race", {"race", "car", "equip", "give", "fire", "itembox", "damage", "refuse", "scene"}},
    {"Shop and shell answers",
     {"spend", "earn", "grant", "shop", "shell", "online", "channel", "clock", "gametime", "seed",
      "random"}},
    {"Checks", {"expect"}},
    {"Listing", {"show", "help"}},
};

// A summary cut to what fits the line after its name, at a word.
std::string ShortLine(const std::string& name, const std::string& summary) {
  std::string line = "  " + name;
  line += std::string(line.size() < kNameWidth ? kNameWidth - line.size() : 1, ' ');
  // Details in brackets or after a semicolon are left to the full help. If neither occurs, find
  // gives npos and substr keeps everything.
  std::string text = summary.substr(0, summary.find(" ("));
  text = text.substr(0, text.find("; "));
  if (line.size() + text.size() > kColumns) {
    // The 4 is for " ...". After a 12-column name, room is 64, so the cut text has at most 64
    // characters and the line at most 80.
    const std::size_t room = kColumns - line.size() - 4;
    text = text.substr(0, text.rfind(' ', room)) + " ...";
  }
  return line + text + "\n";
}

std::string Overview(const CommandTable& commands) {
  std::string out =
      "Scenario commands, one a line (# starts a comment; \"double quotes\" keep blanks).\n"
      "kart help COMMAND gives a command's usage and details,\n"
      "kart help show|expect TARGET one target's.\n";
  std::vector<std::string> listed;
  const auto group = [&](const char* title, const std::vector<std::string>& names) {
    out += std::string("\n") + title + ":\n";
    for (const std::string& name : names) {
      const auto it = commands.find(name);
      // Names in a group that are not registered are passed over.
      if (it == commands.end()) continue;
      listed.push_back(name);
      if (const SubCommands* targets = TargetsOf(name)) {
        std::string words;
        for (const auto& [target, sub] : *targets)
          words += target + " ";
        // The subtraction is unsigned, so a dispatching word may have at most 10 letters; "show"
        // gets 6 blanks.
        out +=
            Wrap("  " + name + std::string(kNameWidth - 2 - name.size(), ' '), words, kNameWidth);
      } else {
        out += ShortLine(name, it->second.summary);
      }
    }
  };
  for (const auto& [title, names] : kGroups)
    group(title, names);
  // Collects what no group listed, so a newly registered command shows up in help even before it
  // is given a group.
  std::vector<std::string> rest;
  for (const auto& [name, c] : commands)
    if (std::find(listed.begin(), listed.end(), name) == listed.end()) rest.push_back(name);
  if (!rest.empty()) group("Other", rest);
  out +=
      "\nPAGE.PATH names a control: steps below the page joined by dots, each NAME\n"
      "(the first of that name), NAME[N] (the N-th, from 0), NAME#ID (the clone whose\n"
      "id is ID) or N (child N of the step before). The text of expect record, audio,\n"
      "analytics and log is the rest of the line as written; one pair of quotes\n"
      "around all of it is taken off.\n"
      "The scenario command race is not the subcommand kart race LEVEL, which plays\n"
      "a whole race from the command line and prints the standings (kart race --help).\n";
  return out;
}

}  // namespace

std::string HelpText(const Args& topic) {
  const CommandTable& commands = Session::Commands();
  std::string out;
  if (topic.empty()) return Overview(commands);
  const auto it = commands.find(topic[0]);
  if (it == commands.end()) Unknown("command", topic[0], KeysOf(commands));
  const SubCommands* targets = TargetsOf(topic[0]);
  // For a plain command a second word is ignored.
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
