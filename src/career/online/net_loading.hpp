#pragma once
// net_loading: the matching screen between an online race's page and the race. It
// writes the race and seven opponents into the online row, reveals their names one
// by one, fills UploadScore and starts the race.

#include <array>
#include <string>
#include <vector>

#include "ui/page.hpp"

namespace career {

class NetLoading : public ui::Page {
 public:
  static constexpr int kNames = 8;  // the player and seven opponents
  static constexpr double kStartDelay = 2.5;

  explicit NetLoading(Game& g);

  // Opens the screen for a race; false (screen closed, nothing raced) for a race that
  // cannot be raced.
  bool Open(std::string_view race_key, bool limit);
  // While the screen is up a start acts no more: its ticket is spent and its race is coming.
  bool Matching() const;
  // Writes the online row for the race; false when the store holds no raceable race.
  bool GetNetAi(std::string_view race_key);

  platform::Result EventActive(const platform::Caller& caller) override;
  void Update(double dt) override;

  std::string m_racekey;
  bool m_limit = false;
  double m_time = 0;
  int shown = 0;

 private:
  void Finish();

  std::array<platform::Control*, kNames> names_{};
  // Per opponent: a user name (text) or a symbol key of a generated name.
  struct Shown {
    std::string text;
    bool symbol = false;
  };
  std::vector<Shown> opponents_;
  bool started_ = false;
};

}  // namespace career
