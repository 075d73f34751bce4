#pragma once
// The requests the game sent to the shell's payment service and that are still
// unanswered. A purchase, restore or gift code the shell reports is honoured only
// against one of them, so a replayed or forged callback grants nothing.

#include <set>
#include <string_view>
#include <vector>

#include "state/saved_state.hpp"

namespace core {
class Log;
}

namespace economy {

class PaymentLedger final : public state::SavedState {
 public:
  static constexpr int kRestore = 0;
  static constexpr int kLastProduct = 19;
  // Open purchases are kept under this key, so that a payment completed after the app
  // closed still grants once.
  static constexpr const char* kSaveKey = "iap_open";
  // The products whose VIP points this save holds, so that a restore adds them once.
  static constexpr const char* kPointsKey = "iap_points";
  // The ledger's keys hold texts.
  static bool IsSaveKey(std::string_view key) { return key == kSaveKey || key == kPointsKey; }

  explicit PaymentLedger(core::Log& log) : log_(log) {}

  // A purchase of products 1..19; product 0 starts a restore with nothing restored yet.
  void Open(int product_id);
  // Consumes the open purchase of a product; false (logged) when none was asked for.
  bool TakePurchase(int product_id);
  // Whether a restore is open and has not restored the product yet; marks it restored.
  bool TakeRestore(int product_id);
  // One gift-code answer per code exchange sent.
  void OpenCode() { ++codes_; }
  bool TakeCode();

  const std::vector<int>& OpenPurchases() const { return purchases_; }

  // The save holds a product's VIP points once it was bought or restored on it.
  void HoldPoints(int product_id) { points_.insert(product_id); }
  bool HoldsPoints(int product_id) const { return points_.count(product_id) != 0; }

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

 private:
  core::Log& log_;
  std::vector<int> purchases_;  // in the order they were asked for; a product may repeat
  bool restoring_ = false;
  std::set<int> restored_;
  int codes_ = 0;
  std::set<int> points_;
};

}  // namespace economy
