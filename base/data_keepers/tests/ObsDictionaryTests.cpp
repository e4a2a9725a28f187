/*
 * Checks two layers: the slot-based order of OrderedDictionary, and the notifications
 * ObsDictionary raises around changes to it. A change announces a Before event, alters the data,
 * then announces the After event, and a fixture listener logs each event with the count at that
 * moment so that the order can be compared. Further tests cover changes attempted from inside a
 * notification, replay of present entries to a new listener, and what a copy shares with its
 * source.
 */
#include "data_keepers/ObsDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"

namespace Common::DataKeepers {
namespace {

using E = ObsEventType;
using Dict = ObsDictionary<int, std::string>;

// Count is read from the dictionary when the event arrives, so it tells whether the change had
// already been made: an add to an empty dictionary logs 0 at AddBefore and 1 at AddAfter.
struct Seen {
  E Type;
  int Key;
  std::string Value;
  int Count;
  bool operator==(const Seen&) const = default;
};

std::vector<int> KeysOf(const Dict& d) {
  std::vector<int> out;
  for (int k : d.Keys()) out.push_back(k);
  return out;
}

TEST(OrderedDictionaryTest, OrderFollowsSlotsAndFreedSlotsAreReusedLastFirst) {
  struct Case {
    const char* Name;
    std::function<void(OrderedDictionary<int, int>&)> Act;
    std::vector<int> Order;
  };
  const std::vector<Case> cases = {
      {"insertion order", [](auto& d) { for (int k : {5, 1, 9, 3}) d.Add(k, 0); }, {5, 1, 9, 3}},
      {"added key takes the freed slot", [](auto& d) {
         for (int k : {5, 1, 9, 3}) d.Add(k, 0);
         d.Remove(1);
         d.Add(7, 0);
       }, {5, 7, 9, 3}},
      {"most recently freed slot first", [](auto& d) {
         // Slots start as 0:5, 1:1, 2:9, 3:3. Removing 5 and then 9 frees 0 and then 2, so 7 takes
         // slot 2, 8 takes slot 0 and 2 is appended as slot 4.
         for (int k : {5, 1, 9, 3}) d.Add(k, 0);
         d.Remove(5);
         d.Remove(9);
         d.Add(7, 0);
         d.Add(8, 0);
         d.Add(2, 0);
       }, {8, 1, 7, 3, 2}},
      {"set of a present key keeps its slot", [](auto& d) {
         for (int k : {5, 1}) d.Add(k, 0);
         d.Set(5, 2);
       }, {5, 1}},
      {"clear frees everything", [](auto& d) {
         for (int k : {5, 1, 9}) d.Add(k, 0);
         d.Remove(1);
         d.Clear();
         for (int k : {4, 6}) d.Add(k, 0);
       }, {4, 6}},
      {"order survives growth", [](auto& d) {
         for (int k = 0; k < 40; ++k) d.Add(k * 7, k);
         for (int k = 0; k < 40; k += 2) d.Remove(k * 7);
         for (int k = 0; k < 3; ++k) d.Add(1000 + k, 0);
       }, {}},
  };
  for (const auto& c : cases) {
    OrderedDictionary<int, int> d;
    c.Act(d);
    std::vector<int> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    // An empty Order marks the growth case, which is checked at chosen positions: the 20 keys with
    // odd k stay and 3 are added, making 23. Slots 1 to 33 hold 17 of the old keys, so index 17 is
    // slot 34, the last of the three slots to be reused.
    if (c.Order.empty()) {
      // freed 38*7, 36*7, ... last first: the three new keys take the slots of 38, 36, 34
      ASSERT_EQ(keys.size(), 23u);
      EXPECT_EQ(keys[17], 1002);
      EXPECT_EQ(keys[18], 35 * 7);
      EXPECT_EQ(keys[19], 1001);
      EXPECT_EQ(keys[21], 1000);
      EXPECT_EQ(*d.Find(1 * 7), 1);
    } else {
      EXPECT_EQ(keys, c.Order) << c.Name;
    }
  }
  OrderedDictionary<int, int> d;
  d.Add(1, 1);
  EXPECT_THROW(d.Add(1, 2), std::invalid_argument);
  EXPECT_THROW(d.At(2), std::out_of_range);
}

// The listener registered in SetUp also checks that the event argument matches the record's Type
// and that the record points back to the dictionary that raised it.
struct ObsDictionaryFixture : ::testing::Test {
  Dict dict;
  std::vector<Seen> seen;
  ListenerKey key{};
  void SetUp() override {
    key = dict.AddListener([this](const E& t, const ObsDictionaryData<int, std::string>& d) {
      EXPECT_EQ(t, d.Type);
      EXPECT_EQ(d.Dict, &dict);
      seen.push_back({t, d.Key, d.Value, dict.Count()});
    });
  }
  void ExpectAtRest() {
    EXPECT_EQ(dict.RawDictionary().size(), static_cast<std::size_t>(dict.Count()));
  }
};

// Expected values show what the record carries: removals pass an empty value even when the key was
// present, and clears pass the default key 0 and an empty value. A duplicate add has already sent
// AddBefore when it throws, so a listener cannot rely on AddAfter following.
TEST_F(ObsDictionaryFixture, NotificationSequences) {
  struct Case {
    const char* Name;
    std::vector<std::pair<int, std::string>> Start;
    std::function<void(Dict&)> Act;
    std::vector<Seen> Expected;
    std::vector<int> After;
  };
  const std::vector<Case> cases = {
      {"add", {}, [](Dict& d) { d.Add(1, "x"); }, {{E::AddBefore, 1, "x", 0}, {E::AddAfter, 1, "x", 1}}, {1}},
      {"set replaces as an add", {{1, "x"}}, [](Dict& d) { d.Set(1, "y"); },
       {{E::AddBefore, 1, "y", 1}, {E::AddAfter, 1, "y", 1}}, {1}},
      {"set inserts", {{1, "x"}}, [](Dict& d) { d.Set(2, "y"); },
       {{E::AddBefore, 2, "y", 1}, {E::AddAfter, 2, "y", 2}}, {1, 2}},
      {"remove present", {{1, "x"}}, [](Dict& d) { EXPECT_TRUE(d.Remove(1)); },
       {{E::RemoveBefore, 1, "", 1}, {E::RemoveAfter, 1, "", 0}}, {}},
      {"remove absent still announces", {{1, "x"}}, [](Dict& d) { EXPECT_FALSE(d.Remove(3)); },
       {{E::RemoveBefore, 3, "", 1}, {E::RemoveAfter, 3, "", 1}}, {1}},
      {"remove pair ignores its value", {{1, "x"}}, [](Dict& d) { EXPECT_TRUE(d.Remove(std::pair<int, std::string>(1, "other"))); },
       {{E::RemoveBefore, 1, "", 1}, {E::RemoveAfter, 1, "", 0}}, {}},
      {"clear empty still announces", {}, [](Dict& d) { d.Clear(); },
       {{E::ClearBefore, 0, "", 0}, {E::ClearAfter, 0, "", 0}}, {}},
      {"clear", {{1, "x"}, {2, "y"}}, [](Dict& d) { d.Clear(); },
       {{E::ClearBefore, 0, "", 2}, {E::ClearAfter, 0, "", 0}}, {}},
      {"duplicate add fails after AddBefore", {{1, "x"}}, [](Dict& d) { EXPECT_THROW(d.Add(1, "y"), std::invalid_argument); },
       {{E::AddBefore, 1, "y", 1}}, {1}},
  };
  for (const auto& c : cases) {
    dict.RawDictionary().Clear();
    for (const auto& [k, v] : c.Start) dict.RawDictionary().Add(k, v);
    seen.clear();
    c.Act(dict);
    EXPECT_EQ(seen, c.Expected) << c.Name;
    EXPECT_EQ(KeysOf(dict), c.After) << c.Name;
  }
  // These two checks read the state left by the last table entry, so a case appended after it
  // would change what they see.
  EXPECT_EQ(dict.RawDictionary().size(), 1u);
  EXPECT_EQ(dict[1], "x");  // the failed duplicate add left the old value
}

TEST_F(ObsDictionaryFixture, SetListenerSeesOldValueBefore) {
  dict.Add(1, "x");
  std::string before;
  dict.AddListener([&](const E& t, const ObsDictionaryData<int, std::string>&) {
    // Set writes the new value between the two events, so reading the key here still gives x.
    if (t == E::AddBefore) before = dict[1];
  });
  dict.Set(1, "y");
  EXPECT_EQ(before, "x");
  EXPECT_EQ(dict[1], "y");
}

TEST_F(ObsDictionaryFixture, EveryChangeFromOwnNotificationFails) {
  const std::vector<std::function<void(Dict&)>> changes = {
      [](Dict& d) { d.Add(9, "z"); }, [](Dict& d) { d.Set(9, "z"); }, [](Dict& d) { d.Remove(1); },
      [](Dict& d) { d.Remove(std::pair<int, std::string>(1, "")); }, [](Dict& d) { d.Clear(); }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    Dict d;
    d.Add(1, "x");
    std::string error;
    d.AddListener([&](const E& t, const ObsDictionaryData<int, std::string>&) {
      if (t != E::AddAfter) return;
      // The exception is caught inside the listener, so the outer Add(2) still completes and the
      // count ends at 2.
      try {
        changes[i](d);
      } catch (const std::runtime_error& e) {
        error = e.what();
      }
    });
    d.Add(2, "y");
    EXPECT_EQ(error, "Mutate in notification prohibited!") << i;
    EXPECT_EQ(d.Count(), 2) << i;
    EXPECT_FALSE(d.ContainsKey(9));
  }
  // changing another dictionary from a notification succeeds
  Dict other;
  Dict source;
  source.AddListener([&](const E& t, const ObsDictionaryData<int, std::string>& r) {
    if (t == E::AddAfter) other.Add(r.Key, r.Value);
  });
  source.Add(3, "c");
  EXPECT_EQ(other[3], "c");
}

TEST(ObsDictionaryReplay, ReplaysReachOnlyTheNewListener) {
  Dict d;
  for (int k : {3, 1, 2}) d.Add(k, std::to_string(k));
  int others = 0;
  d.AddListener([&](const E&, const ObsDictionaryData<int, std::string>&) { ++others; });
  std::vector<Seen> replay;
  bool replaying = true;
  auto listener = [&](const E& t, const ObsDictionaryData<int, std::string>& r) {
    // Replayed calls are made outside a notification pass and carry AddAfter alone; the flag turns
    // these checks off before the real Add(8), which also sends AddBefore.
    if (replaying) {
      EXPECT_EQ(t, E::AddAfter);
      EXPECT_EQ(r.Type, E::AddBefore);  // a replay does not write the record's kind
      EXPECT_FALSE(d.Events.IsFiring());
    }
    replay.push_back({t, r.Key, r.Value, d.Count()});
  };
  d.AddListenerNotify(listener);
  EXPECT_EQ(replay, (std::vector<Seen>{{E::AddAfter, 3, "3", 3}, {E::AddAfter, 1, "1", 3}, {E::AddAfter, 2, "2", 3}}));
  EXPECT_EQ(others, 0);
  replay.clear();
  d.AddListenerNotify(listener, 7);  // absent key: default value, once
  EXPECT_EQ(replay, (std::vector<Seen>{{E::AddAfter, 7, "", 3}}));
  replay.clear();
  d.AddListener(listener, 7, false);
  d.AddListener(listener, false);
  EXPECT_TRUE(replay.empty());
  replaying = false;
  // The same listener is now registered four times, twice by AddListenerNotify and twice by
  // AddListener, and each registration gets AddBefore and AddAfter: 4 x 2 = 8.
  d.Add(8, "8");  // the keyed listener hears every key
  EXPECT_EQ(replay.size(), 8u);
  Dict empty;
  int calls = 0;
  empty.AddListenerNotify([&](const E&, const ObsDictionaryData<int, std::string>&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST(ObsDictionaryReplay, ListenerChangingTheDictionaryDuringReplayIsSafe) {
  Dict d;
  for (int k = 0; k < 10; ++k) d.Add(k, "v");
  std::vector<int> visited;
  d.AddListenerNotify([&](const E& t, const ObsDictionaryData<int, std::string>& r) {
    if (t != E::AddAfter) return;
    visited.push_back(r.Key);
    // Clear is allowed here because a replay is not a notification pass. It leaves nothing more to
    // replay, so keys 3 to 9 are not visited.
    if (r.Key == 2) d.Clear();
  });
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
}

TEST(ObsDictionaryTest, ReadsAndCopies) {
  Dict d;
  d.Add(1, "a");
  d.Add(2, "b");
  std::string v;
  EXPECT_TRUE(d.TryGetValue(2, v));
  EXPECT_EQ(v, "b");
  EXPECT_FALSE(d.TryGetValue(3, v));
  // A failed lookup overwrites the output with the default value rather than leaving the earlier
  // b.
  EXPECT_EQ(v, "");
  EXPECT_THROW(d[3], std::out_of_range);
  EXPECT_TRUE(d.Contains({1, "a"}));
  EXPECT_FALSE(d.Contains({1, "b"}));
  std::vector<std::string> values(d.Values().begin(), d.Values().end());
  EXPECT_EQ(values, (std::vector<std::string>{"a", "b"}));
  std::vector<std::pair<int, std::string>> out(3);
  d.CopyTo(out, 1);
  EXPECT_EQ(out[2], (std::pair<int, std::string>(2, "b")));
  // Two entries need two places from the given index: index 1 of 3 fits, index 2 leaves one.
  EXPECT_THROW(d.CopyTo(out, 2), std::invalid_argument);

  int calls = 0;
  d.AddListener([&](const E&, const ObsDictionaryData<int, std::string>&) { ++calls; });
  Dict copy = d;
  copy.Add(5, "e");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(KeysOf(copy), (std::vector<int>{1, 2, 5}));
  const ObsDictionaryData<int, std::string>* record = nullptr;
  copy.AddListener([&](const E&, const ObsDictionaryData<int, std::string>& r) { record = &r; });
  copy.Remove(5);
  ASSERT_NE(record, nullptr);
  // The record's back pointer must name the copy, not d. It is read after Remove has returned, so
  // the record has to outlive the notification.
  EXPECT_EQ(record->Dict, &copy);
}

}  // namespace
}  // namespace Common::DataKeepers
