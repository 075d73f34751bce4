#pragma once
// Counts heap allocations through a replaced global operator new. Include it in
// exactly one source of a benchmark program.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> g_allocations{0};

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
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
