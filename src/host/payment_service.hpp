#pragma once
// The shell's payment service, answered by script: each purchase by the next scripted
// answer (none when nothing is scripted), a restore by a scripted list of products, a
// code exchange by a scripted key and value. Answers wait for the pump between frames,
// never inside the request.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/record.hpp"
#include "platform/exports.hpp"

namespace host {

class PaymentService {
 public:
  enum class Answer { kOk, kFail, kCancel, kNever, kTwice };
  using Delivery = std::function<void(platform::GameExports&)>;

  explicit PaymentService(Record& record) : record_(record) {}

  // Scripting: the answer to the next purchase, delivered SECONDS after it was asked.
  void ScriptPurchase(Answer answer, double after) { purchases_.push_back({answer, after}); }
  // The products the next restore gives back, in order.
  void ScriptRestore(std::vector<int> products) { restores_.push_back(std::move(products)); }
  // The key and value the next code exchange accepts.
  void ScriptCode(std::string key, double value) { codes_.push_back({std::move(key), value}); }

  // Requests of the game, at the shell's time now.
  void Buy(int product_id, double now);
  void ExchangeCode(double now);

  // The answers due at the time now, taken out in the order they fall due.
  std::vector<Delivery> TakeDue(double now);

 private:
  struct Scripted {
    Answer answer;
    double after;
  };
  struct Code {
    std::string key;
    double value;
  };
  struct Pending {
    double due;
    Delivery deliver;
  };
  void Later(double due, Delivery deliver) { pending_.push_back({due, std::move(deliver)}); }

  Record& record_;
  std::deque<Scripted> purchases_;
  std::deque<std::vector<int>> restores_;
  std::deque<Code> codes_;
  std::vector<Pending> pending_;
};

}  // namespace host
