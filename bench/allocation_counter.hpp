#pragma once
// Counts heap allocations through a replaced global operator new, and the bytes they hold
// while alive with their peak. Include it in exactly one source of a benchmark program.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> g_allocations{0};
inline std::atomic<long long> g_live_bytes{0};
inline std::atomic<long long> g_peak_live_bytes{0};

// The peak from now on starts at what is alive now.
inline void ResetPeak() {
  g_peak_live_bytes.store(g_live_bytes.load());
}

// Runs one frame per iteration and reports its allocations under `counter`.
template <typename Frame>
void CountFrames(benchmark::State& state, const char* counter, const Frame& frame) {
  const long long before = g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters[counter] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}

}  // namespace bench

// GCC pairs the inlined malloc and free across these and warns of a mismatch that is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  const long long live =
      bench::g_live_bytes.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
      static_cast<long long>(malloc_usable_size(p));
  if (live > bench::g_peak_live_bytes.load(std::memory_order_relaxed))
    bench::g_peak_live_bytes.store(live, std::memory_order_relaxed);
  return p;
}
void operator delete(void* p) noexcept {
  if (p != nullptr) bench::g_live_bytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
#pragma GCC diagnostic pop
