#pragma once
// exl_story_data: the dialogue lines shown before the first race of some levels.

#include <map>
#include <string>
#include <vector>

#include "data/json_reader.hpp"
#include "data/level_data.hpp"

namespace data {

inline constexpr int kStoryPortraitCount = 8;

struct StoryLine {
  std::string role_id;  // the speaker's portrait "duihua_<n>"
  std::string talk_id;  // the line's text symbol
};

class StoryTable {
 public:
  // Every story key must be a level whose row has story_talk, and every such row needs its
  // dialogue; `level_rows` is the exl_level_data object the errors point into.
  static StoryTable Load(const JsonReader& in, const JsonReader& level_rows,
                         const LevelTable& levels);

  // The level's lines in order; nothing when the level has no dialogue.
  const std::vector<StoryLine>* Find(int main, int secondary) const;
  std::size_t Size() const { return lines_.size(); }

 private:
  std::map<LevelKey, std::vector<StoryLine>> lines_;
};

}  // namespace data
