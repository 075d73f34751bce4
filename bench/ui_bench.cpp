// One frame of the UI system with 10 open pages of 50 controls, every list
// coasting: its time, and the heap allocations it makes (none once loaded).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "allocation_counter.hpp"
#include "bench_host.hpp"
#include "career/career_pages.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "ui/controls/dial.hpp"
#include "ui/controls/listcontrol.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

constexpr int kPages = 10;
constexpr int kItemsPerList = 45;

nlohmann::json PageLayout(int page) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < kItemsPerList; ++i)
    items.push_back({{"name", "item" + std::to_string(i)},
                     {"id", page * 100 + 10 + i},
                     {"behaviour", "listbutton"},
                     {"w", 100},
                     {"h", 80}});
  nlohmann::json children = nlohmann::json::array();
  children.push_back({{"name", "list"},
                      {"id", page * 100 + 1},
                      {"behaviour", "listcontrol"},
                      {"w", 400},
                      {"h", 100},
                      {"children", items}});
  for (int i = 0; i < 3; ++i)
    children.push_back({{"name", "btn" + std::to_string(i)},
                        {"id", page * 100 + 2 + i},
                        {"behaviour", "button"},
                        {"y", 200},
                        {"w", 50},
                        {"h", 50}});
  return {{"w", 800}, {"h", 480}, {"children", children}};
}

struct World : bench::BenchHost {
  World() : BenchHost("kart-bench-ui") {
    // Past the first tutorial race, which the top bar would otherwise start.
    hosted.game().playerdata.FirstRaceTutorial() = 1;
    for (int p = 0; p < kPages; ++p) {
      const std::string name = "bench" + std::to_string(p);
      hosted.host().ui().AddLayout(name, PageLayout(p));
      platform::Control& page = hosted.host().ui().OpenDialog(name);
      lists[p] = platform::BehaviourAs<ui::Listcontrol>(page.Find("list"));
    }
  }
  void Kick() {
    for (ui::Listcontrol* list : lists)
      if (list->m_slide_state != ui::TAB_STATE_AUTO_SLIDE) {
        list->m_slide_state = ui::TAB_STATE_AUTO_SLIDE;
        list->m_fVelocity = -3000;
        list->m_object->SetScroll(0, 0);
      }
  }
  ui::Listcontrol* lists[kPages]{};
};

void BM_UiFrame(benchmark::State& state) {
  World w;
  w.Kick();
  w.hosted.host().Frame(1.0 / 30);  // settles every buffer
  bench::CountFrames(state, "allocations_per_frame", [&w] {
    w.Kick();
    w.hosted.host().ui().Frame(1.0 / 30);
    w.hosted.host().ui().UpdatePages(1.0 / 30);
  });
  // Every list slid: the frames moved them.
  for (ui::Listcontrol* list : w.lists)
    if (list->m_object->GetScroll() == platform::Vec2{})
      state.SkipWithError("a list did not slide");
  bench::RequireOpen(state, w.hosted.game().ui, {"bench0", "bench9"});
}
BENCHMARK(BM_UiFrame);

// The per-frame online pages: the festival page's cool-down read-out with its wheel
// spinning, and the wait page counting down.
void BM_OnlinePagesFrame(benchmark::State& state) {
  World w;
  host::AnswerMode never;
  never.what = host::AnswerMode::What::kNever;
  w.hosted.host().bridge().online.SetMode(host::OnlineKind::kFestival, never);
  w.hosted.host().ui().OpenWindow("festival_net");
  auto* dial =
      platform::BehaviourAs<ui::Dial>(w.hosted.host().ui().FindByPath("festival_net.dial_net"));
  dial->AnimStart(0.5);
  w.hosted.host().Frame(1.0 / 30);
  bench::CountFrames(state, "allocations_per_frame", [&w, dial] {
    if (!dial->GetAnimStart()) dial->AnimStart(0.5);
    w.hosted.host().ui().Frame(1.0 / 30);
    w.hosted.host().ui().UpdatePages(1.0 / 30);
    // The wait page never gives up here: each frame is a fresh wait.
    w.hosted.game().pages.career.net_waiting.m_time = 0;
  });
  bench::RequireOpen(state, w.hosted.game().ui, {"festival_net"});
}
BENCHMARK(BM_OnlinePagesFrame);

// What the racer shop open over the top bar adds to a UI frame: its Update with the idle
// animation timer counting. The switch every 5 s is the showcase's record line, so each
// frame starts the timer afresh.
void BM_RoleShopFrame(benchmark::State& state) {
  World w;
  Game& game = w.hosted.game();
  game.pages.shell.topbar.Open();
  game.pages.shell.topbar.ShowPage("role");
  w.hosted.host().Frame(1.0 / 30);
  economy::RoleShop& shop = game.pages.shop.role_shop;
  bench::CountFrames(state, "allocations_per_frame", [&shop] {
    shop.Update(1.0 / 30);
    shop.m_changeanim = 0;
  });
  bench::RequireOpen(state, game.ui, {"topbar", "role"});
}
BENCHMARK(BM_RoleShopFrame);

// The car shop open in the top bar with its four bars easing (argument 1) against the top
// bar alone (argument 0): what the page adds to the frame, and its allocations (none).
// The top bar open past the car-shop tutorial, hosting the car shop when asked, with car 1
// at its top levels so that every bar has a way to go.
economy::CarShop& GarageInTopbar(World& w, bool shown) {
  Game& game = w.hosted.game();
  game.playerdata.CarShopTutorial() = 1;
  game.PlayerCarData.Car(1) = {10, 10, 10, 10};
  game.pages.shell.topbar.Open();
  if (shown) game.pages.shell.topbar.ShowPage("car_shop");
  return game.pages.shop.car_shop;
}

void BM_CarShopFrame(benchmark::State& state) {
  World w;
  // Argument 0: the top bar alone, the baseline the car shop adds to.
  economy::CarShop& shop = GarageInTopbar(w, state.range(0) == 1);
  w.Kick();
  w.hosted.host().Frame(1.0 / 30);
  bench::CountFrames(state, "allocations_per_frame", [&w, &shop] {
    w.Kick();
    // Keeps the bars moving: each frame eases them from 0 again.
    shop.m_barrationow.fill(0);
    w.hosted.host().ui().Frame(1.0 / 30);
    w.hosted.host().ui().UpdatePages(1.0 / 30);
  });
  if (state.range(0) == 1)
    bench::RequireOpen(state, w.hosted.game().ui, {"topbar", "car_shop"});
  else
    bench::RequireOpen(state, w.hosted.game().ui, {"topbar"});
}
BENCHMARK(BM_CarShopFrame)->Arg(0)->Arg(1);

// The car shop's own part of a frame: its Update with the four bars easing.
void BM_CarShopUpdate(benchmark::State& state) {
  World w;
  economy::CarShop& shop = GarageInTopbar(w, true);
  w.hosted.host().Frame(1.0 / 30);
  bench::CountFrames(state, "allocations_per_frame", [&shop] {
    shop.m_barrationow.fill(0);
    shop.Update(1.0 / 30);
  });
  bench::RequireOpen(state, w.hosted.game().ui, {"topbar", "car_shop"});
}
BENCHMARK(BM_CarShopUpdate);

}  // namespace

BENCHMARK_MAIN();
