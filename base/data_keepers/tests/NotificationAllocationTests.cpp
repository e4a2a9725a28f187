// Notifications allocate nothing: counted through the sanitizer allocator's hooks, so the test
// runs in the checked (AddressSanitizer) build and is skipped elsewhere.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "data_keepers/Events.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/SecretIntHolder.h"

#include <utility>

namespace Common::DataKeepers {
namespace {

#if defined(TORVANE_COUNT_ALLOCATIONS)
template <class F>
int Allocations(F&& action) {
  return TestSupport::CountAllocations(std::forward<F>(action)).Allocations;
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
  // Ten listeners on each keeper; registering them may allocate, so it happens before counting
  // starts.
  for (int i = 0; i < 10; ++i) {
    holder.AddListener([&sum](Holder<int>&, const int& n, const int&) { sum += n; });
    secret.AddListener([&sum](SecretIntHolder&, int n, int) { sum += n; });
    channel.AddListener([&sum](const int& v) { sum += v; });
    list.AddListener([&sum](const ObsEventType&, const ObsListEventData<int>& d) { sum += d.Element; });
    dict.AddListener([&sum](const ObsEventType&, const ObsDictionaryData<int, int>& d) { sum += d.Value; });
  }
  // The list holds at most one element in the loop below, since each Add is followed by
  // RemoveAt(0), so a capacity of 4 means it need not grow while allocations are counted.
  list.RawList().reserve(4);
  // Key 1 exists beforehand, so Set(1, i) replaces a value instead of inserting an entry that
  // could need storage.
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
  // Without this check the zero above would also pass if no listener had been called.
  EXPECT_GT(sum, 0);
#endif
}

}  // namespace
}  // namespace Common::DataKeepers
