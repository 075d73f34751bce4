#pragma once
// racer_title_data: the title levels reached by total stars, each offering titles that
// change the player car's stats or race gold.

#include <string>
#include <vector>

#include "data/json_reader.hpp"

namespace data {

// Bonuses as whole percents, applied as (100 + p) / 100 so that results stay exact.
struct TitleBonus {
  int hp = 0;
  int speed = 0;
  int control = 0;
  int acc = 0;
  int gold = 0;

  bool operator==(const TitleBonus&) const = default;
};

struct TitleRecord {
  std::string title_name;
  TitleBonus property;
};

struct TitleLevel {
  int star_need = 0;
  std::string racer_level_name;
  std::string racer_level_icon;
  std::vector<TitleRecord> title_content;
};

struct TitleTable {
  int size = 6;
  struct Symbols {
    std::string hp, speed, control, acc, gold;
  };
  Symbols property_symbol;         // the name of each title property
  std::vector<TitleLevel> levels;  // level 1..size

  static TitleTable Load(const JsonReader& root);

  // The highest level whose star_need the stars reach; 0 below the first.
  int LevelForStars(int stars) const;
  // The titles a level offers; 0 for level 0 or a level out of range.
  int TitleCount(int level) const;
  // A title by level and position (from 1); nothing for a pair the table does not hold.
  const TitleRecord* Title(int level, int id) const;

  // A stat scaled by a title's percent.
  static double Apply(double value, int percent) { return value * (100 + percent) / 100; }
};

}  // namespace data
