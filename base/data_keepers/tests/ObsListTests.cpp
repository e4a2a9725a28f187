/*
 * Checks which events an observable list raises around a change, what it holds at each one, and
 * how it behaves when a change fails, is nested or follows a copy. Record attaches a temporary
 * listener, runs an action and returns the events seen, so a whole sequence can be compared with a
 * literal. Other tests attach their own listeners, which capture locals by reference and so must
 * not be called once those locals are gone. The copy test crosses the ways of copying with the
 * ways of changing, on either side.
 */
#include "data_keepers/ObsList.h"

#include "SerializationSamples.h"
#include "data_keepers/serialize/BinarySerialization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Common::DataKeepers {
namespace {

// One observed notification: kind, element, index and the list's content at that moment.
struct SeenListEvent {
  ObsEventType Type;
  int Element;
  int Index;
  // A copy of the elements, not a reference, so later changes to the list leave earlier snapshots
  // as they were.
  std::vector<int> Content;
  bool operator==(const SeenListEvent&) const = default;
};

// The listener holds references to seen and list, so it is removed before seen is handed back. An
// action must catch what it throws: an escaping exception would skip RemoveListener and leave the
// list calling into a dead local. That is why the callers put EXPECT_THROW inside the action.
std::vector<SeenListEvent> Record(ObsList<int>& list, const std::function<void()>& action) {
  std::vector<SeenListEvent> seen;
  auto key = list.AddListener([&](const ObsEventType& t, const ObsListEventData<int>& d) {
    EXPECT_EQ(t, d.Type);
    // The event names the list it came from by address, so one listener could serve several lists.
    EXPECT_EQ(d.List, &list);
    seen.push_back({t, d.Element, d.Index, list.List()});
  });
  action();
  list.RemoveListener(key);
  return seen;
}

using E = ObsEventType;

// Walks a table of changes. A Before event shows the list without the change and an After event
// shows it with the change, both carrying the same element and index. Clear has no single element,
// so it reports 0 and index -1, even on an empty list.
TEST(ObsListTest, NotificationSequences) {
  struct Case {
    const char* Name;
    std::vector<int> Start;
    std::function<void(ObsList<int>&)> Act;
    // Compared in order and in full, so an extra event fails a case as much as a missing one. An
    // empty list here means the change must be silent.
    std::vector<SeenListEvent> Expected;
    std::vector<int> After;
  };
  // AddAll and AddRange raise one pair per element, while Add with a vector raises one pair for
  // the whole batch. Adding {4, 5} to {1} that way reports only element 4 at index 1, yet the
  // After snapshot is already {1, 4, 5}. A listener that counts AddAfter events would therefore
  // miss elements of a batch.
  const std::vector<Case> cases = {
      {"add to empty", {}, [](auto& l) { l.Add(7); },
       {{E::AddBefore, 7, 0, {}}, {E::AddAfter, 7, 0, {7}}}, {7}},
      {"insert at front", {1, 2}, [](auto& l) { l.Insert(0, 9); },
       {{E::AddBefore, 9, 0, {1, 2}}, {E::AddAfter, 9, 0, {9, 1, 2}}}, {9, 1, 2}},
      {"remove first equal", {1, 2, 2}, [](auto& l) { EXPECT_TRUE(l.Remove(2)); },
       {{E::RemoveBefore, 2, 1, {1, 2, 2}}, {E::RemoveAfter, 2, 1, {1, 2}}}, {1, 2}},
      {"remove absent", {1}, [](auto& l) { EXPECT_FALSE(l.Remove(5)); }, {}, {1}},
      {"clear empty", {}, [](auto& l) { l.Clear(); },
       {{E::ClearBefore, 0, -1, {}}, {E::ClearAfter, 0, -1, {}}}, {}},
      {"clear", {1, 2}, [](auto& l) { l.Clear(); },
       {{E::ClearBefore, 0, -1, {1, 2}}, {E::ClearAfter, 0, -1, {}}}, {}},
      {"add all", {1}, [](auto& l) { l.AddAll(std::vector<int>{4, 5}); },
       {{E::AddBefore, 4, 1, {1}}, {E::AddAfter, 4, 1, {1, 4}}, {E::AddBefore, 5, 2, {1, 4}}, {E::AddAfter, 5, 2, {1, 4, 5}}},
       {1, 4, 5}},
      {"add all from an observable list, itself included", {1, 2}, [](auto& l) {
         // Filled while nobody listens to it, so the expected events all belong to l.
         ObsList<int> other;
         other.Add(3);
         l.AddAll(other);
         l.AddAll(l);  // the count is read once: the appended copies are not appended again
       },
       {{E::AddBefore, 3, 2, {1, 2}}, {E::AddAfter, 3, 2, {1, 2, 3}}, {E::AddBefore, 1, 3, {1, 2, 3}},
        {E::AddAfter, 1, 3, {1, 2, 3, 1}}, {E::AddBefore, 2, 4, {1, 2, 3, 1}}, {E::AddAfter, 2, 4, {1, 2, 3, 1, 2}},
        {E::AddBefore, 3, 5, {1, 2, 3, 1, 2}}, {E::AddAfter, 3, 5, {1, 2, 3, 1, 2, 3}}},
       {1, 2, 3, 1, 2, 3}},
      {"add range", {}, [](auto& l) { l.AddRange(std::vector<int>{4, 5}); },
       {{E::AddBefore, 4, 0, {}}, {E::AddAfter, 4, 0, {4}}, {E::AddBefore, 5, 1, {4}}, {E::AddAfter, 5, 1, {4, 5}}},
       {4, 5}},
      {"batch add", {1}, [](auto& l) { l.Add(std::vector<int>{4, 5}); },
       {{E::AddBefore, 4, 1, {1}}, {E::AddAfter, 4, 1, {1, 4, 5}}}, {1, 4, 5}},
      {"batch add of nothing", {1}, [](auto& l) { l.Add(std::vector<int>{}); }, {}, {1}},
      {"set and sort are silent", {3, 1, 2}, [](auto& l) {
         // Set turns {3, 1, 2} into {4, 1, 2}, then Sort gives {1, 2, 4}. The comparator returns a
         // negative number when a goes first, not a bool.
         l.Set(0, 4);
         l.Sort([](int a, int b) { return a - b; });
       }, {}, {1, 2, 4}},
      {"remove at", {1, 2}, [](auto& l) { l.RemoveAt(0); },
       {{E::RemoveBefore, 1, 0, {1, 2}}, {E::RemoveAfter, 1, 0, {2}}}, {2}},
  };
  for (const auto& c : cases) {
    ObsList<int> list;
    // Loads the starting content in one assignment, before Record attaches its listener, so none
    // of it shows up among the events.
    list.RawList() = c.Start;
    // Runs the change as well as checking it, so the check of the final content has to come after.
    EXPECT_EQ(Record(list, [&] { c.Act(list); }), c.Expected) << c.Name;
    EXPECT_EQ(list.List(), c.After) << c.Name;
  }
}

// Insert and RemoveAt differ in order: Insert raises AddBefore and then fails on the index,
// RemoveAt fails before raising anything. A listener must therefore not count on an AddAfter
// following every AddBefore.
TEST(ObsListTest, OutOfRangeFailures) {
  ObsList<int> list{1, 2};
  auto seen = Record(list, [&] { EXPECT_THROW(list.Insert(5, 3), std::out_of_range); });
  EXPECT_EQ(seen, (std::vector<SeenListEvent>{{E::AddBefore, 3, 5, {1, 2}}}));  // announced, not inserted
  EXPECT_EQ(list.Count(), 2);
  seen = Record(list, [&] { EXPECT_THROW(list.RemoveAt(2), std::out_of_range); });
  EXPECT_TRUE(seen.empty());
  // With two elements the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside on
  // either side.
  EXPECT_THROW(list.Get(-1), std::out_of_range);
  EXPECT_THROW(list.Set(2, 0), std::out_of_range);
}

// A list refuses changes while it is notifying its own listeners. The ban belongs to that one
// list, so a listener may still mirror changes into another.
TEST(ObsListTest, MutationFromOwnNotificationFails) {
  ObsList<int> list;
  std::string error;
  list.AddListener([&](const ObsEventType& t, const ObsListEventData<int>&) {
    if (t != E::AddAfter) return;
    // Caught inside the listener so that the outer Add(1) runs to its end and the final content
    // can be checked.
    try {
      list.Add(99);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  });
  list.Add(1);
  EXPECT_EQ(error, "Mutate in notification prohibited!");
  // The 1 stays and the 99 never got in: the refused inner call does not undo the outer one.
  EXPECT_EQ(list.List(), std::vector<int>{1});
  // another list may be changed from a notification
  ObsList<int> other;
  ObsList<int> source;
  source.AddListener([&](const ObsEventType& t, const ObsListEventData<int>& d) {
    if (t == E::AddAfter) other.Add(d.Element);
  });
  source.Add(4);
  EXPECT_EQ(other.List(), std::vector<int>{4});
}

// AddListenerNotify hands the current elements to the listener being added, one call per element
// in index order, and leaves earlier listeners alone. The event argument says AddAfter while the
// record's text says AddBefore, so during a replay a listener should go by the argument.
TEST(ObsListTest, ReplayReachesOnlyTheNewListener) {
  ObsList<int> list{5, 6};
  int others = 0;
  list.AddListener([&](const ObsEventType&, const ObsListEventData<int>&) { ++others; });
  std::vector<std::string> replay;
  list.AddListenerNotify([&](const ObsEventType& t, const ObsListEventData<int>& d) {
    EXPECT_EQ(t, E::AddAfter);
    replay.push_back(d.ToString());
  });
  // a replay is no notification: the record's Type is not written
  EXPECT_EQ(replay, (std::vector<std::string>{"Type: AddBefore, Element: 5, Index: 0", "Type: AddBefore, Element: 6, Index: 1"}));
  EXPECT_EQ(others, 0);
  ObsList<int> empty;
  int calls = 0;
  empty.AddListenerNotify([&](const ObsEventType&, const ObsListEventData<int>&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

// ToString shows the record as it stands during the call, so the text is taken inside the
// listener.
TEST(ObsListTest, RecordTextAndRemovingQueries) {
  {
    ObsList<int> added;
    std::string text;
    added.AddListener([&](const ObsEventType& t, const ObsListEventData<int>& d) {
      if (t == E::AddAfter) text = d.ToString();
    });
    added.Add(5);
    EXPECT_EQ(text, "Type: AddAfter, Element: 5, Index: 0");
  }
  ObsList<int> list{3, 8};
  std::vector<std::string> texts;
  std::vector<bool> removing;
  list.AddListener([&](const ObsEventType&, const ObsListEventData<int>& d) {
    texts.push_back(d.ToString());
    // Asked during both events of RemoveAt(1) on {3, 8}: true in RemoveBefore, already false in
    // RemoveAfter. Code that needs to know what is going away has to ask in the Before event.
    removing.push_back(list.IsRemovingIndex(1) && list.IsRemovingElement(8));
  });
  list.RemoveAt(1);
  EXPECT_EQ(texts, (std::vector<std::string>{"Type: RemoveBefore, Element: 8, Index: 1", "Type: RemoveAfter, Element: 8, Index: 1"}));
  EXPECT_EQ(removing, (std::vector<bool>{true, false}));
  EXPECT_FALSE(list.IsRemovingIndex(1));
}

// A search without a result returns the element type's default, 0 for int, which can't be told
// apart from a stored 0. FindNextCycled wraps from the last element to the first, so a single
// element follows itself, but an absent value still gives 0.
TEST(ObsListTest, Finders) {
  ObsList<int> list{1, 2, 3};
  EXPECT_EQ(list.FindFirst([](int v) { return v > 1; }), 2);
  EXPECT_EQ(list.FindFirst([](int v) { return v > 5; }), 0);
  EXPECT_EQ(list.FindNext(3), 0);
  EXPECT_EQ(list.FindNext(1), 2);
  EXPECT_EQ(list.FindNextCycled(3), 1);
  EXPECT_EQ(list.FindNextCycled(9), 0);
  EXPECT_EQ(list.FindPrev(1), 0);
  EXPECT_EQ(list.FindPrev(3), 2);
  EXPECT_EQ(list.GetSafe(-1), 0);
  EXPECT_EQ(list.GetSafe(3), 0);
  ObsList<int> one{4};
  EXPECT_EQ(one.FindNextCycled(4), 4);
  // Four slots take three elements from offset 1, filling 1 to 3 and leaving slot 0 at -1. From
  // offset 2 the last element would need slot 4, so CopyTo throws.
  std::vector<int> out(4, -1);
  list.CopyTo(out, 1);
  EXPECT_EQ(out, (std::vector<int>{-1, 1, 2, 3}));
  EXPECT_THROW(list.CopyTo(out, 2), std::out_of_range);
}

TEST(ObsListTest, CopiesHaveNoListenersAndTheirOwnRecord) {
  ObsList<int> list{1};
  int owner = 0;
  list.Owner = &owner;
  int calls = 0;
  list.AddListener([&](const ObsEventType&, const ObsListEventData<int>&) { ++calls; });
  // The copy takes over Owner but not the listeners, so the Add below must not raise calls.
  ObsList<int> copy = list;
  EXPECT_EQ(copy.List(), list.List());
  EXPECT_EQ(copy.Owner, &owner);
  // Points at the record passed to the listener and is read after Add has returned, so the record
  // must outlive the call.
  const ObsListEventData<int>* record = nullptr;
  copy.AddListener([&](const ObsEventType&, const ObsListEventData<int>& d) { record = &d; });
  copy.Add(2);
  EXPECT_EQ(calls, 0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->List, &copy);
}

// A copy (constructor, assignment, copy codec) shares the source's elements until either list
// changes: each change below, made on either side, leaves the other side's elements as they were.
// Lists of records are copied element by element by the codec, never shared.
TEST(ObsListTest, ACopySharesItsElementsUntilEitherSideChanges) {
  const std::vector<int> start{1, 2, 3, 4};
  // Each entry must really alter {1, 2, 3, 4}, since the loop also checks that the changed side
  // differs from it. That is why Sort runs in descending order: an ascending one would change
  // nothing.
  const std::vector<std::pair<const char*, std::function<void(ObsList<int>&)>>> changes{
      {"Add", [](ObsList<int>& l) { l.Add(9); }},
      {"Insert", [](ObsList<int>& l) { l.Insert(0, 9); }},
      {"RemoveAt", [](ObsList<int>& l) { l.RemoveAt(1); }},
      {"Remove", [](ObsList<int>& l) { l.Remove(3); }},
      {"Clear", [](ObsList<int>& l) { l.Clear(); }},
      {"Set", [](ObsList<int>& l) { l.Set(0, 9); }},
      {"Sort", [](ObsList<int>& l) { l.Sort([](int a, int b) { return b - a; }); }},
      {"AddRange of itself", [](ObsList<int>& l) { l.AddRange(l.List()); }},
      {"Add list", [](ObsList<int>& l) { l.Add(std::vector<int>{7, 8}); }},
      {"RawList", [](ObsList<int>& l) { l.RawList().push_back(9); }},
  };
  const std::vector<std::pair<const char*, std::function<ObsList<int>(const ObsList<int>&)>>> ways{
      {"constructor", [](const ObsList<int>& l) { return ObsList<int>(l); }},
      {"assignment",
       [](const ObsList<int>& l) {
         // Starts with content of its own, so the assignment has something to replace.
         ObsList<int> c{5};
         c = l;
         return c;
       }},
      {"copy codec", [](const ObsList<int>& l) { return Torvane::Utils::Serializable::BinarySerialization::GetCopy(l); }},
  };
  for (const auto& [way, make] : ways) {
    for (const auto& [name, change] : changes) {
      for (const bool onCopy : {true, false}) {
        ObsList<int> source;
        for (int v : start) source.Add(v);
        ObsList<int> copy = make(source);
        // Without sharing at this point the checks below would hold trivially and prove nothing
        // about separation.
        ASSERT_TRUE(copy.SharesElementsWith(source)) << way;
        ObsList<int>& changed = onCopy ? copy : source;
        const ObsList<int>& other = onCopy ? source : copy;
        int heard = 0;
        auto key = changed.AddListener([&](const ObsEventType&, const ObsListEventData<int>&) { ++heard; });
        change(changed);
        changed.RemoveListener(key);
        EXPECT_EQ(other.List(), start) << way << " / " << name << (onCopy ? " on the copy" : " on the source");
        EXPECT_FALSE(changed.SharesElementsWith(other)) << way << " / " << name;
        EXPECT_NE(changed.List(), start) << way << " / " << name;
      }
    }
  }
  auto keepers = std::make_shared<Sample::Forms::Keepers>();
  keepers->Numbers.Add(1);
  keepers->Things.Add(std::make_shared<Sample::Forms::Item>());
  const auto copied = Torvane::Utils::Serializable::BinarySerialization::GetCopy(keepers);
  EXPECT_TRUE(copied->Numbers.SharesElementsWith(keepers->Numbers));
  EXPECT_FALSE(copied->Things.SharesElementsWith(keepers->Things));
  ASSERT_EQ(copied->Things.Count(), 1);
  // Compares pointers: the copied list holds a new Item, not a second reference to the same one.
  EXPECT_NE(copied->Things[0], keepers->Things[0]);
}

// An exception from a listener reaches the caller of Add, and the list must leave its mutating
// state on the way out.
TEST(ObsListTest, ThrowingListenerLeavesListUsable) {
  ObsList<int> list;
  list.AddListener([](const ObsEventType& t, const ObsListEventData<int>&) {
    if (t == E::AddBefore) throw std::runtime_error("no");
  });
  EXPECT_THROW(list.Add(1), std::runtime_error);
  EXPECT_EQ(list.Count(), 0);  // thrown before: not added
  EXPECT_FALSE(list.IsMutating());
}

}  // namespace
}  // namespace Common::DataKeepers
