#include "runner/session.hpp"

#include <charconv>
#include <cmath>
#include <iostream>
#include <random>

#include "data/data_error.hpp"
#include "runner/echo_page.hpp"

namespace runner {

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
  // last switched it), its answers to start-up and the promotion values.
  struct Phone {
    std::string channel, num, sub;
    bool sound;
    decltype(host::HeadlessBridge::promotions) promotions;
  };
  std::optional<Phone> phone;
  if (hosted_) {
    const host::HeadlessBridge& b = hosted_->host().bridge();
    phone =
        Phone{b.channel(), b.phone_channel_num, b.phone_channel_sub, b.phone_sound, b.promotions};
  }
  hosted_.reset();
  problems_shown_ = 0;
  app_started = false;
  host::HostOptions host_options{options_.save_dir, options_.data_dir, options_.seed};
  hosted_ = std::make_unique<HostedGame>(host_options, clock_, tables_);
  if (phone) {
    host::HeadlessBridge& b = hosted_->host().bridge();
    b.SetShellChannel(phone->channel);
    b.phone_channel_num = phone->num;
    b.phone_channel_sub = phone->sub;
    b.phone_sound = phone->sound;
    b.promotions = std::move(phone->promotions);
  }
  Connect();
}

void Session::Connect() {
  RegisterScenarioBehaviours(game());
  if (!options_.quiet)
    game().log.SetSink([this](std::string_view line) { err_ << "log: " << line << "\n"; });
}

void Session::Execute(const std::string& raw) {
  const std::size_t hash = raw.find('#');
  const std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
  const Args words = SplitWords(line);
  if (words.empty()) return;
  auto& commands = Commands();
  auto it = commands.find(words[0]);
  if (it == commands.end()) Malformed("unknown command \"" + words[0] + "\"");
  it->second.run(*this, words);
  // Problems of the shell (damaged saves, failed writes) are always told.
  const auto& problems = hosted_->host().bridge().problems();
  for (; problems_shown_ < problems.size(); ++problems_shown_)
    err_ << "kart: " << problems[problems_shown_] << "\n";
}

int Session::Play(std::istream& in, const std::string& name, bool interactive) {
  std::string line;
  int number = 0;
  int status = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!options_.quiet && !interactive && line.find_first_not_of(" \t") != std::string::npos &&
        line.find_first_not_of(" \t") != line.find('#'))
      out_ << "> " << line << "\n";
    try {
      Execute(line);
    } catch (const ScenarioError& e) {
      err_ << name << ":" << number << ": " << e.what() << "\n";
      if (!interactive) return e.status();
      status = e.status();
    } catch (const std::exception& e) {
      // Anything else a command meets (a page without a layout, a file that cannot be
      // written) is still told with its line, as a line that cannot be played.
      err_ << name << ":" << number << ": " << e.what() << "\n";
      if (!interactive) return 2;
      status = 2;
    }
  }
  return status;
}

}  // namespace runner
