#pragma once
// A scenario session: one headless host with its game, driven line by line.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "runner/hosted_game.hpp"

namespace runner {

// A bad command or malformed line (exit status 2) or a failed expect (exit status 1).
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

[[noreturn]] void Malformed(const std::string& reason);
[[noreturn]] void ExpectFailed(const std::string& reason);

struct SessionOptions {
  std::filesystem::path save_dir;  // empty: a fresh folder for this session
  std::filesystem::path data_dir = std::filesystem::path(KART_SOURCE_DIR) / "data";
  unsigned long long seed = 1;
  bool quiet = false;
};

class Session;
using Args = std::vector<std::string>;
using CommandHandler = std::function<void(Session&, const Args&)>;

struct Command {
  std::string usage;
  CommandHandler run;
};

class Session {
 public:
  Session(SessionOptions options, std::ostream& out, std::ostream& err);
  ~Session();

  // Plays a whole scenario; returns the exit status (0, 1 failed expect, 2 bad line).
  int Play(std::istream& in, const std::string& name, bool interactive = false);
  // Runs one line; throws ScenarioError.
  void Execute(const std::string& line);

  // A new host and game on the same save folder and clock (a restart of the app).
  void Restart();
  host::HeadlessHost& host() { return hosted_->host(); }
  Game& game() { return hosted_->game(); }
  host::HeadlessClock& clock() { return clock_; }
  std::ostream& out() { return out_; }
  const SessionOptions& options() const { return options_; }
  // Whether the shell has started this app (GameInit runs once per process).
  bool app_started = false;

  static std::map<std::string, Command>& Commands();

 private:
  void Connect();

  SessionOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<std::filesystem::path> temp_dir_;
  data::GameData tables_;
  host::HeadlessClock clock_;
  std::unique_ptr<HostedGame> hosted_;
  std::size_t problems_shown_ = 0;
};

// Splits a scenario line into words; "double quotes" keep blanks together.
Args SplitWords(const std::string& line);
double ParseNumber(const std::string& word, const std::string& what);
long long ParseInt(const std::string& word, const std::string& what);

}  // namespace runner
