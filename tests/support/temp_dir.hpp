#pragma once
// A temporary folder for a test, removed when it ends.

#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

// A fresh folder, removed with its contents when the test ends.
class TempDir {
 public:
  TempDir() {
    std::random_device device;
    do {
      path_ = std::filesystem::temp_directory_path() / ("kart-test-" + std::to_string(device()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
