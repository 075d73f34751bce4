/*
 * Stores a table of numbers and texts as JSON and replaces the file on disk by renames. Read tries
 * the main file, then the temporary file if the main one is absent, then the backup, and remembers
 * which it found damaged. Write uses those flags to choose whether the current main file becomes
 * the backup or is set aside, and judges the file itself when Read has not.
 */
#include "host/save_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/json_document.hpp"

namespace host {

namespace fs = std::filesystem;

SaveFile::SaveFile(fs::path dir)
    : dir_(std::move(dir)),
      main_(dir_ / "save.json"),
      backup_(dir_ / "save.json.bak"),
      temp_(dir_ / "save.json.tmp") {}

bool SaveFile::Exists() const {
  return fs::exists(main_) || fs::exists(backup_);
}

std::string SaveFile::Encode(const platform::SaveTable& table, std::vector<std::string>* refused) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : table.Values()) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      out[key] = *text;
      continue;
    }
    const double n = std::get<double>(value);
    // JSON would write null, and the whole file would no longer load.
    if (!std::isfinite(n)) {
      if (refused != nullptr) refused->push_back(key);
      continue;
    }
    // Whole numbers are written without a fraction, so 3.0 becomes 3. Below 9e15 a double holds
    // each whole number exactly and it fits a long long, so the cast loses nothing.
    if (n == std::floor(n) && std::fabs(n) < 9e15)
      out[key] = static_cast<long long>(n);
    else
      out[key] = n;
  }
  return out.dump(1);
}

// Accepts only a flat object of numbers and texts. A single value of another kind, such as null or
// a list, rejects the whole table, so a caller never gets part of a save.
platform::SaveTable SaveFile::Decode(const std::string& text) {
  if (text.empty()) throw std::runtime_error("the file is empty");
  data::JsonDocument in;
  try {
    in = data::JsonDocument::Parse(text);
  } catch (const data::JsonDocument::SyntaxError& e) {
    throw std::runtime_error(std::string("not valid JSON: ") + e.what());
  }
  const data::JsonDocument::Node& root = in.Root();
  if (root.kind != data::JsonDocument::Kind::kObject)
    throw std::runtime_error("not a table of named values");
  platform::SaveTable table;
  for (std::size_t i = 0; i < root.size; ++i) {
    const data::JsonDocument::Node& value = in.Child(root, i);
    std::string key(in.Key(value));
    if (value.IsNumber())
      table.SetNumber(std::move(key), value.number);
    else if (value.kind == data::JsonDocument::Kind::kString)
      table.SetText(std::move(key), std::string(in.Text(value)));
    else
      throw std::runtime_error("key " + key + " holds neither a number nor a text");
  }
  return table;
}

// Turns each failure to open, parse or pass the checker into an empty result and a message with
// the path, so Read can go on to the next candidate.
std::optional<platform::SaveTable> SaveFile::ReadOne(const fs::path& path, Checker checker,
                                                     const void* context,
                                                     std::string& problem) const {
  std::error_code ec;
  // On Linux a directory can open as a stream and then yield no bytes, which would be reported as
  // an empty file.
  if (fs::is_directory(path, ec)) {
    problem = path.string() + ": is a directory, not a save file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = path.string() + ": cannot be read: " + std::strerror(errno);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    platform::SaveTable table = Decode(text.str());
    if (checker != nullptr) {
      // Thrown inside the try so that a rejection gets the same path prefix as a parse error.
      if (auto error = checker(table, context)) throw std::runtime_error(*error);
    }
    return table;
  } catch (const std::exception& e) {
    problem = path.string() + ": " + e.what();
    return std::nullopt;
  }
}

