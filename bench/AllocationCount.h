#pragma once
// Counts the allocations of a benchmark program: include it in exactly one source of the
// program, which then replaces the global allocation functions. CountingAllocations runs a
// benchmark's loop and reports the allocations made per iteration ("allocs_per_iter").
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace TorvaneBench {
inline std::atomic<long> gAllocations{0};

template <class Run>
void CountingAllocations(benchmark::State& state, Run&& run) {
  const long before = gAllocations.load();
  for (auto _ : state) run();
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
}  // namespace TorvaneBench

[[gnu::noinline]] void* operator new(std::size_t size) {
  TorvaneBench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  TorvaneBench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
