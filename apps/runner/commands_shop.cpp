// The shop's currency operations as pages call them: spending, earning, granting a
// gift pack and opening the shop on a tab.

#include <limits>
#include <ostream>

#include "runner/commands.hpp"

namespace runner {

namespace {

bool IsGold(const std::string& word, const char* usage) {
  if (word != "gold" && word != "crystal") Malformed(usage);
  return word == "gold";
}

int Amount(const std::string& word) {
  const long long n = ParseInt(word, "the amount");
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    Malformed("the amount " + word + " is out of range");
  return static_cast<int>(n);
}

}  // namespace

void RegisterShopCommands(CommandTable& t) {
  t["spend"] = {"spend gold|crystal N", [](Session& s, const Args& a) {
                  constexpr const char* usage = "usage: spend gold|crystal N";
                  if (a.size() != 3) Malformed(usage);
                  const bool gold = IsGold(a[1], usage);
                  economy::Shop& shop = s.game().pages.shop.shop;
                  const int n = Amount(a[2]);
                  s.last_spend = gold ? shop.SpendGold(n) : shop.SpendCrystal(n);
                  s.out() << (*s.last_spend ? "true" : "false") << "\n";
                }};
  t["earn"] = {"earn gold|crystal N", [](Session& s, const Args& a) {
                 constexpr const char* usage = "usage: earn gold|crystal N";
                 if (a.size() != 3) Malformed(usage);
                 const bool gold = IsGold(a[1], usage);
                 economy::Shop& shop = s.game().pages.shop.shop;
                 const long long n = ParseInt(a[2], "the amount");
                 gold ? shop.ChangeGold(n) : shop.ChangeCrystal(n);
               }};
  t["grant"] = {"grant pack G", [](Session& s, const Args& a) {
                  if (a.size() != 3 || a[1] != "pack") Malformed("usage: grant pack G");
                  s.game().pages.shop.shop.GetGift(Amount(a[2]));
                }};
  t["shop"] = {"shop TAB", [](Session& s, const Args& a) {
                 if (a.size() != 2) Malformed("usage: shop TAB");
                 const long long tab = ParseInt(a[1], "the tab");
                 if (tab < 1 || tab > economy::Shop::kTabs) Malformed("the tab must be 1 to 5");
                 s.game().pages.shop.shop.OpenShop(static_cast<int>(tab));
               }};
  ExpectTargets()["spend"] = [](Session& s, const Args& a) {
    if (a.size() != 3 || (a[2] != "true" && a[2] != "false"))
      Malformed("usage: expect spend true|false");
    if (!s.last_spend) ExpectFailed("spend: nothing was spent yet");
    const bool expected = a[2] == "true";
    if (*s.last_spend != expected)
      ExpectFailed(std::string("spend: expected ") + a[2] + ", got " +
                   (*s.last_spend ? "true" : "false"));
  };
}

}  // namespace runner
