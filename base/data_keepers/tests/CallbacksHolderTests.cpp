/*
 * Checks a holder that keeps a list of callbacks per number and runs that list, in the order
 * added, when the number is fired with an answer. Callbacks may take the base answer type or a
 * derived one, and the type is checked as each callback is reached, so earlier ones have already
 * run when a later one refuses.
 */
#include "data_keepers/CallbacksHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Common::DataKeepers {
namespace {

// The virtual destructor makes the type polymorphic, without which dynamic_cast could not tell a
// Derived from an Other at run time.
struct Answer {
  virtual ~Answer() = default;
};
struct Derived : Answer {};
struct Other : Answer {};

using Base = Callback<void(const std::shared_ptr<Answer>&)>;
using ForDerived = Callback<void(const std::shared_ptr<Derived>&)>;

TEST(CallbacksHolderTest, RegistrationFireAndClear) {
  CallbacksHolder<Answer> holder;
  std::string log;
  Base a = [&](const std::shared_ptr<Answer>&) { log += 'a'; };
  holder.Add(1, a);
  holder.Add(1, a);  // equal: not added again
  holder.Add(2, a);
  holder.Add(1, Base());  // absent: kept once, skipped
  holder.Add(1, Base());
  holder.Add(1, Base([&](const std::shared_ptr<Answer>&) { log += 'b'; }));
  auto answer = std::make_shared<Answer>();
  holder.Fire(1, answer);
  // One 'a' although it was added twice, then 'b'; the absent callbacks between them add nothing.
  EXPECT_EQ(log, "ab");
  holder.Fire(1, answer);
  EXPECT_EQ(log, "abab");
  holder.Fire(2, answer);
  EXPECT_EQ(log, "ababa");
  holder.Clear(1);
  log.clear();
  holder.Fire(1, answer);  // an emptied code is no error
  EXPECT_EQ(log, "");
  holder.Add(1, a);
  holder.Fire(1, answer);
  EXPECT_EQ(log, "a");
  holder.Clear(9);  // a code without a list: nothing happens
}

TEST(CallbacksHolderTest, UnknownCodeFails) {
  CallbacksHolder<Answer> holder;
  try {
    // Nothing was ever added under 7, which is an error, unlike a code whose list was cleared.
    holder.Fire(7, nullptr);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "something wrong with callbacks");
  }
}

TEST(CallbacksHolderTest, AnswerTypeIsCheckedPerCallback) {
  CallbacksHolder<Answer> holder;
  std::string log;
  holder.Add(3, Base([&](const std::shared_ptr<Answer>&) { log += "base "; }));
  holder.Add(3, ForDerived([&](const std::shared_ptr<Derived>& d) { log += d ? "derived " : "null "; }));
  holder.Add(3, Base([&](const std::shared_ptr<Answer>&) { log += "after"; }));
  holder.Fire(3, std::make_shared<Derived>());
  EXPECT_EQ(log, "base derived after");
  log.clear();
  // A null answer has no run-time type to refuse, so the derived callback is called too and
  // receives null.
  holder.Fire(3, nullptr);
  EXPECT_EQ(log, "base null after");
  log.clear();
  EXPECT_THROW(holder.Fire(3, std::make_shared<Other>()), std::bad_cast);
  EXPECT_EQ(log, "base ");  // stopped at the callback that does not accept the answer
}

TEST(CallbacksHolderTest, CallbackChangingItsCodeDuringFire) {
  CallbacksHolder<Answer> holder;
  int calls = 0;
  holder.Add(1, Base([&](const std::shared_ptr<Answer>&) {
    ++calls;
    // Clears the list that is being fired. It takes effect at once, so the second callback does
    // not run and calls stays 1.
    holder.Clear(1);
  }));
  holder.Add(1, Base([&](const std::shared_ptr<Answer>&) { ++calls; }));
  holder.Fire(1, nullptr);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Common::DataKeepers
