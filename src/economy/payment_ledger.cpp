/*
 * Matches answers from the payment service to requests the game made. Open records a purchase or
 * starts a restore, and the Take methods use up or mark what was recorded, returning false with a
 * log line when nothing matches. Open purchases and the products with points go through Save and
 * Load as lists of numbers; the restore state and the gift-code count last only as long as the
 * object.
 */
#include "economy/payment_ledger.hpp"

#include <algorithm>
#include <sstream>
#include <string>

#include "core/log.hpp"

namespace economy {

namespace {

bool IsProduct(int id) {
  return id >= 1 && id <= PaymentLedger::kLastProduct;
}

// Joins ids with single spaces, so {3, 7} becomes "3 7", the form ReadIds splits again. An empty
// container gives an empty text, which reads back as no ids.
template <class Ids>
std::string IdsText(const Ids& ids) {
  std::string text;
  for (int id : ids)
    text += (text.empty() ? "" : " ") + std::to_string(id);
  return text;
}

// The products a ledger key lists; a word that is no product is dropped with a message.
std::vector<int> ReadIds(const platform::SaveTable& table, const char* key, const char* what,
                         core::Log& log) {
  std::vector<int> ids;
  const auto text = table.GetText(key);
  if (!text) return ids;
  std::istringstream in(*text);
  std::string word;
  while (in >> word) {
    int id = 0;
    try {
      std::size_t used = 0;
      id = std::stoi(word, &used);
      // stoi stops at the first non-digit, so "7x" would pass as 7; comparing the used length
      // rejects it. Text that is no number, or one too large for int, throws and ends as -1 too.
      if (used != word.size()) id = -1;
    } catch (const std::exception&) {
      id = -1;
    }
    if (IsProduct(id))
      ids.push_back(id);
    else
      log.Print(std::string("save: ") + what + " '" + word + "' is no product, dropped");
  }
  return ids;
}

}  // namespace

void PaymentLedger::Open(int product_id) {
  if (product_id == kRestore) {
    restoring_ = true;
    // A new restore forgets the products of the previous one, so each can be accepted once again.
    restored_.clear();
  } else if (IsProduct(product_id)) {
    purchases_.push_back(product_id);
  } else {
    log_.Print("payment: no product " + std::to_string(product_id) + " to ask for");
  }
}

bool PaymentLedger::TakePurchase(int product_id) {
  const auto open = std::find(purchases_.begin(), purchases_.end(), product_id);
  if (open == purchases_.end()) {
    log_.Print("payment: purchase of " + std::to_string(product_id) +
               " that no request asked for, ignored");
    return false;
  }
  // Erases one entry only: with product 5 asked for twice, the first answer leaves one 5 open for
  // the second.
  purchases_.erase(open);
  return true;
}

bool PaymentLedger::TakeRestore(int product_id) {
  if (!restoring_) {
    log_.Print("payment: restore of " + std::to_string(product_id) +
               " that no request asked for, ignored");
    return false;
  }
  // insert reports false in second when the product is already in the set, so one call both tests
  // and marks it.
  if (!restored_.insert(product_id).second) {
    log_.Print("payment: product " + std::to_string(product_id) +
               " restored twice in one restore, ignored");
    return false;
  }
  return true;
}

bool PaymentLedger::TakeCode() {
  if (codes_ == 0) {
    log_.Print("payment: gift code that no request asked for, ignored");
    return false;
  }
  --codes_;
  return true;
}

void PaymentLedger::Save(platform::SaveTable& table) const {
  table.SetText(kSaveKey, IdsText(purchases_));
  table.SetText(kPointsKey, IdsText(points_));
}

void PaymentLedger::Load(const platform::SaveTable& table) {
  purchases_ = ReadIds(table, kSaveKey, "open purchase", log_);
  const std::vector<int> points = ReadIds(table, kPointsKey, "product with points", log_);
  points_ = std::set<int>(points.begin(), points.end());
}

}  // namespace economy
