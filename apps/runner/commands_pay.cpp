// The shell's payment service: scripted answers to the game's payment, restore and
// code-exchange requests, and callbacks a replaying or forging shell sends unasked.

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "runner/commands.hpp"
#include "runner/nearest.hpp"

namespace runner {

namespace {

using Answer = host::PaymentService::Answer;

// The map is built on the first call and lives until the program ends, so the returned reference
// and iterators into it stay valid.
const std::map<std::string, Answer, std::less<>>& Answers() {
  static const std::map<std::string, Answer, std::less<>> answers = {{"ok", Answer::kOk},
                                                                     {"fail", Answer::kFail},
                                                                     {"cancel", Answer::kCancel},
                                                                     {"never", Answer::kNever},
                                                                     {"twice", Answer::kTwice}};
  return answers;
}

int Product(const std::string& word) {
  const long long id = ParseInt(word, "a product id");
  // The range is checked before the narrowing cast. With a 32-bit int, 2147483648 is refused here,
  // where the cast alone would give another product's id.
  if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
    Malformed("product id " + word + " is out of range");
  return static_cast<int>(id);
}

}  // namespace

// These are the words PaymentShell has a branch for, so a call added to one must be added to the
// other.
const std::vector<std::string>& PaymentShellCalls() {
  static const std::vector<std::string> calls = {"code",      "giftcode", "pay",
                                                 "purchased", "restore",  "restored"};
  return calls;
}

// Handles one shell payment call. The words pay, restore and code script the service's later
// answers, while purchased, restored and giftcode call the game at once. The caller must pass at
// least two words, and a word with no branch here has no effect.
void PaymentShell(Session& s, const Args& a) {
  host::PaymentService& service = s.host().bridge().payment();
  const std::string& what = a[1];
  if (what == "pay") {
    const std::string usage = "usage: shell pay ok|fail|cancel|never|twice [after SECONDS]";
    // Only three or five words fit, so "shell pay ok after" without its seconds gets the usage
    // text.
    if (a.size() != 3 && !(a.size() == 5 && a[3] == "after")) Malformed(usage);
    const auto answer = Answers().find(a[2]);
    if (answer == Answers().end())
      Unknown("payment answer", a[2], {"cancel", "fail", "never", "ok", "twice"});
    const double after = a.size() == 5 ? ParseNumber(a[4], "the seconds") : 0;
    if (after < 0) Malformed("the seconds cannot be negative");
    service.ScriptPurchase(answer->second, after);
  } else if (what == "restore") {
    std::vector<int> products;
    // Every id is parsed before the service is touched, so a bad one leaves the earlier restore
    // script in place. With no ids the list is empty, which is accepted.
    for (std::size_t i = 2; i < a.size(); ++i)
      products.push_back(Product(a[i]));
    service.ScriptRestore(std::move(products));
  } else if (what == "code") {
    Need(a, 4, 4, "usage: shell code KEY VALUE");
    service.ScriptCode(a[2], ParseNumber(a[3], "the code's value"));
  } else if (what == "purchased") {
    Need(a, 3, 3, "usage: shell purchased PRODUCT");
    // This goes straight to the game's callback, with no scripted purchase needed beforehand.
    s.game().OnPurchased(Product(a[2]));
  } else if (what == "restored") {
    Need(a, 3, 3, "usage: shell restored PRODUCT");
    s.game().OnRestored(Product(a[2]));
  } else if (what == "giftcode") {
    Need(a, 4, 4, "usage: shell giftcode KEY VALUE");
    s.game().OnGiftCode(a[2], ParseNumber(a[3], "the code's value"));
  }
}

}  // namespace runner
