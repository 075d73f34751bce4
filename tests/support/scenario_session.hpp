#pragma once
// The game on its headless host, played line by line as the runner plays a scenario, with
// the game at hand between the lines for the calls a scenario cannot make.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runner/session.hpp"

namespace testing_support {

class ScenarioSession {
 public:
  ScenarioSession() : session_(Quiet(), out_, err_) {}

  // Plays the lines; a failed check or a bad line fails the test, naming the line.
  // Returns false when a line failed, so that a caller can stop.
  bool Run(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      try {
        session_.Execute(line);
      } catch (const std::exception& e) {
        ADD_FAILURE() << line << ": " << e.what() << "\n" << err_.str();
        return false;
      }
    }
    return true;
  }

  // Plays the lines as one scenario file: its exit status and what it printed.
  struct Played {
    int status;
    std::string out, err;
  };
  Played Play(const std::string& lines, const std::string& file = "scenario.kart") {
    out_.str("");
    err_.str("");
    std::istringstream in(lines);
    const int status = session_.Play(in, file);
    return {status, out_.str(), err_.str()};
  }

  Game& game() { return session_.game(); }
  host::HeadlessHost& host() { return session_.host(); }

 private:
  static runner::SessionOptions Quiet() {
    runner::SessionOptions options;
    options.quiet = true;
    return options;
  }

  std::ostringstream out_, err_;
  runner::Session session_;
};

}  // namespace testing_support
