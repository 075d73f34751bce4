#pragma once
// The shop and the top bar on their own layouts, with small stand-ins for the pages
// they show (the hub, the item shop, the racer shop), driven as the engine drives them.

#include <string>
#include <vector>

#include "economy/shop.hpp"
#include "economy/shop_pages.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/shell_pages.hpp"
#include "ui/pages/topbar.hpp"

namespace testing_support {

class ShopTest : public UiTest {
 protected:
  explicit ShopTest(const std::string& channel = "ios_zevo") {
    bridge().SetShellChannel(channel);
    for (const char* page : {"main_page", "item_shop", "role"})
      Layout(page, std::string(R"({"children": [{"name": ")") + page + R"(_root"}]})");
    shop().InitAttribute();
  }

  economy::Shop& shop() { return game().pages.shop.shop; }
  ui::Topbar& topbar() { return game().pages.shell.topbar; }
  // The top bar opened as a page that leaves a race or the title opens it.
  void OpenTopbar(const char* first = nullptr) {
    if (first != nullptr) topbar().m_openpagename = first;
    topbar().Open();
  }
  platform::Control* Page(const std::string& name) { return ui().LoadedPage(name); }
  bool Shows(const std::string& path) { return Node(path).IsVisible(); }
  // The tab whose panel shows, 0 when none does.
  int ShownTab() {
    int shown = 0;
    const char* panels[] = {"shop_page_cry", "shop_page_gold", "shop_page_libao", "shop_page_life",
                            "shop_page_vip"};
    for (int i = 0; i < 5; ++i)
      if (Shows(std::string("shop.") + panels[i])) shown = shown == 0 ? i + 1 : -1;
    return shown;
  }
  // Record lines since the last call that begin with the prefix.
  std::vector<std::string> Recorded(const std::string& prefix) {
    std::vector<std::string> out;
    const auto& lines = bridge().record().Lines();
    for (; recorded_ < lines.size(); ++recorded_)
      if (lines[recorded_].rfind(prefix, 0) == 0) out.push_back(lines[recorded_]);
    return out;
  }
  void Forget() { Recorded("\x01"); }

 private:
  std::size_t recorded_ = 0;
};

}  // namespace testing_support