SaveFile::ReadResult SaveFile::Read(Checker checker, const void* context) {
  ReadResult result;
  // Kept so that a later Write judges an unread main file by the same check.
  checker_ = checker;
  context_ = context;
  main_damaged_ = false;
  main_sound_ = false;
  backup_damaged_ = false;
  looked_ = true;
  if (fs::exists(main_)) {
    std::string problem;
    result.table = ReadOne(main_, checker, context, problem);
    if (result.table) {
      main_sound_ = true;
      return result;
    }
    main_damaged_ = true;
    result.problems.push_back(problem);
  } else if (fs::exists(temp_)) {
    // A write that stopped between its two renames: the temporary file was complete and
    // flushed before the first, so it is the newest save when it parses.
    std::string problem;
    result.table = ReadOne(temp_, checker, context, problem);
    if (result.table) {
      result.from_unfinished_write = true;
      return result;
    }
  }
  if (fs::exists(backup_)) {
    std::string problem;
    result.table = ReadOne(backup_, checker, context, problem);
    if (result.table) {
      result.from_backup = true;
      return result;
    }
    // The next write that moves a main file to the backup path sets this one aside first. The flag
    // stays false when an earlier candidate loaded, because the backup was then not looked at.
    backup_damaged_ = true;
    result.problems.push_back(problem);
  }
  return result;
}

void SaveFile::SetAsideDamaged(const fs::path& path) {
  // Keep the damaged file for inspection under a name no later write touches.
  for (int n = 1;; ++n) {
    // A rename would replace an existing target, so numbers are tried from 1 until one is free:
    // with save.json.damaged1 present, the file becomes save.json.damaged2.
    fs::path aside = path;
    aside += ".damaged" + std::to_string(n);
    if (!fs::exists(aside)) {
      fs::rename(path, aside);
      return;
    }
  }
}

bool SaveFile::MainIsSound() {
  if (main_sound_) return true;
  if (main_damaged_) return false;
  // A save before any load: the file on disk was never looked at, so look now. A sound
  // save nobody loaded is the player's: writing over it would lose it.
  std::string problem;
  if (ReadOne(main_, checker_, context_, problem))
    throw std::runtime_error(main_.string() +
                             ": holds a save that was not loaded, and is kept as it is");
  // Remembering the verdict spares a repeated write from parsing the file and reporting the
  // problem again.
  main_damaged_ = true;
  problems_.push_back(problem);
  return false;
}

std::vector<std::string> SaveFile::TakeProblems() {
  return std::exchange(problems_, {});
}

std::vector<std::string> SaveFile::Write(const platform::SaveTable& table) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) throw std::runtime_error(dir_.string() + ": the folder cannot be made: " + ec.message());
  // Checked before anything is written, so a refused save leaves no temporary file.
  const bool replace_main = fs::exists(main_);
  const bool main_sound = replace_main && MainIsSound();
  std::vector<std::string> refused;
  const std::string bytes = Encode(table, &refused);
  // Reads errno at the moment it is called, so it must run before close or another call can change
  // the value.
  const auto failed = [this](const char* what) {
    return std::runtime_error(temp_.string() + ": " + what + ": " + std::strerror(errno));
  };
  const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw failed("cannot be written");
  std::size_t done = 0;
  // One write may take fewer bytes than asked: if 4096 of 5000 are taken, the next call starts at
  // 4096 and asks for 904.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      const auto error = failed("write failed");
      ::close(fd);
      throw error;
    }
    done += static_cast<std::size_t>(n);
  }
  // The contents must reach the disk before the rename; otherwise a power loss could leave the
  // main name on an incomplete file.
  const bool synced = ::fsync(fd) == 0;
  const auto flush_error = failed("flush failed");
  ::close(fd);
  if (!synced) throw flush_error;
  if (fail_before_rename_) {
    fail_before_rename_ = false;
    throw std::runtime_error(temp_.string() + ": write stopped before the rename");
  }
  if (replace_main) {
    if (main_sound) {
      if (backup_damaged_ && fs::exists(backup_)) SetAsideDamaged(backup_);
      // Replaces the older backup. From here to the last rename there is no main file, which is
      // the state where Read turns to the temporary one.
      fs::rename(main_, backup_);
      backup_damaged_ = false;
    } else {
      // A damaged main file never takes the backup's place, so the existing backup survives.
      SetAsideDamaged(main_);
    }
  }
  fs::rename(temp_, main_);
  // The main file now holds what was just written, so the next write can make it the backup
  // without parsing it.
  main_damaged_ = false;
  main_sound_ = true;
  return refused;
}

}  // namespace host
