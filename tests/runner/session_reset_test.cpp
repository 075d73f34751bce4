#include <gtest/gtest.h>

#include <sstream>

#include "runner/session.hpp"
#include "support/temp_dir.hpp"

namespace {

struct Played {
  int status;
  std::string out, err;
  bool operator==(const Played&) const = default;
};

class Output {
 public:
  Output() : session_(Options(), out_, err_) {}
  runner::Session& session() { return session_; }
  Played Play(const std::string& text) {
    out_.str("");
    err_.str("");
    std::istringstream in(text);
    const int status = session_.Play(in, "input");
    return {status, out_.str(), err_.str()};
  }

 private:
  static runner::SessionOptions Options() {
    runner::SessionOptions options;
    options.quiet = true;
    options.max_frames = 300;
    return options;
  }
  std::ostringstream out_, err_;
  runner::Session session_;
};

// A session reset between two inputs, as the scenario fuzz target does, plays the second
// as a new session would: nothing of the first carries over, whether it reached the game
// or was refused before it did.
TEST(SessionReset, TheSecondInputPlaysAsOnANewSession) {
  const std::string probe = "expect spend true\n";  // a spend of the first input must not be seen
  const std::string shows = "show save gold\nshow pages\nexpect save gold = 0\n";
  struct Case {
    const char* first;
    std::string second;
  };
  const Case cases[] = {
      {"earn gold 500\nspend gold 100\n", probe},
      {"earn gold 500\nsave\nopen main_page\nwait 2\n", shows},
      {"nonsense line\n", shows},
      {"clock 2030-01-01 12:00:00\nlanguage zh\n", "show save day\nshow pages\n"},
      {"frames 300\nframes 1\n", "frames 300\n"},
  };
  for (const Case& c : cases) {
    Output fresh;
    const Played expected = fresh.Play(c.second);
    Output reused;
    reused.Play(c.first);
    reused.session().Reset();
    EXPECT_EQ(reused.Play(c.second), expected) << c.first << "then\n" << c.second;
  }
}

}  // namespace
