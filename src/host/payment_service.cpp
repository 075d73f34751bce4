/*
 * Turns payment requests into scripted outcomes and holds the resulting game callbacks until they
 * are due. Buy and ExchangeCode take one entry from the front of a script queue and either store
 * callbacks with a due time or only write a record line. TakeDue later hands the due callbacks to
 * its caller to run.
 */
#include "host/payment_service.hpp"

#include <algorithm>

namespace host {

void PaymentService::Buy(int product_id, double now) {
  // Product 0 means a restore, which has its own queue and leaves the scripted purchase answers
  // untouched.
  if (product_id == 0) {
    if (restores_.empty()) {
      record_.Add("payment: restore finds nothing");
      return;
    }
    std::vector<int> products = std::move(restores_.front());
    restores_.pop_front();
    for (int id : products)
      Later(now, [id](platform::GameExports& g) { g.OnRestored(id); });
    return;
  }
  if (purchases_.empty()) {
    record_.Add("payment: " + std::to_string(product_id) + " left unanswered");
    return;
  }
  const Scripted script = purchases_.front();
  purchases_.pop_front();
  const auto purchased = [product_id](platform::GameExports& g) { g.OnPurchased(product_id); };
  switch (script.answer) {
    case Answer::kOk:
      Later(now + script.after, purchased);
      break;
    case Answer::kTwice:
      // Two separate entries with the same due time, so one TakeDue call returns both.
      Later(now + script.after, purchased);
      Later(now + script.after, purchased);
      break;
    case Answer::kFail:
      record_.Add("payment: " + std::to_string(product_id) + " failed");
      break;
    case Answer::kCancel:
      record_.Add("payment: " + std::to_string(product_id) + " cancelled");
      break;
    case Answer::kNever:
      record_.Add("payment: " + std::to_string(product_id) + " left unanswered");
      break;
  }
}

void PaymentService::ExchangeCode(double now) {
  if (codes_.empty()) {
    record_.Add("payment: code exchange left unanswered");
    return;
  }
  Code code = std::move(codes_.front());
  codes_.pop_front();
  Later(now, [code](platform::GameExports& g) { g.OnGiftCode(code.key, code.value); });
}

std::vector<PaymentService::Delivery> PaymentService::TakeDue(double now) {
  // Stable, so answers due together keep the order they were asked in.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const Pending& a, const Pending& b) { return a.due < b.due; });
  std::vector<Delivery> due;
  auto it = pending_.begin();
  // A purchase asked at 0.1 with a delay of 0.2 falls due at 0.30000000000000004; the slack still
  // releases it at 0.3.
  for (; it != pending_.end() && it->due <= now + 1e-9; ++it)
    due.push_back(std::move(it->deliver));
  pending_.erase(pending_.begin(), it);
  return due;
}

}  // namespace host
