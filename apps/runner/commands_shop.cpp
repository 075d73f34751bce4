// The shop's currency operations as pages call them: spending, earning, granting a
// gift pack and opening the shop on a tab.

#include <limits>
#include <ostream>

#include "economy/shop_pages.hpp"
#include "runner/commands.hpp"

namespace runner {

namespace {

// Checks the word count and the currency, so a caller must run it before it reads a[2]. The
// command word is a[0], hence three words. With every other word refused, false can only mean
// crystal.
bool IsGold(const Args& a, const std::string& usage) {
  Need(a, 3, 3, usage);
  if (a[1] != "gold" && a[1] != "crystal") Malformed("usage: " + usage);
  return a[1] == "gold";
}

// The word is parsed as long long and tested before it is narrowed: 3000000000 is refused as out
// of range instead of wrapping to a negative int.
int Amount(const std::string& word) {
  const long long n = ParseInt(word, "the amount");
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    Malformed("the amount " + word + " is out of range");
  return static_cast<int>(n);
}

void Spend(Session& s, const Args& a) {
  const bool gold = IsGold(a, "spend gold|crystal N");
  economy::Shop& shop = s.game().pages.shop.shop;
  const int n = Amount(a[2]);
  // Kept in the session for a later `expect spend`; a malformed line stops before this and leaves
  // the former answer standing.
  s.last_spend = gold ? shop.SpendGold(n) : shop.SpendCrystal(n);
  s.out() << (*s.last_spend ? "true" : "false") << "\n";
}

// Does not set last_spend, so an `expect spend` after an earn still judges the spend before it.
void Earn(Session& s, const Args& a) {
  const bool gold = IsGold(a, "earn gold|crystal N");
  economy::Shop& shop = s.game().pages.shop.shop;
  const long long n = ParseInt(a[2], "the amount");
  gold ? shop.ChangeGold(n) : shop.ChangeCrystal(n);
}

void ExpectSpend(Session& s, const Args& a) {
  Need(a, 3, 3, "expect spend true|false");
  if (a[2] != "true" && a[2] != "false") Malformed("usage: expect spend true|false");
  // Must come before the dereference below, as last_spend is empty until the first spend. The
  // check does not clear it, so one answer can be expected several times.
  if (!s.last_spend) ExpectFailed("spend: nothing was spent yet");
  if (*s.last_spend != (a[2] == "true"))
    ExpectFailed(std::string("spend: expected ") + a[2] + ", got " +
                 (*s.last_spend ? "true" : "false"));
}

}  // namespace

void RegisterShopCommands(CommandTable& t) {
  t["spend"] = {"spend gold|crystal N",
                "spends through the shop as a page does and prints true or false; a shortage "
                "opens the shop on the gold or crystal tab",
                Spend};
  t["earn"] = {"earn gold|crystal N",
               "adds gold or crystals through the shop (a negative N takes them without any test)",
               Earn};
  t["grant"] = {"grant pack G",
                "grants gift pack G (1 to 12) of the channel's shop row, as a purchase does",
                [](Session& s, const Args& a) {
                  Need(a, 3, 3, "grant pack G");
                  if (a[1] != "pack") Malformed("usage: grant pack G");
                  s.game().pages.shop.shop.GetGift(Amount(a[2]));
                }};
  t["shop"] = {"shop TAB",
               "opens the shop on a tab (1 crystals, 2 gold, 3 gift packs, 4 energy, 5 VIP) in "
               "the top bar",
               [](Session& s, const Args& a) {
                 Need(a, 2, 2, "shop TAB");
                 const long long tab = ParseInt(a[1], "the tab");
                 // Tested while still long long, so a huge number cannot wrap into the range in
                 // the cast. The upper bound follows kTabs, while the message spells out 5.
                 if (tab < 1 || tab > economy::Shop::kTabs) Malformed("the tab must be 1 to 5");
                 s.game().pages.shop.shop.OpenShop(static_cast<int>(tab));
               }};
  ExpectTargets()["spend"] = {"expect spend true|false", "the answer of the last spend",
                              ExpectSpend};
}

}  // namespace runner
