#include "runner/session.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>
#include <random>

#include "data/data_error.hpp"
#include "runner/echo_page.hpp"
#include "runner/nearest.hpp"

namespace runner {

namespace {

// The earlier apps' log lines a session keeps, as many as one app's log.
constexpr std::size_t kEarlierLogLines = 8192;

}  // namespace

namespace fs = std::filesystem;

void Malformed(const std::string& reason) {
  throw ScenarioError(2, reason);
}
void ExpectFailed(const std::string& reason) {
  throw ScenarioError(1, reason);
}

Args SplitWords(const std::string& line) {
  Args words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
      ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) Malformed("unclosed quote");
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

double ParseNumber(const std::string& word, const std::string& what) {
  double v = 0;
  const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
  if (res.ec != std::errc() || res.ptr != word.data() + word.size() || !std::isfinite(v))
    Malformed(what + " must be a number, not \"" + word + "\"");
  return v;
}

long long ParseInt(const std::string& word, const std::string& what) {
  long long v = 0;
  const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
  if (res.ec != std::errc() || res.ptr != word.data() + word.size())
    Malformed(what + " must be a whole number, not \"" + word + "\"");
  return v;
}

Session::Session(SessionOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      out_(out),
      err_(err),
      tables_(data::GameData::Load(options_.data_dir)) {
  if (options_.save_dir.empty()) {
    std::random_device device;
    fs::path dir;
    do {
      dir = fs::temp_directory_path() / ("kart-" + std::to_string(device()));
    } while (fs::exists(dir));
    fs::create_directories(dir);
    temp_dir_ = dir;
    options_.save_dir = dir;
  }
  Restart();
}

Session::~Session() {
  hosted_.reset();
  if (temp_dir_) {
    std::error_code ec;
    fs::remove_all(*temp_dir_, ec);
  }
}

void Session::Restart() {
  // The phone stays the same across a restart of the app: its channel (as the app
  // last switched it), its answers to start-up, the promotion values and offers.
  struct Phone {
    std::string channel, num, sub;
    bool sound;
    decltype(host::HeadlessBridge::promotions) promotions;
    bool luck, promotion, qq;
    int more_games;
    std::string player_name;
    double player_id;
    // The online service is outside the phone: its world and answers outlive the app.
    host::OnlineService online;
  };
  std::optional<Phone> phone;
  if (hosted_) {
    const host::HeadlessBridge& b = hosted_->host().bridge();
    phone = Phone{b.channel(),       b.phone_channel_num, b.phone_channel_sub, b.phone_sound,
                  b.promotions,      b.show_luck,         b.have_promotion,    b.show_qq,
                  b.more_game_count, b.player_name(),     b.player_id(),       b.online};
    failed_saves_ += b.failed_saves();
    const auto& lines = hosted_->game().log.Lines();
    earlier_log_.insert(earlier_log_.end(), lines.begin(), lines.end());
    earlier_log_dropped_ += hosted_->game().log.dropped();
    if (earlier_log_.size() > kEarlierLogLines) {
      const std::size_t gone = earlier_log_.size() - kEarlierLogLines;
      earlier_log_.erase(earlier_log_.begin(),
                         earlier_log_.begin() + static_cast<std::ptrdiff_t>(gone));
      earlier_log_dropped_ += gone;
    }
  }
  hosted_.reset();
  problems_shown_ = 0;
  app_started = false;
  host::HostOptions host_options{options_.save_dir, options_.data_dir, options_.seed,
                                 options_.assets_dir / "layouts", options_.assets_dir / "scenes"};
  hosted_ = std::make_unique<HostedGame>(host_options, clock_, tables_);
  for (const fs::path& dir : layout_dirs_)
    host().ui().AddLayoutDirFirst(dir);
  if (phone) {
    host::HeadlessBridge& b = hosted_->host().bridge();
    b.SetShellChannel(phone->channel);
    b.phone_channel_num = phone->num;
    b.phone_channel_sub = phone->sub;
    b.phone_sound = phone->sound;
    b.promotions = std::move(phone->promotions);
    b.show_luck = phone->luck;
    b.have_promotion = phone->promotion;
    b.show_qq = phone->qq;
    b.more_game_count = phone->more_games;
    b.SetIdentity(phone->player_name, phone->player_id);
    b.online = std::move(phone->online);
    b.online.DropPending();
  }
  Connect();
  used_ = false;
}

void Session::AddLayoutDir(const fs::path& dir) {
  layout_dirs_.push_back(dir);
  host().ui().AddLayoutDirFirst(dir);
}

void Session::EnsureLoaded() {
  host::HeadlessBridge& bridge = host().bridge();
  if (!bridge.save_file().Looked() && bridge.save_file().Exists()) bridge.Load();
}

void Session::Reset() {
  // A game that nothing reached is still as new: keeping it makes the reset of a session
  // whose lines were all refused cheap.
  const bool keep = hosted_ != nullptr && !used_;
  if (!keep) hosted_.reset();
  for (const auto& entry : fs::directory_iterator(options_.save_dir))
    fs::remove_all(entry.path());
  clock_ = host::HeadlessClock();
  app_started = false;
  frames_ = 0;
  failed_saves_ = 0;
  earlier_log_.clear();
  earlier_log_dropped_ = 0;
  layout_dirs_.clear();
  checked = quit = false;
  last_spend.reset();
  problems_shown_ = 0;
  if (!keep) Restart();
}

void Session::Frame(double dt) {
  if (options_.max_frames > 0 && ++frames_ > options_.max_frames)
    Malformed("the session is bounded to " + std::to_string(options_.max_frames) + " frames");
  host().Frame(dt);
}

void Session::Connect() {
  Game& game = hosted_->game();
  RegisterScenarioBehaviours(game);
  // Like the shell's problems, the game's problems with the save are always told.
  game.log.SetProblemSink([this](std::string_view line) { err_ << "kart: " << line << "\n"; });
  if (options_.verbose)
    game.log.SetSink([this](std::string_view line) { err_ << "log: " << line << "\n"; });
}

namespace {

// A line without its comment: `#` starts one at the start of the line or after a blank,
// so that a control path may hold it (`list.item#7`).
std::string WithoutComment(const std::string& raw) {
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1]))))
      return raw.substr(0, i);
  return raw;
}

