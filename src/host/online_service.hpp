#pragma once
// The scripted online service: answers the game's online requests from a scripted
// world, in the order a real shell fills the store, between frames and never inside
// the request. How each kind of request is answered is scripted too.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/exports.hpp"
#include "platform/net_value.hpp"

namespace host {

// A world or call list that the service cannot use; the text names the place and rule.
class OnlineScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OnlineKind { kRaceInfo, kLeaderboard, kFestival };

struct AnswerMode {
  enum class What { kNow, kAfter, kNever, kTwice, kOverOnly, kEmpty, kRaw };
  What what = What::kNow;
  double delay = 0;          // kAfter: seconds of game time
  platform::NetValue calls;  // kRaw: the entry-point calls, checked by CheckCalls
};

class OnlineService {
 public:
  // The world: {"date": {...}, "races": [{"key": K, "info": {...}}, ...],
  // "leaderboards": {K: [rows]}, "ranks": {K: {...}}, "prizes": {K: [records]},
  // "winners": {K: [rows]}}. Records are kept as given, hostile ones too.
  void SetWorld(const platform::NetValue& world);
  void SetMode(OnlineKind kind, AnswerMode mode);
  // Unasked calls, delivered with the next answers.
  void Push(const platform::NetValue& calls, double now);
  void SetRealReward(bool ok) { real_reward_ok_ = ok; }

  // A list of entry-point calls, each ["Name", args...]; throws OnlineScriptError.
  static void CheckCalls(const platform::NetValue& calls);

  // The game asked.
  void Ask(OnlineKind kind, const std::string& race_key, double now);
  void Claim(double now);
  // Runs every answer due by now, in the order they were queued.
  void Deliver(platform::GameExports& game, double now);

  // Answers not yet delivered go with the app that asked.
  void DropPending() { pending_.clear(); }

  const platform::NetValue& world() const { return world_; }

 private:
  platform::NetValue Answer(OnlineKind kind, const std::string& race_key) const;
  void Queue(platform::NetValue calls, double due);

  struct Pending {
    double due = 0;
    platform::NetValue calls;
  };
  platform::NetValue world_ = platform::NetValue::object();
  AnswerMode modes_[3];
  std::vector<Pending> pending_;
  bool real_reward_ok_ = true;
};

}  // namespace host
