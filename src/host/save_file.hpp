#pragma once
// The save table kept in one JSON file, written atomically with the previous
// version kept as a backup. Nothing is overwritten without a successful parse.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/save_table.hpp"

namespace host {

class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path dir);

  struct ReadResult {
    std::optional<platform::SaveTable> table;  // nothing: no save, or none that parses
    std::vector<std::string> problems;         // each names the file and the reason
    bool from_backup = false;
    bool from_unfinished_write = false;  // the temporary file of a write cut short
  };
  // Checks a parsed table further (types of keys); an error message rejects it.
  using Checker = std::optional<std::string> (*)(const platform::SaveTable&, const void*);
  ReadResult Read(Checker checker = nullptr, const void* context = nullptr);
  // The check a file on disk must pass before a write may keep it as the backup.
  void SetChecker(Checker checker, const void* context) {
    checker_ = checker;
    context_ = context;
  }

  // Writes the table. Throws std::runtime_error when the write fails, or when a sound
  // save this object never read would be replaced; the previous save is then left as
  // it was. Returns the keys left out because
  // their number cannot be stored (not finite); a later load keeps those fields.
  std::vector<std::string> Write(const platform::SaveTable& table);

  // Serialised form, for the benchmarks and tests. Numbers that are not finite
  // are left out (JSON cannot hold them) and their keys added to refused.
  static std::string Encode(const platform::SaveTable& table,
                            std::vector<std::string>* refused = nullptr);
  // Throws std::runtime_error with the reason.
  static platform::SaveTable Decode(const std::string& text);

  const std::filesystem::path& MainPath() const { return main_; }
  const std::filesystem::path& BackupPath() const { return backup_; }
  bool Exists() const;
  // Whether Read has run on this object.
  bool Looked() const { return looked_; }
  // Damaged files a write found and set aside, each naming the file and the reason.
  std::vector<std::string> TakeProblems();

  // For tests: the next write stops after the temporary file is written, before the rename.
  void FailNextWriteBeforeRename() { fail_before_rename_ = true; }

 private:
  std::optional<platform::SaveTable> ReadOne(const std::filesystem::path& path, Checker checker,
                                             const void* context, std::string& problem) const;
  // Moves a damaged file to a name no later write touches.
  void SetAsideDamaged(const std::filesystem::path& path);
  // Whether the file now at the main path may become the backup.
  bool MainIsSound();

  std::filesystem::path dir_, main_, backup_, temp_;
  Checker checker_ = nullptr;
  const void* context_ = nullptr;
  bool main_damaged_ = false;
  bool main_sound_ = false;  // the main file was read or written by us and parses
  bool backup_damaged_ = false;
  bool fail_before_rename_ = false;
  bool looked_ = false;
  std::vector<std::string> problems_;
};

}  // namespace host
