/*
 * Expands the given names into a list of scenario files and plays them one after another, each in
 * a Session of its own, so that no game state carries over. A session writes into two string
 * streams instead of the caller's output, and only the last non-empty error line is shown, as the
 * reason for a failure. A nonzero status does not end the run.
 */
#include "runner/play_many.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

namespace runner {

namespace fs = std::filesystem;

std::vector<fs::path> ScenarioFiles(const std::vector<fs::path>& names) {
  std::vector<fs::path> files;
  for (const fs::path& name : names) {
    std::error_code ec;
    if (fs::is_directory(name, ec)) {
      std::vector<fs::path> found;
      for (const auto& entry : fs::directory_iterator(name, ec))
        if (entry.path().extension() == ".kart" && entry.is_regular_file(ec))
          found.push_back(entry.path());
      // Directory iteration has no set order, so sorting keeps runs repeatable. Each folder is
      // sorted by itself; the names keep the order given.
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(name, ec)) {
      files.push_back(name);
    } else {
      throw ScenarioError(2, name.string() + ": no such scenario file or folder");
    }
  }
  return files;
}

namespace {

// The last line a failed scenario told: the line that stopped it, with its file and line.
std::string LastLine(const std::string& text) {
  std::string last, line;
  std::istringstream lines(text);
  while (std::getline(lines, line))
    if (!line.empty()) last = line;
  return last;
}

}  // namespace

int PlayMany(const std::vector<fs::path>& files, const SessionOptions& options, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  int worst = 0, passed = 0, failed = 0;
  for (const fs::path& file : files) {
    SessionOptions own = options;
    own.quiet = true;
    if (!options.save_dir.empty()) {
      own.save_dir = options.save_dir / file.stem();
      fs::create_directories(own.save_dir);
    }
    std::ostringstream shown, told;
    // Stays 2 when the file does not open, as for a line that cannot be played.
    int status = 2;
    std::ifstream in(file);
    if (!in) {
      told << file.string() << ": cannot be read\n";
    } else {
      // The session ends with this block, so its destructor removes a temporary save folder before
      // the next file starts.
      Session session(own, shown, told);
      session.base_dir = fs::absolute(file).parent_path();
      status = session.Play(in, file.string());
    }
    const std::string name = file.filename().string();
    if (status == 0) {
      ++passed;
      out << "PASS " << name << "\n";
    } else {
      ++failed;
      out << "FAIL " << name << ": " << LastLine(told.str()) << "\n";
    }
    // The highest status wins, not the first: 0, 3 and 1 give 3.
    worst = std::max(worst, status);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char took[32];
  std::snprintf(took, sizeof took, "%.2f", seconds);
  out << passed << " passed, " << failed << " failed in " << took << " s\n";
  return worst;
}

}  // namespace runner
