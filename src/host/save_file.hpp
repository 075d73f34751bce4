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
  };
  // Checks a parsed table further (types of keys); an error message rejects it.
  using Checker = std::optional<std::string> (*)(const platform::SaveTable&, const void*);
  ReadResult Read(Checker checker = nullptr, const void* context = nullptr);

  // Writes the table. Throws std::runtime_error when the write fails; the
  // previous save is then left as it was.
  void Write(const platform::SaveTable& table);

  // Serialised form, for the benchmarks and tests.
  static std::string Encode(const platform::SaveTable& table);
  // Throws std::runtime_error with the reason.
  static platform::SaveTable Decode(const std::string& text);

  const std::filesystem::path& MainPath() const { return main_; }
  const std::filesystem::path& BackupPath() const { return backup_; }
  bool Exists() const;

  // For tests: the next write stops after the temporary file is written, before the rename.
  void FailNextWriteBeforeRename() { fail_before_rename_ = true; }

 private:
  std::optional<platform::SaveTable> ReadOne(const std::filesystem::path& path, Checker checker,
                                             const void* context, std::string& problem) const;
  void SetAsideDamaged();

  std::filesystem::path dir_, main_, backup_, temp_;
  bool main_damaged_ = false;
  bool fail_before_rename_ = false;
};

}  // namespace host
