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
  std::filesystem::path assets_dir = std::filesystem::path(KART_SOURCE_DIR) / "assets";
  unsigned long long seed = 1;
  bool quiet = false;    // only what the scenario shows
  bool verbose = false;  // the game's log lines too
  // Frames a session may advance in all; 0 is no bound. Past it the line is refused.
  long long max_frames = 0;
};

// How a scenario's lines reach the session.
enum class Source {
  File,         // a scenario file: stops at the first bad line
  Terminal,     // a person types: banner, prompt, "ok" for passing checks, goes on after errors
  Pipe,         // standard input that is no terminal: echoes, goes on after errors, ends
                // with the first failure's status
  CommandLine,  // lines made from the command line: errors read as the command line's
};
class Session;
using Args = std::vector<std::string>;
using CommandHandler = std::function<void(Session&, const Args&)>;

struct Command {
  std::string usage;    // the words it takes, as `help` prints them
  std::string summary;  // what it does, in one line
  CommandHandler run;
};

class Session {
 public:
  Session(SessionOptions options, std::ostream& out, std::ostream& err);
  ~Session();

  // Plays a whole scenario; returns the exit status (0, 1 failed expect, 2 bad line,
  // 3 a save that did not reach the file).
  int Play(std::istream& in, const std::string& name, Source source = Source::File);
  // Runs one line; throws ScenarioError.
  void Execute(const std::string& line);

  // Every command advances the game through here, one frame of dt seconds.
  void Frame(double dt);
  // As a new session: an empty save folder, the clock and phone as they start, a new host
  // and game; only the tables stay loaded.
  void Reset();
  // A new host and game on the same save folder and clock (a restart of the app).
  void Restart();
  // The host and game; reaching them marks the game as used, so that a reset builds anew.
  host::HeadlessHost& host() {
    used_ = true;
    return hosted_->host();
  }
  Game& game() {
    used_ = true;
    return hosted_->game();
  }
  host::HeadlessClock& clock() { return clock_; }
  std::ostream& out() { return out_; }
  const SessionOptions& options() const { return options_; }
  // The folder relative paths of the scenario are taken from: the scenario file's, or the
  // working folder for lines typed or piped in.
  std::filesystem::path base_dir;
  // A file a line names: a relative name from base_dir.
  std::filesystem::path FilePath(const std::string& name) const { return base_dir / name; }
  // Folders of layouts searched before the game's own, for the rest of the run.
  void AddLayoutDir(const std::filesystem::path& dir);
  // Loads the save when a save exists and this app has not loaded it yet, as the title
  // page does before anything can write over it.
  void EnsureLoaded();
  // The line being run, without its comment, as it was written.
  const std::string& line() const { return line_; }
  // The game's log lines of this session: those of earlier apps (before a restart), then
  // the running app's.
  std::vector<std::string> LogLines() const;
  // Log lines let go to keep the session's size: the log and the earlier apps' lines each
  // keep their last few thousand.
  std::size_t LogDropped() const;
  // Whether the line ran was a check that passed (`ok` on a terminal).
  bool checked = false;
  // Set by `quit`: the scenario stops after this line.
  bool quit = false;
  // Saves of this run that did not reach the file.
  int FailedSaves() const;
  // Whether the shell has started this app (GameInit runs once per process).
  bool app_started = false;
  // Where every accepted line is written as a scenario (kart shell --record), or nothing.
  std::ostream* record_to = nullptr;
  // The answer of the last `spend`, for `expect spend`.
  std::optional<bool> last_spend;

  static std::map<std::string, Command>& Commands();

 private:
  void Connect();
  void ShowProblems();

  SessionOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<std::filesystem::path> temp_dir_;
  data::GameData tables_;
  host::HeadlessClock clock_;
  std::unique_ptr<HostedGame> hosted_;
  std::size_t problems_shown_ = 0;
  int failed_saves_ = 0;  // of the apps before the last restart
  std::vector<std::filesystem::path> layout_dirs_;
  long long frames_ = 0;
  bool used_ = false;  // whether anything reached the host or game since it was built
  std::string line_;
  std::vector<std::string> earlier_log_;  // of the apps before the last restart
  std::size_t earlier_log_dropped_ = 0;
};

// Splits a scenario line into words; "double quotes" keep blanks together.
Args SplitWords(const std::string& line);
double ParseNumber(const std::string& word, const std::string& what);
long long ParseInt(const std::string& word, const std::string& what);

}  // namespace runner
