// The scenario language: a scenario text through the runner's parser and commands, on a
// session reset per input to a new one's state (tables stay loaded; a game that no line
// reached is kept, as it is still new). Bounds for the fuzzer: at most
// 300 frames a session in all (frames, wait, drag, race and start share them; past it the line is
// refused), and the session's output is thrown away.

#include <memory>
#include <sstream>
#include <streambuf>

#include "fuzz_support.hpp"
#include "runner/session.hpp"

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static NullBuffer nothing;
  static std::ostream out(&nothing);
  static const std::unique_ptr<runner::Session> session = [] {
    runner::SessionOptions options;
    options.quiet = true;
    options.max_frames = 300;
    return std::make_unique<runner::Session>(options, out, out);
  }();
  session->Reset();
  std::istringstream in{std::string(fuzz::Text(bytes, size))};
  (void)session->Play(in, "fuzz");
  return 0;
}
