/*
 * Checks a list of listeners that may be changed while it is being fired. Additions and removals
 * made by a running listener wait until the pass ends, so a pass runs exactly the listeners it
 * began with, also when it is nested or ends in an exception. The tests let each listener add its
 * letter to a log and compare the resulting order.
 */
#include "data_keepers/Events.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Common::DataKeepers {
namespace {

using Channel = Events<int>;

struct EventsFixture : ::testing::Test {
  Channel channel;
  std::string log;
  // Keep the result in a variable if it is to be removed later, as RemoveListener needs a listener
  // equal to the one added. The lambda refers to the fixture's log.
  Channel::Listener Named(char name) {
    return [this, name](const int&) { log += name; };
  }
};

TEST_F(EventsFixture, FireWithoutListenersDoesNothing) {
  channel.Fire(1);
  EXPECT_EQ(channel.Size(), 0);
  EXPECT_FALSE(channel.IsFiring());
}

TEST_F(EventsFixture, ListenersRunInRegistrationOrder) {
  for (char c : {'A', 'B', 'C'}) channel.AddListener(Named(c));
  channel.Fire(0);
  EXPECT_EQ(log, "ABC");
}

TEST_F(EventsFixture, RegistrationDuringFireStartsWithTheNextFire) {
  auto d = Named('D');
  bool added = false;
  channel.AddListener([&](const int&) {
    log += 'A';
    // Without the flag, D would be added again on the second Fire.
    if (!added) channel.AddListener(d), added = true;
  });
  channel.AddListener(Named('B'));
  channel.AddListener(Named('C'));
  channel.Fire(0);
  EXPECT_EQ(log, "ABC");
  log.clear();
  channel.Fire(0);
  EXPECT_EQ(log, "ABCD");
}

TEST_F(EventsFixture, RemovalDuringFireTakesEffectAfterIt) {
  auto c = Named('C');
  // Declared before it is assigned so that its own function can refer to it; the capture is by
  // reference and reads the finished value.
  Channel::Listener self;
  self = Channel::Listener(&channel, &log, [&](const int&) {
    log += 'S';
    channel.RemoveListener(self);
  });
  std::vector<int> sizes;
  channel.AddListener([&](const int&) {
    log += 'A';
    channel.RemoveListener(c);
    sizes.push_back(channel.Size());
  });
  channel.AddListener(Named('B'));
  channel.AddListener(c);
  channel.AddListener(self);
  channel.Fire(0);
  EXPECT_EQ(log, "ABCS");
  log.clear();
  channel.Fire(0);
  // C and S were removed when the first pass ended. A asks to remove C again, which changes
  // nothing.
  EXPECT_EQ(log, "AB");
  EXPECT_EQ(sizes, (std::vector<int>{4, 2}));  // the live list does not change during a Fire
}

TEST_F(EventsFixture, NestedFireRunsAFullInnerPass) {
  bool inner = false;
  channel.AddListener([&](const int&) {
    log += 'A';
    EXPECT_TRUE(channel.IsFiring());
    if (!inner) {
      // Set before the inner Fire, which calls this same listener again and would otherwise never
      // stop nesting.
      inner = true;
      channel.Fire(1);
      EXPECT_TRUE(channel.IsFiring());
    }
  });
  channel.AddListener(Named('B'));
  channel.AddListener(Named('C'));
  channel.Fire(0);
  // The outer A, the whole inner pass ABC, then the outer pass goes on with BC.
  EXPECT_EQ(log, "AABCBC");
  EXPECT_FALSE(channel.IsFiring());
}

TEST_F(EventsFixture, ThrowingListenerStopsThePassAndClosesIt) {
  auto late = Named('L');
  channel.AddListener([&](const int& v) {
    log += 'A';
    channel.AddListener(late);
    if (v == 1) throw std::runtime_error("x");
  });
  channel.AddListener(Named('B'));
  EXPECT_THROW(channel.Fire(1), std::runtime_error);
  EXPECT_EQ(log, "A");
  EXPECT_FALSE(channel.IsFiring());
  // The throwing listener, B and the late one, which was queued before the throw but did not run
  // in that pass.
  EXPECT_EQ(channel.Size(), 3);  // the pending registration was applied on the way out
}

TEST(EventsTwoArgs, EveryKindReachesEveryListenerAndSafeAddCountsPending) {
  enum class Kind { One, Two };
  Events<Kind, std::string> ch;
  std::vector<std::string> seen;
  Events<Kind, std::string>::Listener l = [&](const Kind& k, const std::string& p) {
    seen.push_back(std::to_string(static_cast<int>(k)) + p);
  };
  ch.AddListener(l);
  // Already registered, so nothing is added and each Fire below reaches it once.
  ch.AddListenerSafe(l);
  EXPECT_EQ(ch.Size(), 1);
  ch.Fire(Kind::One, "a");
  ch.Fire(Kind::Two, "b");
  EXPECT_EQ(seen, (std::vector<std::string>{"0a", "1b"}));

  Events<Kind, std::string>::Listener other = [&](const Kind&, const std::string&) { seen.push_back("o"); };
  ch.AddListener(other);
  // Order before the next Fire: l, other, this one. After it: other, this one, l.
  ch.AddListener([&](const Kind&, const std::string&) {
    ch.RemoveListener(l);
    ch.AddListenerSafe(l);  // removal pending: queued again, ends last
  });
  seen.clear();
  ch.Fire(Kind::One, "c");
  // Drops the output of the pass that only queued the changes; the next pass shows the new order.
  seen.clear();
  ch.Fire(Kind::One, "d");
  EXPECT_EQ(seen, (std::vector<std::string>{"o", "0d"}));
  ch.RemoveListener(Events<Kind, std::string>::Listener([](const Kind&, const std::string&) {}));
  // Removing a listener that was not added leaves the three others in place.
  EXPECT_EQ(ch.Size(), 3);
}

}  // namespace
}  // namespace Common::DataKeepers