bool Blank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

void Session::Execute(const std::string& raw) {
  checked = false;
  line_ = WithoutComment(raw);
  const Args words = SplitWords(line_);
  if (words.empty()) return;
  auto& commands = Commands();
  auto it = commands.find(words[0]);
  if (it == commands.end()) Unknown("command", words[0], KeysOf(commands));
  try {
    it->second.run(*this, words);
  } catch (...) {
    ShowProblems();
    throw;
  }
  ShowProblems();
}

std::size_t Session::LogDropped() const {
  return earlier_log_dropped_ + hosted_->game().log.dropped();
}

std::vector<std::string> Session::LogLines() const {
  std::vector<std::string> lines = earlier_log_;
  const auto& now = hosted_->game().log.Lines();
  lines.insert(lines.end(), now.begin(), now.end());
  return lines;
}

void Session::ShowProblems() {
  // Problems of the shell (damaged saves, failed writes) are always told.
  const auto& problems = hosted_->host().bridge().problems();
  for (; problems_shown_ < problems.size(); ++problems_shown_)
    err_ << "kart: " << problems[problems_shown_] << "\n";
}

int Session::FailedSaves() const {
  return failed_saves_ + hosted_->host().bridge().failed_saves();
}

int Session::Play(std::istream& in, const std::string& name, Source source) {
  const bool echo = !options_.quiet && (source == Source::File || source == Source::Pipe);
  if (source == Source::Terminal)
    out_ << "kart " << KART_VERSION << ": type help for the commands, quit to leave\n";
  std::string line;
  int number = 0;
  int status = 0;
  quit = false;
  while (!quit) {
    if (source == Source::Terminal) out_ << "> " << std::flush;
    if (!std::getline(in, line)) break;
    ++number;
    const std::string command = WithoutComment(line);
    if (echo && !Blank(command)) out_ << "> " << line << "\n";
    const std::string where =
        source == Source::CommandLine ? "kart: " : name + ":" + std::to_string(number) + ": ";
    int line_status = 0;
    try {
      Execute(line);
      if (checked && source == Source::Terminal) out_ << "ok\n";
    } catch (const ScenarioError& e) {
      err_ << where << e.what() << "\n";
      line_status = e.status();
    } catch (const std::exception& e) {
      // Anything else a command meets (a page without a layout, a file that cannot be
      // written) is still told with its line, as a line that cannot be played.
      err_ << where << e.what() << "\n";
      line_status = 2;
    }
    if (Blank(command)) continue;
    if (record_to != nullptr && line_status == 0) *record_to << line << "\n" << std::flush;
    if (source == Source::Terminal) {
      status = line_status;  // a person's shell ends with the status of its last command
      continue;
    }
    if (source == Source::Pipe) {
      // A piped shell goes on, but cannot pass over a failure: its first one is its status.
      if (status == 0) status = line_status;
      continue;
    }
    if (line_status != 0) return line_status;
  }
  // A save that never reached the file fails the run once the scenario is over.
  if (status == 0 && FailedSaves() > 0) {
    const int n = FailedSaves();
    err_ << name << ": " << n << (n == 1 ? " save was" : " saves were") << " not written\n";
    return 3;
  }
  return status;
}

}  // namespace runner
