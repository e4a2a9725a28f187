#pragma once
// Counts the heap allocations (and their bytes) an action makes, through the sanitizer
// allocator's hooks: available in the checked (AddressSanitizer) build only, where
// TORVANE_COUNT_ALLOCATIONS is defined; tests that need it skip elsewhere.
#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <string>

// g++ says it builds with AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define TORVANE_WITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANE_WITH_ASAN 1
#endif
#endif
#if defined(TORVANE_WITH_ASAN)
// From the sanitizer runtime's allocator interface (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#define TORVANE_COUNT_ALLOCATIONS 1
#endif

namespace TestSupport {

struct AllocationCount {
  int Allocations = 0;
  std::size_t Bytes = 0;  // the sum of every allocation's size (frees are not subtracted)
};

#if defined(TORVANE_COUNT_ALLOCATIONS)
namespace Detail {
inline thread_local bool counting = false;
inline thread_local AllocationCount count;
inline void OnMalloc(const volatile void*, std::size_t size) {
  if (counting) {
    ++count.Allocations;
    count.Bytes += size;
  }
}
inline void OnFree(const volatile void*) {}
}  // namespace Detail

// What `action` allocates on this thread.
template <class F>
AllocationCount CountAllocations(F&& action) {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(Detail::OnMalloc, Detail::OnFree) != 0;
  EXPECT_TRUE(installed);
  Detail::count = {};
  Detail::counting = true;
  try {
    action();
  } catch (...) {
    Detail::counting = false;
    throw;
  }
  Detail::counting = false;
  return Detail::count;
}
#endif

// Runs `action`, which must fail with an exception whose text holds `message`; where
// allocations are counted, it must have allocated fewer than `bound` bytes.
template <class F>
void ExpectFailureAllocatingUnder(F&& action, const char* message, std::size_t bound) {
  bool failed = false;
  const auto run = [&] {
    try {
      action();
    } catch (const std::exception& e) {
      failed = std::string(e.what()).find(message) != std::string::npos;
    }
  };
#if defined(TORVANE_COUNT_ALLOCATIONS)
  EXPECT_LT(CountAllocations(run).Bytes, bound);
#else
  (void)bound;
  run();
#endif
  EXPECT_TRUE(failed) << message;
}

}  // namespace TestSupport
