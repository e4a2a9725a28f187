/*
 * Checks that a holder stores a new value, then calls its listeners with the new and the old value
 * in the order they were added, and refuses to be set again while it does so. The listeners are
 * lambdas that record what they receive in local lists or counters, which are checked once the
 * call returns. The Updating flag must be true while listeners run and false again afterwards,
 * also when a listener or the store step throws. Further tests cover limits, wrapping arithmetic,
 * equality, null values, text forms and copying. SecretIntHolder has its own listener signature
 * and setter, so the same protocol is tested on it separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/FloatHolder.h"
#include "data_keepers/FloatHolderWithLimit.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/IntHolderWithLimit.h"
#include "data_keepers/LongHolder.h"
#include "data_keepers/SecretIntHolder.h"
#include "data_keepers/StringHolder.h"

namespace Common::DataKeepers {
namespace {

// One notification as a listener saw it. The new value comes before the old, as in the listener's
// own arguments, so a change from 1 to 2 reads {"a", 2, 1}.
struct Call {
  std::string Who;
  int New, Old;
  bool operator==(const Call&) const = default;
};

// An exception_ptr gives no access to its object, so the text is reached by throwing it again. The
// pointer must not be null, and an exception that does not derive from std::exception passes
// through to the caller.
std::string What(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  }
}

TEST(HolderTest, SetNotifiesInOrderOnlyOnChange) {
  IntHolder h(1);
  std::vector<Call> calls;
  h.AddListener([&](Holder<int>& self, const int& n, const int& o) {
    EXPECT_EQ(&self, &h);
    EXPECT_TRUE(h.Updating);
    calls.push_back({"a", n, o});
  });
  h.AddListener([&](Holder<int>&, const int& n, const int& o) { calls.push_back({"b", n, o}); });
  // Setting the value already held calls no listener.
  EXPECT_EQ(h.Set(1), 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(h.Set(2), 2);
  EXPECT_EQ(calls, (std::vector<Call>{{"a", 2, 1}, {"b", 2, 1}}));
  EXPECT_FALSE(h.Updating);
  calls.clear();
  // Two values in one call are two full changes: both listeners hear 2 to 3 before either hears 3
  // to 4. The result is the last value.
  EXPECT_EQ(h.Set(3, 4), 4);
  EXPECT_EQ(calls, (std::vector<Call>{{"a", 3, 2}, {"b", 3, 2}, {"a", 4, 3}, {"b", 4, 3}}));
}

TEST(HolderTest, MutationInsideOwnNotificationFails) {
  // Setting the same holder from its listener fails, even with the value already held;
  // SetSafe drops the change.
  for (int attempt : {5, 7}) {
    // The holder starts at 0, so Set(5) is a change. While its listener runs, 5 is already the
    // held value; the attempts cover that value and a different one.
    IntHolder h;
    std::exception_ptr error;
    int safe = -1;
    h.AddListener([&](Holder<int>& self, const int&, const int&) {
      try {
        self.Set(attempt);
      } catch (...) {
        // The error is kept instead of leaving the listener, so that the outer Set ends normally
        // and its result can be checked below.
        error = std::current_exception();
      }
      // SetSafe gives back the value still held, 5, instead of throwing.
      safe = self.SetSafe(9);
    });
    h.Set(5);
    ASSERT_TRUE(error) << attempt;
    EXPECT_EQ(What(error), "Mutate in notification prohibited!");
    EXPECT_EQ(safe, 5);
    EXPECT_EQ(h.Get(), 5);
  }
}

// a.Set(1) makes a's listener set b to 1, and b's listener then tries a.Set(2) while a is still
// notifying. The refusal is caught in b's listener, so neither outer Set sees an error and both
// holders stay at 1.
TEST(HolderTest, CrossHolderLoopFailsOnTheInnerSet) {
  IntHolder a, b;
  std::string error;
  a.AddListener([&](Holder<int>&, const int& n, const int&) { b.Set(n); });
  b.AddListener([&](Holder<int>&, const int& n, const int&) {
    try {
      a.Set(n + 1);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  });
  a.Set(1);
  EXPECT_EQ(b.Get(), 1);
  EXPECT_EQ(a.Get(), 1);
  EXPECT_EQ(error, "Mutate in notification prohibited!");
}

TEST(HolderTest, ThrowingListenerLeavesHolderUsable) {
  IntHolder h;
  int later = 0;
  h.AddListener([](Holder<int>&, const int& n, const int&) {
    // Throws for the value 1 alone, so that the later Set(2) can run through to the second
    // listener.
    if (n == 1) throw std::runtime_error("listener failed");
  });
  h.AddListener([&](Holder<int>&, const int&, const int&) { ++later; });
  EXPECT_THROW(h.Set(1), std::runtime_error);
  EXPECT_EQ(h.Get(), 1);  // the new value stays stored
  EXPECT_EQ(later, 0);    // later listeners were not called
  EXPECT_FALSE(h.Updating);
  EXPECT_EQ(h.Set(2), 2);  // not stuck in the notification
  EXPECT_EQ(later, 1);
}

// A holder whose store step refuses a value.
class RefusingHolder : public Holder<std::string> {
 public:
  using Holder<std::string>::Holder;
  // Refuses before the base class stores anything; other values pass on to the normal store step.
  void SetInternal(std::string value) override {
    if (value == "refused") throw std::invalid_argument("refused");
    Holder<std::string>::SetInternal(std::move(value));
  }
};

TEST(HolderTest, ThrowingStoreKeepsTheHeldValue) {
  RefusingHolder h(std::string(40, 'x'));  // longer than the small-string buffer: a move empties it
  int calls = 0;
  h.AddListener([&](Holder<std::string>&, const std::string&, const std::string&) { ++calls; });
  EXPECT_THROW(h.Set("refused"), std::invalid_argument);
  // If Set moved the held string out before the store step, the throw would leave an empty one
  // here.
  EXPECT_EQ(h.Get(), std::string(40, 'x'));
  EXPECT_FALSE(h.Updating);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(h.Set("taken"), "taken");
  EXPECT_EQ(calls, 1);
}

TEST(HolderTest, ListenerRegistrationDuringAndNotify) {
  IntHolder h;
  std::vector<Call> calls;
  // Kept in a variable because the same listener is needed again for RemoveListener below.
  IntHolder::Listener late = [&](Holder<int>&, const int& n, const int& o) { calls.push_back({"late", n, o}); };
  h.AddListener([&](Holder<int>& self, const int& n, const int& o) {
    calls.push_back({"first", n, o});
    // A listener added during a notification is not called for the change under way: "late" misses
    // 1 and first hears the change from 1 to 2.
    if (n == 1) self.AddListener(late);
  });
  h.Set(1);
  EXPECT_EQ(calls, (std::vector<Call>{{"first", 1, 0}}));
  calls.clear();
  h.Set(2);
  EXPECT_EQ(calls, (std::vector<Call>{{"first", 2, 1}, {"late", 2, 1}}));
  calls.clear();
  h.RemoveListener(late);
  // The new listener is called at once with the held value as both new and old, here 2 and 2. The
  // plain AddListener with false below makes no such call.
  h.AddListenerNotify([&](Holder<int>&, const int& n, const int& o) { calls.push_back({"n", n, o}); });
  h.AddListener([&](Holder<int>&, const int& n, const int& o) { calls.push_back({"quiet", n, o}); }, false);
  EXPECT_EQ(calls, (std::vector<Call>{{"n", 2, 2}}));

  // The first call also comes when the holder still has its default value, so it does not depend
  // on a change.
  IntHolder zero;
  calls.clear();
  zero.AddListenerNotify([&](Holder<int>&, const int& n, const int& o) { calls.push_back({"z", n, o}); });
  EXPECT_EQ(calls, (std::vector<Call>{{"z", 0, 0}}));
}

TEST(HolderTest, RemoveByKeyAndRemoveAll) {
  IntHolder h;
  int calls = 0;
  ListenerKey k = h.AddListener([&](Holder<int>&, const int&, const int&) { ++calls; });
  h.RemoveListener(k);
  h.Set(1);
  EXPECT_EQ(calls, 0);
  h.AddListener([&](Holder<int>&, const int&, const int&) { ++calls; });
  h.AddListener([&](Holder<int>&, const int&, const int&) { ++calls; });
  h.RemoveAllListeners();
  h.Set(2);
  EXPECT_EQ(calls, 0);
}

TEST(HolderTest, IntArithmeticAndLimits) {
  IntHolder i(std::numeric_limits<int>::max());
  // Overflow wraps round instead of failing, and Prev wraps back the same way.
  EXPECT_EQ(i.Add(1), std::numeric_limits<int>::min());
  EXPECT_EQ(i.Prev(), std::numeric_limits<int>::max());
  i.Set(3);
  EXPECT_EQ(i.Mul(4), 12);
  EXPECT_EQ(i.Next(), 13);

  IntHolderWithLimit lim([] { return 5; }, [] { return 10; });
  int notified = 0;
  lim.AddListener([&](Holder<int>&, const int&, const int&) { ++notified; });
  // The starting value 0 lies below the minimum of 5: limits apply when a value is set, not on
  // construction.
  EXPECT_EQ(lim.Get(), 0);
  EXPECT_EQ(lim.Set(3), 5);
  EXPECT_EQ(lim.Set(12), 10);
  // The two sets above did notify (0 to 5, 5 to 10). Next then asks for 11, which is cut to the 10
  // already held, so nobody is called.
  notified = 0;
  lim.Next();
  EXPECT_EQ(lim.Get(), 10);
  EXPECT_EQ(notified, 0);
  lim.Clear();
  // Clear goes through the limits too: it ends at the minimum of 5, not at 0.
  EXPECT_EQ(lim.Get(), 5);
  IntHolderWithLimit crossed([] { return 10; }, [] { return 5; });
  EXPECT_EQ(crossed.Set(7), 5);  // Max wins when Min exceeds it

  FloatHolderWithLimit f(-1.f, 1.f);
  EXPECT_EQ(f.Set(3.f), 1.f);
  // 1 - 5 is -4, which the lower limit raises to -1.
  EXPECT_EQ(f.Add(-5.f), -1.f);

  LongHolder l(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(l.Add(1), std::numeric_limits<std::int64_t>::min());
  l.Set(3);
  EXPECT_EQ(l.Mul(-2), -6);
}

TEST(HolderTest, FloatEqualityTreatsNaNAndSignedZeroAsEqual) {
  FloatHolder f;
  int notified = 0;
  f.AddListener([&](Holder<float>&, const float&, const float&) { ++notified; });
  // A comparison of bits would take -0.0 for a change from 0.0, and a plain == would report NaN as
  // new each time, since NaN is not equal to itself.
  f.Set(-0.0f);
  EXPECT_EQ(notified, 0);
  f.Set(std::nanf(""));
  EXPECT_EQ(notified, 1);
  f.Set(std::nanf(""));
  EXPECT_EQ(notified, 1);
}

TEST(HolderTest, NullableValues) {
  StringHolder s;
  EXPECT_TRUE(s.IsNull());
  EXPECT_EQ(s.ToString(), "Value: ");
  s.Set(std::string());
  EXPECT_FALSE(s.IsNull());  // "" is not null
  int notified = 0;
  s.AddListener([&](auto&, const auto&, const auto&) { ++notified; });
  // Going from "" to null is a change and notifies once; clearing a null holder again does not.
  s.Clear();
  EXPECT_TRUE(s.IsNull());
  EXPECT_EQ(notified, 1);
  s.Clear();
  EXPECT_EQ(notified, 1);

  struct Rec {
    int X = 0;
    bool operator==(const Rec& o) const { return X == o.X; }
  };
  Holder<std::shared_ptr<Rec>> r;
  auto first = std::make_shared<Rec>(Rec{1});
  r.Set(first);
  auto equal = std::make_shared<Rec>(Rec{1});
  r.Set(equal);  // equal by the record's own equality: not replaced
  // This compares pointers, so it shows that the first object is still the one held.
  EXPECT_EQ(r.Get(), first);
  EXPECT_FALSE(r.IsNull());
  r.Clear();
  EXPECT_TRUE(r.IsNull());
}

TEST(HolderTest, TextForms) {
  // IntHolder and SecretIntHolder print the bare number, while the plain Holder<int> puts "Value:
  // " before it, as do the bool and string holders.
  EXPECT_EQ(IntHolder(7).ToString(), "7");
  EXPECT_EQ(BoolHolder(true).ToString(), "Value: True");
  EXPECT_EQ(StringHolder("abc").ToString(), "Value: abc");
  EXPECT_EQ(Holder<int>(7).ToString(), "Value: 7");
  EXPECT_EQ(SecretIntHolder(42).ToString(), "42");
}

TEST(HolderTest, IsAndRawAccess) {
  IntHolder h(3);
  EXPECT_TRUE(h.Is(3));
  // With several arguments, one match is enough.
  EXPECT_TRUE(h.Is(1, 2, 3));
  EXPECT_FALSE(h.Is(1, 2));
  Holder<>& untyped = h;
  EXPECT_EQ(std::any_cast<int>(untyped.GetRaw()), 3);
  untyped.SetRaw(std::any(8));
  EXPECT_EQ(h.Get(), 8);
  // The std::any must hold exactly the holder's type: a long is not converted to int.
  EXPECT_THROW(untyped.SetRaw(std::any(8L)), std::bad_cast);
  EXPECT_EQ(untyped.GetValueType(), std::type_index(typeid(int)));
  IntHolder other(11);
  EXPECT_EQ(h.Copy(other), 11);
}

TEST(HolderTest, BoolOperations) {
  BoolHolder b;
  b.SetTrue();
  EXPECT_TRUE(b.Get());
  b.Toggle();
  EXPECT_FALSE(b.Get());
  b.SetFalse();
  EXPECT_FALSE(b.Get());
}

TEST(HolderTest, CopiesCarryTheValueButNoListeners) {
  IntHolder h(4);
  int notified = 0;
  h.AddListener([&](Holder<int>&, const int&, const int&) { ++notified; });
  IntHolder copy = h;
  EXPECT_EQ(copy.Get(), 4);
  copy.Set(5);
  // The copy's change must not reach a listener registered on the source.
  EXPECT_EQ(notified, 0);
  h = copy;  // assignment copies the value silently and keeps h's listeners
  EXPECT_EQ(h.Get(), 5);
  EXPECT_EQ(notified, 0);
  h.Set(6);
  EXPECT_EQ(notified, 1);

  SecretIntHolder s(3);
  s.AddListener([&](SecretIntHolder&, int, int) { ++notified; });
  SecretIntHolder sc = s;
  sc.SetValue(9);
  // Still 1, from h.Set(6) above: the copied SecretIntHolder left the listener behind as well.
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(sc.GetValue(), 9);
}

TEST(SecretIntHolderTest, ChangeProtocol) {
  SecretIntHolder s(10);
  std::vector<Call> calls;
  s.AddListener([&](SecretIntHolder& self, int n, int o) {
    EXPECT_TRUE(self.Updating);
    calls.push_back({"a", n, o});
  });
  s.Add(5);
  EXPECT_EQ(calls, (std::vector<Call>{{"a", 15, 10}}));
  // Adding 0 leaves 15 in place, so it is no change and the count stays at 1.
  s.Add(0);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(s.Updating);

  SecretIntHolder t;
  std::string error;
  t.AddListener([&](SecretIntHolder& self, int, int) {
    try {
      self.SetValue(3);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  });
  t.SetValue(1);
  EXPECT_EQ(error, "Mutate in notification prohibited!");
  EXPECT_EQ(t.GetValue(), 1);
  EXPECT_EQ(SecretIntHolder(4), SecretIntHolder(4));
  EXPECT_EQ(SecretIntHolder(4).GetHashCode(), 4);
}

}  // namespace
}  // namespace Common::DataKeepers

namespace Common::DataKeepers {
namespace {

TEST(SecretIntHolderTest, ThrowingListenerLeavesHolderUsable) {
  SecretIntHolder s;
  int later = 0;
  s.AddListener([](SecretIntHolder&, int n, int) {
    if (n == 1) throw std::runtime_error("listener failed");
  });
  s.AddListener([&](SecretIntHolder&, int, int) { ++later; });
  EXPECT_THROW(s.SetValue(1), std::runtime_error);
  EXPECT_EQ(s.GetValue(), 1);
  EXPECT_FALSE(s.Updating);
  EXPECT_EQ(later, 0);
  // Would be refused as a nested change if the throw had left the holder marked as notifying.
  s.SetValue(2);
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace Common::DataKeepers
