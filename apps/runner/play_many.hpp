#pragma once
// Many scenarios in one run: each on a save folder of its own, one line each and a summary.

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "runner/session.hpp"

namespace runner {

// The scenario files the names stand for: a file as it is, a folder for its *.kart files in
// name order. A name that is neither throws ScenarioError (status 2).
std::vector<std::filesystem::path> ScenarioFiles(const std::vector<std::filesystem::path>& names);

// Plays each file on a fresh save folder (a subfolder of options.save_dir named after the
// file, when one is given), printing "PASS name" or "FAIL name: reason" for each and then
// "N passed, M failed in S s"; returns the worst status.
int PlayMany(const std::vector<std::filesystem::path>& files, const SessionOptions& options,
             std::ostream& out);

}  // namespace runner
