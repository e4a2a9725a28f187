/*
 * Pins down how a listener list behaves while it is being walked. Between Begin and End the list
 * keeps the size and entries it had, and requests to add or remove are held back until the
 * outermost End applies them; outside a pass they take effect at once. The pass tests use pointers
 * to Named, where identity is the object, and the callback tests then show which callables count
 * as the same listener. The last test covers the exception messages of ValidateCondition.
 */
#include "data_keepers/Listeners.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data_keepers/ValidateCondition.h"

namespace Common::DataKeepers {
namespace {

using Cb = Callback<void()>;

struct Target {
  int Calls = 0;
  void OnA() { ++Calls; }
  void OnB() { ++Calls; }
};

// Interface-style entries: identity is the object.
struct Named {
  std::string Name;
};

// Inside a pass this shows the frozen list, not the pending result, because it reads through
// Size() and the index operator.
std::vector<std::string> Names(const Listeners<Named*>& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.Size(); ++i) out.push_back(l[i]->Name);
  return out;
}

class ListenersTest : public ::testing::Test {
 protected:
  Named a{"a"}, b{"b"}, c{"c"};
  Listeners<Named*> list;
};

TEST_F(ListenersTest, NewListIsIdle) {
  EXPECT_EQ(list.Size(), 0);
  EXPECT_FALSE(list.Started());
  // Begin returns the number of listeners to walk, 0 here, and marks the list started even when
  // there is nothing to visit.
  EXPECT_EQ(list.Begin(), 0);
  EXPECT_TRUE(list.Started());
  list.End();
  EXPECT_FALSE(list.Started());
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(ListenersTest, OutsidePassChangesApplyAtOnce) {
  list.Add(&a);
  list.Add(&b);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b"}));
  list.Remove(&a);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b"}));
  list.Remove(&c);  // absent: nothing happens
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b"}));
  list.Add(&b);
  EXPECT_EQ(list.Size(), 2);  // Add accepts a listener twice
  list.Remove(&b);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b"}));
  // One b is left from the pair added above, so AddSafe finds it and adds nothing, where Add would
  // have made the size 2.
  list.AddSafe(&b);
  EXPECT_EQ(list.Size(), 1);
}

TEST_F(ListenersTest, AdditionDuringPassIsDeferred) {
  list.Add(&a);
  list.Add(&b);
  EXPECT_EQ(list.Begin(), 2);
  list.Add(&c);
  EXPECT_EQ(list.Size(), 2);
  // Contains already counts the pending addition although Size and Get do not, so index 2 stays
  // out of range until End.
  EXPECT_TRUE(list.Contains(&c));
  EXPECT_THROW(list.Get(2), std::out_of_range);
  list.End();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ListenersTest, RemovalDuringPassIsDeferred) {
  list.Add(&a);
  list.Add(&b);
  list.Begin();
  list.Remove(&a);
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(list.Get(0), &a);
  EXPECT_FALSE(list.Contains(&a));
  EXPECT_TRUE(list.IsRemovePending(&a));
  list.End();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b"}));
  EXPECT_FALSE(list.IsRemovePending(&a));
}

TEST_F(ListenersTest, NestedPassesApplyAtOutermostEnd) {
  list.Add(&a);
  list.Begin();
  list.Begin();
  list.Add(&b);
  list.Remove(&a);
  // Only the End that matches the first Begin applies the requests; applying them at the inner End
  // would shift entries under the outer walk, which still expects a at index 0.
  list.End();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(list.Started());
  list.End();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b"}));
}

// Each case: sequence of requests made inside one pass over [a, b]; the list afterwards.
struct PassCase {
  const char* Name;
  std::vector<std::pair<char, char>> Ops;  // ('+' add | 's' add safe | '-' remove | 'R' remove all, who)
  std::vector<std::string> After;
};

// Requests are resolved in order, and a removal cancels a pending addition before it touches the
// live entry. With a live, '+' then '-' therefore leaves [a, b], while '-', '+', '-' first marks a
// for removal, then queues it, then drops the queued copy, giving [b].
TEST_F(ListenersTest, RequestsInsideOnePass) {
  const std::vector<PassCase> cases = {
      {"remove then add again moves to the end", {{'-', 'a'}, {'+', 'a'}}, {"b", "a"}},
      {"add safe of a live listener does nothing", {{'s', 'a'}}, {"a", "b"}},
      {"add safe after pending removal re-adds once", {{'-', 'a'}, {'s', 'a'}}, {"b", "a"}},
      {"remove of an absent listener does nothing", {{'-', 'c'}}, {"a", "b"}},
      {"remove all keeps additions of the pass", {{'+', 'c'}, {'R', ' '}}, {"c"}},
      {"add then remove in one pass cancels the addition", {{'+', 'c'}, {'-', 'c'}}, {"a", "b"}},
      {"add of a live one then remove leaves it once", {{'+', 'a'}, {'-', 'a'}}, {"a", "b"}},
      {"remove, add, remove leaves it removed", {{'-', 'a'}, {'+', 'a'}, {'-', 'a'}}, {"b"}},
  };
  for (const auto& tc : cases) {
    Listeners<Named*> l;
    Named* who[] = {&a, &b, &c};
    l.Add(&a);
    l.Add(&b);
    l.Begin();
    for (auto [op, w] : tc.Ops) {
      // Letters index the array, so 'c' gives who[2]; the blank stands for no listener, as
      // RemoveAll takes none.
      Named* n = w == ' ' ? nullptr : who[w - 'a'];
      switch (op) {
        case '+': l.Add(n); break;
        case 's': l.AddSafe(n); break;
        case '-': l.Remove(n); break;
        case 'R': l.RemoveAll(); break;
      }
    }
    EXPECT_EQ(l.Size(), 2) << tc.Name;
    l.End();
    EXPECT_EQ(Names(l), tc.After) << tc.Name;
  }
}

TEST_F(ListenersTest, CancelledAdditionIsNotContained) {
  list.Begin();
  list.Add(&c);
  list.Remove(&c);
  EXPECT_FALSE(list.Contains(&c));
  list.End();
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(ListenersTest, RemoveAllOutsidePassEmpties) {
  list.Add(&a);
  list.Add(&b);
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(ListenersTest, ClearInsidePassDoesNotDisturbThePass) {
  list.Add(&a);
  list.Add(&b);
  list.Begin();
  list.Add(&c);
  // Clear also drops c, which was queued earlier in the pass, whereas RemoveAll keeps such
  // additions. The walk still reads b at index 1 until End.
  list.Clear();
  EXPECT_EQ(list.Get(1), &b);
  list.End();
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(ListenersTest, PassGuardClosesOnException) {
  list.Add(&a);
  try {
    Listeners<Named*>::Pass pass(list);
    // b is queued, not lost: unwinding destroys the guard, which ends the pass and applies the
    // addition.
    list.Add(&b);
    throw std::runtime_error("boom");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(list.Started());
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b"}));
}

TEST(CallbackIdentity, SameTargetAndOperationAreOneListener) {
  Target t, u;
  Listeners<Cb> l;
  l.Add(Cb::Of<&Target::OnA>(&t));
  l.Remove(Cb::Of<&Target::OnA>(&t));  // made again: the same listener
  EXPECT_EQ(l.Size(), 0);

  l.Add(Cb::Of<&Target::OnA>(&t));
  l.Remove(Cb::Of<&Target::OnB>(&t));  // other operation
  l.Remove(Cb::Of<&Target::OnA>(&u));  // other target
  EXPECT_EQ(l.Size(), 1);
  l[0]();
  EXPECT_EQ(t.Calls, 1);
}

TEST(CallbackIdentity, LambdasAreIdentifiedByCopiesAndKeys) {
  Listeners<Cb> l;
  int calls = 0;
  Cb first = [&calls] { ++calls; };
  Cb second = [&calls] { ++calls; };
  l.Add(first);
  l.Add(second);
  l.Remove(Cb([&calls] { ++calls; }));  // a new lambda is another listener
  EXPECT_EQ(l.Size(), 2);
  // The key alone is enough to remove a callback, so a caller need not keep the callable itself.
  l.Remove(second.Key());
  EXPECT_EQ(l.Size(), 1);
  Cb copy = first;
  l.Remove(copy);
  EXPECT_EQ(l.Size(), 0);
  EXPECT_EQ(Cb(), Cb(nullptr));
}

TEST(ValidateConditionTest, RaisesExactlyTheMessage) {
  using Common::Utils::ValidateCondition;
  EXPECT_NO_THROW(ValidateCondition::ThrowExceprtionIfFalse(true, "x"));
  EXPECT_NO_THROW(ValidateCondition::ThrowExceprtionIfTrue(false, "x"));
  int value = 0;
  EXPECT_NO_THROW(ValidateCondition::ThrowExceptionIfNull(&value, "x"));
  struct Case {
    std::function<void()> Call;
    std::string Message;
  };
  const int* none = nullptr;
  const std::vector<Case> cases = {
      {[] { ValidateCondition::ThrowExceprtionIfFalse(false, "Invalid thread "); }, "Invalid thread "},
      {[] { ValidateCondition::ThrowExceprtionIfTrue(true, "Mutate in notification prohibited!"); },
       "Mutate in notification prohibited!"},
      {[none] { ValidateCondition::ThrowExceptionIfNull(none, "null!"); }, "null!"},
      {[] { ValidateCondition::Throw("Something went wrong"); }, "Something went wrong"},
  };
  for (const auto& c : cases) {
    try {
      c.Call();
      ADD_FAILURE() << "no exception for " << c.Message;
    } catch (const std::runtime_error& e) {
      // Messages are compared whole, so the trailing space in "Invalid thread " is part of the
      // contract.
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
}

}  // namespace
}  // namespace Common::DataKeepers
