// Notifications allocate nothing: counted through the sanitizer allocator's hooks, so the test
// runs in the checked (AddressSanitizer) build and is skipped elsewhere.
#include <gtest/gtest.h>

#include "data_keepers/Events.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/SecretIntHolder.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#define TORVANE_COUNT_ALLOCATIONS 1
#endif

namespace Common::DataKeepers {
namespace {

#if defined(TORVANE_COUNT_ALLOCATIONS)
// The hook sees the allocations of the whole process; being thread-local, the flag and the counter
// take in only those of the measuring thread.
thread_local bool counting = false;
thread_local int allocations = 0;
void OnMalloc(const volatile void*, std::size_t) {
  if (counting) ++allocations;
}
// The hooks are installed as a pair, but frees are not counted.
void OnFree(const volatile void*) {}

// Allocations made by `action`.
template <class F>
int Allocations(F&& action) {
  // The static installs the hook once per callable type, so a repeated call with the same F does
  // not count each allocation twice.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  EXPECT_TRUE(installed);
  // Reset after the installation and its check, so that nothing they allocate is counted.
  allocations = 0;
  counting = true;
  action();
  counting = false;
  return allocations;
}
#endif

TEST(NotificationAllocation, PassesAllocateNothing) {
#if !defined(TORVANE_COUNT_ALLOCATIONS)
  GTEST_SKIP() << "allocation hooks need the sanitizer build";
#else
  int sum = 0;
  IntHolder holder;
  SecretIntHolder secret;
  Events<int> channel;
  ObsList<int> list;
  ObsDictionary<int, int> dict;
  // Listeners are added before counting starts, so storing them may allocate.
  for (int i = 0; i < 10; ++i) {
    holder.AddListener([&sum](Holder<int>&, const int& n, const int&) { sum += n; });
    secret.AddListener([&sum](SecretIntHolder&, int n, int) { sum += n; });
    channel.AddListener([&sum](const int& v) { sum += v; });
    list.AddListener([&sum](const ObsEventType&, const ObsListEventData<int>& d) { sum += d.Element; });
    dict.AddListener([&sum](const ObsEventType&, const ObsDictionaryData<int, int>& d) { sum += d.Value; });
  }
  // Each round adds one element and removes it again, so the reserved room is never outgrown.
  list.RawList().reserve(4);
  // Key 1 exists beforehand, so the Set calls below replace a value instead of inserting an entry.
  dict.RawDictionary().Add(1, 0);
  EXPECT_EQ(Allocations([&] {
              for (int i = 1; i <= 50; ++i) {
                holder.Set(i);
                secret.SetValue(i);
                channel.Fire(i);
                list.Add(i);
                list.RemoveAt(0);
                dict.Set(1, i);
              }
            }),
            0);
  // Shows that listeners really ran; a pass that called none would also allocate nothing.
  EXPECT_GT(sum, 0);
#endif
}

}  // namespace
}  // namespace Common::DataKeepers
