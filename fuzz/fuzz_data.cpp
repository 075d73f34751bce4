// The data tables: the first byte picks a table file, the rest stands in for its text,
// and every table loads from it and the real files. A refusal is a DataError that
// names the file; anything else escaping the loader is a finding.

#include <algorithm>
#include <array>
#include <vector>

#include "data/data_error.hpp"
#include "fuzz_support.hpp"

namespace {

// Every file of data/, in a fixed order so that a kept input keeps its table.
constexpr std::array<const char*, 20> kFiles = {
    "channels.json",    "sounds.json",  "levels.json",    "story.json",        "cars.json",
    "roles.json",       "items.json",   "powers.json",    "ai.json",           "shop.json",
    "vip.json",         "sign_in.json", "gift_code.json", "prizes.json",       "symbols.json",
    "prize_wheel.json", "tips.json",    "tasks.json",     "achievements.json", "titles.json"};

data::DataFiles& Files() {
  static data::DataFiles files = [] {
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::SourceDir() / "data")) {
      const std::string name = entry.path().filename().string();
      if (std::find(kFiles.begin(), kFiles.end(), name) == kFiles.end())
        fuzz::Finding("data/" + name + " is missing from the fuzz target's list of tables");
    }
    data::DataFiles real(fuzz::SourceDir() / "data");
    (void)data::GameData::Load(real);  // every real file parsed once, up front
    return real;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  data::DataFiles& files = Files();
  if (size == 0) return 0;
  const char* file = kFiles[bytes[0] % kFiles.size()];
  try {
    files.Replace(file, fuzz::Text(bytes + 1, size - 1));
    (void)data::GameData::Load(files);
  } catch (const data::DataError& e) {
    const std::string message = e.what();
    if (message.find(".json: ") == std::string::npos)
      fuzz::Finding("a refusal that names no file: " + message);
  }
  files.ClearReplacement();
  return 0;
}
