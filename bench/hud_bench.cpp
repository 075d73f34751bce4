// The race HUD's own frame in an 8-car race: steering, the race time, the transform
// cool-down and timer, the boost gauge, the rank, 9 markers and 8 HP bars; and the same in
// an elimination race, whose knock-out countdown runs every frame. The UI system
// keeps every change but records none, so what is counted is the HUD's work alone; heap
// allocations per frame are counted through a replaced global operator new.

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "bench_host.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/race_pages.hpp"
#include "race_begin.hpp"

namespace {

struct HudRace : bench::BenchHost {
  HudRace(int main_level, int secondary_level) : BenchHost("kart-bench-hud") {
    Game& g = hosted.game();
    host::HeadlessHost& host = hosted.host();
    begun = bench::StartRaceFromHub(g, host, main_level, secondary_level);
    // Into the race, the cars close together, so that every bar and marker has work.
    for (int i = 0; i < 60 * 5; ++i)
      host.Frame(1.0 / 60);
    g.race_manager.m_aiatkstop = true;
    for (platform::EntityHandle car : g.carlist)
      host.world().CarModelOf(car)->Stop();
    host.world().CarModelOf(g.race_manager.m_player)->ForceDrift(true);
    g.pages.race.battle.ShapeShiftStart();
    host.ui().SetRecording(false);
  }
  bool begun = false;
};

void HudFrames(benchmark::State& state, int main_level, int secondary_level) {
  HudRace race(main_level, secondary_level);
  race::Battle& hud = race.hosted.game().pages.race.battle;
  // The player's race time moves on, so that the time digits change every frame.
  race::Car* player = race.hosted.game().race_manager.PlayerCar();
  for (int i = 0; i < 120; ++i)
    hud.Update(1.0 / 60);
  if (!race.begun || player == nullptr || !bench::Racing(race.hosted.game())) {
    state.SkipWithError("the race did not begin, or its HUD is held");
    return;
  }
  const double shown_before = hud.m_lvtime;
  bench::CountFrames(state, "allocs_per_frame", [&] {
    player->m_racetime += 1.0 / 60;
    hud.Update(1.0 / 60);
  });
  // A held HUD shows no race time: its frames did none of the work.
  if (hud.m_lvtime <= shown_before || !bench::Racing(race.hosted.game()))
    state.SkipWithError("the timed frames showed no race time");
  state.counters["cars"] = static_cast<double>(race.hosted.game().carlist.size());
  state.counters["open"] = hud.m_isopen ? 1 : 0;
  state.counters["mode"] = race.hosted.game().race_manager.m_mode.value_or(0);
}
// Seven AI cars.
void BM_HudFrame(benchmark::State& state) {
  HudFrames(state, 6, 5);
}
BENCHMARK(BM_HudFrame);

// Eight cars, the knock-out countdown running.
void BM_HudFrameElimination(benchmark::State& state) {
  HudFrames(state, 104, 1);
}
BENCHMARK(BM_HudFrameElimination);

}  // namespace

BENCHMARK_MAIN();
