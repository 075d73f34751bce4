// The README's printed examples are the program's own files and output, so that they
// cannot drift apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runner/session.hpp"

namespace {

const std::filesystem::path kSource = KART_SOURCE_DIR;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The indented block that follows the paragraph starting with `lead`, without its indent.
std::string BlockAfter(const std::string& readme, const std::string& lead) {
  const std::size_t at = readme.find("\n" + lead);
  if (at == std::string::npos) return "(no paragraph " + lead + ")";
  std::istringstream lines(readme.substr(readme.find("\n\n", at + 1) + 2));
  std::string block, line, blanks;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      blanks += "\n";
      continue;
    }
    if (line.rfind("    ", 0) != 0) break;
    block += blanks + line.substr(4) + "\n";
    blanks.clear();
  }
  return block;
}

TEST(Readme, TheDefaultScenarioAndWhatItPrintsAreTheProgramsOwn) {
  const std::string readme = FileText(kSource / "README.md");
  const std::filesystem::path file = kSource / "scenarios" / "default.kart";
  EXPECT_EQ(BlockAfter(readme, "Example (`scenarios/default.kart`):"), FileText(file));
  runner::SessionOptions options;  // as `kart` plays it: echoed, not quiet
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  session.base_dir = file.parent_path();
  std::ifstream in(file);
  ASSERT_EQ(session.Play(in, file.string()), 0) << err.str();
  EXPECT_EQ(BlockAfter(readme, "What `kart` prints for it"), out.str());
}

TEST(Readme, TheOnlineWorldExampleIsTheInstalledFile) {
  const std::string readme = FileText(kSource / "README.md");
  EXPECT_EQ(BlockAfter(readme, "The online world is one JSON object"),
            FileText(kSource / "scenarios" / "online" / "world.json"));
}

}  // namespace
