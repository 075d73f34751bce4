#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runner/commands.hpp"
#include "runner/session.hpp"

namespace {

std::string Readme() {
  std::ifstream in(std::filesystem::path(KART_SOURCE_DIR) / "README.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every usage the runner dispatches on, with the targets of show, expect and expect no.
std::vector<std::string> EveryUsage() {
  std::vector<std::string> usages;
  // show, expect and expect no are listed by their targets.
  for (const auto& [name, command] : runner::Session::Commands())
    if (name != "show" && name != "expect") usages.push_back(command.usage);
  for (const auto* targets :
       {&runner::ShowTargets(), &runner::ExpectTargets(), &runner::ExpectNoTargets()})
    for (const auto& [name, command] : *targets)
      if (targets != &runner::ExpectTargets() || name != "no") usages.push_back(command.usage);
  return usages;
}

// Help text with its wrapping undone: every run of blanks and line ends as one blank.
std::string Unwrapped(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n')
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  return " " + out + " ";
}

// The help of every command and target, as `kart help COMMAND [TARGET]` prints it.
std::string EveryCommandsHelp() {
  std::string help;
  for (const auto& [name, command] : runner::Session::Commands())
    help += runner::HelpText({name});
  return Unwrapped(help);
}

// Help and the README's table come from, and must match, the table the runner dispatches on.
TEST(Help, ListsEveryDispatchedCommandAsTheReadmeDoes) {
  const std::string help = EveryCommandsHelp();
  const std::string readme = Readme();
  for (const std::string& usage : EveryUsage()) {
    EXPECT_NE(help.find(" " + usage + " "), std::string::npos) << usage;
    std::string escaped;
    for (char c : usage)
      escaped += c == '|' ? std::string("\\|") : std::string(1, c);
    EXPECT_NE(readme.find("| `" + escaped + "` |"), std::string::npos)
        << "the README's table lacks " << usage;
  }
}

// The overview fits an 80-column terminal and names every command once, in its group;
// show and expect list their targets.
TEST(Help, TheOverviewFitsATerminalAndNamesEveryCommand) {
  const std::string overview = runner::HelpText({});
  std::istringstream lines(overview);
  for (std::string line; std::getline(lines, line);)
    EXPECT_LE(line.size(), 80u) << line;
  for (const auto& [name, command] : runner::Session::Commands())
    EXPECT_NE(overview.find("\n  " + name + " "), std::string::npos) << name;
  for (const char* text :
       {"\nGame and pages:\n", "\nRace:\n", "\nShop and shell answers:\n", "\nChecks:\n",
        "\nListing:\n", " hud ", " standings", " log ", "not the subcommand kart race LEVEL"})
    EXPECT_NE(overview.find(text), std::string::npos) << text;
  EXPECT_EQ(overview.find("\nOther:\n"), std::string::npos) << "a command is in no group";
}

TEST(Help, OneCommandOrOneTargetAndTheNearestForAnUnknownOne) {
  EXPECT_EQ(runner::HelpText({"wait"}).find("  wait SECONDS"), 0u);
  const std::string save = runner::HelpText({"expect", "save"});
  EXPECT_NE(save.find("expect save KEY"), std::string::npos);
  EXPECT_EQ(save.find("expect record"), std::string::npos);
  EXPECT_NE(runner::HelpText({"expect", "no"}).find("expect no request CODE"), std::string::npos);
  const std::pair<runner::Args, const char*> unknown[] = {
      {{"wiat"}, "unknown command 'wiat'; did you mean 'wait'?"},
      {{"show", "sava"}, "unknown show target 'sava'; did you mean 'save'?"},
  };
  for (const auto& [topic, message] : unknown) {
    try {
      runner::HelpText(topic);
      ADD_FAILURE() << message;
    } catch (const runner::ScenarioError& e) {
      EXPECT_EQ(e.status(), 2);
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

struct Typed {
  int status;
  std::string out, err;
};

Typed Type(const std::string& lines, runner::Source source = runner::Source::Terminal) {
  runner::SessionOptions options;
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  std::istringstream in(lines);
  const int status = session.Play(in, "<stdin>", source);
  return {status, out.str(), err.str()};
}

// A person at a terminal: a banner and prompts, ok for a passing check, errors that do
// not end the shell, quit, and the status of the last command.
TEST(Shell, ATerminalGetsPromptsOkAndTheLastCommandsStatus) {
  const Typed run = Type("expect save gold = 150\nfly\nexpect save gold = 1\nquit\nfly\n");
  EXPECT_EQ(run.out.rfind("kart " KART_VERSION ": type help for the commands, quit to leave\n", 0),
            0u)
      << run.out;
  EXPECT_NE(run.out.find("> ok\n> > > "), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("<stdin>:2: unknown command 'fly'"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("<stdin>:3: save gold: expected 1, got 150"), std::string::npos);
  EXPECT_EQ(run.err.find("<stdin>:5"), std::string::npos) << "quit ends the shell";
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Type("seed 1\nfly\n").status, 2);
  EXPECT_EQ(Type("fly\nseed 1\n").status, 0);
}

// Lines piped in are echoed as a scenario's are, and the shell ends with the status of the
// first line that failed, whatever follows it, so that a piped file cannot pass over it.
TEST(Shell, APipeEchoesAndEndsWithTheFirstFailure) {
  const Typed run =
      Type("expect save gold = 1\nfly\nexpect save gold = 150\n", runner::Source::Pipe);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "> expect save gold = 1\n> fly\n> expect save gold = 150\n");
  EXPECT_NE(run.err.find("<stdin>:2: unknown command 'fly'"), std::string::npos) << run.err;
  EXPECT_EQ(Type("fly\nexpect save gold = 1\nseed 1\n", runner::Source::Pipe).status, 2);
  EXPECT_EQ(Type("seed 1\nexpect save gold = 150\n", runner::Source::Pipe).status, 0);
}

}  // namespace
