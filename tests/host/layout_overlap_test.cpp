// Every layout: no two controls a player can press at the same time overlap, so that a
// touch reaches the control the player sees under the finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runner/echo_page.hpp"
#include "support/game_fixture.hpp"

namespace {

// The control behaviours that answer touches.
const std::set<std::string, std::less<>> kTouchBehaviours = {
    "button",     "checkbox",   "radiobutton", "mradiobutton", "steerbutton", "listboxv",
    "listbutton", "scrollbarv", "slider",      "treecontrol",  "treeitem",    "moderotate"};

// Behaviours that place their children themselves.
const std::set<std::string, std::less<>> kListBehaviours = {"listboxv", "treecontrol"};

// Controls that lie over each other on purpose, by page and control (or group) name.
struct Allowed {
  const char* page;
  const char* a;
  const char* b;  // nullptr: a is a hidden template, cloned into a list and never shown
                  // where it stands, so only the controls inside it are checked
};

const Allowed kAllowed[] = {
    // The shop shows one tab's panel at a time.
    {"shop", "shop_page_cry", "shop_page_gold"},
    {"shop", "shop_page_cry", "shop_page_libao"},
    {"shop", "shop_page_cry", "shop_page_life"},
    {"shop", "shop_page_cry", "shop_page_vip"},
    {"shop", "shop_page_gold", "shop_page_libao"},
    {"shop", "shop_page_gold", "shop_page_life"},
    {"shop", "shop_page_gold", "shop_page_vip"},
    {"shop", "shop_page_libao", "shop_page_life"},
    {"shop", "shop_page_libao", "shop_page_vip"},
    {"shop", "shop_page_life", "shop_page_vip"},
    // The garage shows the buying controls for a car not owned, the paint button for one owned.
    {"car_shop", "buy_ui", "btn_car_skin"},
    // A locked map's or cup's open button sits on its cell while the cell is disabled.
    {"map", "btn_map_1", "btn_lock_normal"},
    {"map", "btn_map_c", "btn_lock_cup"},
    // A cup's gift-car button is one of its cell's controls, on the cell.
    {"map_lv", "btn_map_cup", "btn_cup_car"},
    // Row templates of the lists.
    {"map", "btn_normal", nullptr},
    {"map", "btn_cup", nullptr},
    {"map_lv", "btn_bar", nullptr},
    {"map_lv", "btn_cup_level", nullptr},
    {"map_net", "btn_n_rank", nullptr},
    {"map_net", "btn_a_rank", nullptr},
};

struct Pressable {
  const host::UiNode* node;
  double left, right, bottom, top;
};

bool Within(const host::UiNode* node, const std::string& name) {
  for (const host::UiNode* n = node; n != nullptr; n = n->parent)
    if (n->name == name) return true;
  return false;
}

bool Allows(const std::string& page, const host::UiNode* x, const host::UiNode* y) {
  for (const Allowed& a : kAllowed) {
    if (page != a.page) continue;
    if (a.b == nullptr) {
      if (Within(x, a.a) != Within(y, a.a)) return true;
      continue;
    }
    if ((Within(x, a.a) && Within(y, a.b)) || (Within(x, a.b) && Within(y, a.a))) return true;
  }
  return false;
}

// The child of `holder` that holds `node`, or nothing.
const host::UiNode* ItemOf(const host::UiNode* holder, const host::UiNode* node) {
  for (const host::UiNode* n = node; n != nullptr; n = n->parent)
    if (n->parent == holder) return n;
  return nullptr;
}

// Whether one holds the other, or they lie in two items of one list (the list places its
// items itself, one beside the other).
bool NestedOrListed(const host::UiNode* x, const host::UiNode* y) {
  for (const host::UiNode* n = y; n != nullptr; n = n->parent)
    if (n == x) return true;
  for (const host::UiNode* n = x; n != nullptr; n = n->parent)
    if (n == y) return true;
  for (const host::UiNode* list = x->parent; list != nullptr; list = list->parent) {
    if (!kListBehaviours.contains(list->behaviour_name)) continue;
    const host::UiNode* other = ItemOf(list, y);
    if (other != nullptr && other != ItemOf(list, x)) return true;
  }
  return false;
}

void Collect(const host::UiNode& node, std::vector<Pressable>& out) {
  if (kTouchBehaviours.contains(node.behaviour_name) && node.input && node.size.x > 0 &&
      node.size.y > 0) {
    const host::UiNode::Placement at = node.Place();
    const double w = node.size.x * at.scale / 2, h = node.size.y * at.scale / 2;
    out.push_back({&node, at.centre.x - w, at.centre.x + w, at.centre.y - h, at.centre.y + h});
  }
  for (const host::UiNode* child : node.children)
    Collect(*child, out);
}

bool Overlap(const Pressable& a, const Pressable& b) {
  return std::min(a.right, b.right) > std::max(a.left, b.left) &&
         std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
}

TEST(Layouts, NoTwoPressableControlsOfAPageOverlap) {
  testing_support::GameFixture f;
  runner::RegisterScenarioBehaviours(f.game());  // the scenarios' own page
  const auto dir = std::filesystem::path(KART_SOURCE_DIR) / "assets" / "layouts";
  std::vector<std::string> pages;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".json") pages.push_back(entry.path().stem().string());
  std::sort(pages.begin(), pages.end());
  ASSERT_FALSE(pages.empty());
  // Every exception names controls its page has, so that none outlives its reason.
  for (const Allowed& a : kAllowed) {
    platform::Control& page = f.host().ui().GetPage(a.page);
    EXPECT_NE(page.Find(a.a), nullptr) << a.page << " has no " << a.a;
    if (a.b != nullptr) {
      EXPECT_NE(page.Find(a.b), nullptr) << a.page << " has no " << a.b;
    }
  }
  for (const std::string& page : pages) {
    auto& root = static_cast<host::UiNode&>(f.host().ui().GetPage(page));
    std::vector<Pressable> pressable;
    Collect(root, pressable);
    for (std::size_t i = 0; i < pressable.size(); ++i)
      for (std::size_t j = i + 1; j < pressable.size(); ++j) {
        const Pressable& a = pressable[i];
        const Pressable& b = pressable[j];
        if (!Overlap(a, b) || NestedOrListed(a.node, b.node) || Allows(page, a.node, b.node))
          continue;
        ADD_FAILURE() << a.node->Path() << " overlaps " << b.node->Path();
      }
  }
}

}  // namespace
