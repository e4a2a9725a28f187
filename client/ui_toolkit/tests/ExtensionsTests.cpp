/*
 * Exercises small container helpers on several container types, with the weight on edge cases:
 * missing keys, null and empty containers, counts of zero or less, ties, and floats that an
 * integer can't hold. Each test builds its own data and shares nothing with the others. Slot and
 * Guid are local types that make defaults and clearing visible. Several tests run calls in
 * sequence on one container, so a later expectation depends on what the earlier calls left behind.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui_toolkit/utils/Extensions.h"

namespace Common::Utils {
namespace {

// A value type with no null state; its zeroed members let a missed lookup be compared with Guid{}.
struct Guid {
  std::uint64_t high = 0, low = 0;
  bool operator==(const Guid&) const = default;
};

TEST(Extensions, LookupsAndRemovalGiveDefaults) {
  std::map<std::string, int> numbers{{"a", 1}};
  std::unordered_map<int, std::shared_ptr<std::string>> objects{{1, std::make_shared<std::string>("x")}};
  std::map<int, Guid> guids{{1, {7, 8}}};

  EXPECT_EQ(Get(numbers, "a"), 1);
  EXPECT_EQ(Get(numbers, "b"), 0);
  EXPECT_EQ(Get(objects, 2), nullptr);
  EXPECT_EQ(Get(guids, 2), Guid{});
  // The missed lookup of "b" must not insert an entry, as operator[] on a map would.
  EXPECT_EQ(numbers.size(), 1u);

  // Starts at 5 so that the 0 below proves a failed removal overwrites the output.
  int removed = 5;
  EXPECT_FALSE(TryRemove(numbers, "b", removed));
  EXPECT_EQ(removed, 0);
  EXPECT_TRUE(TryRemove(numbers, "a", removed));
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(numbers.empty());

  EXPECT_EQ(RemoveGet(guids, 2), Guid{});
  EXPECT_EQ(guids.size(), 1u);
  // The returned pointer keeps the string alive after its entry has left the map.
  std::shared_ptr<std::string> object = RemoveGet(objects, 1);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(*object, "x");
  EXPECT_TRUE(objects.empty());
}

TEST(Extensions, IndexTestsAndEnds) {
  std::array<int, 3> three{1, 2, 3};
  const std::vector<int>* none = nullptr;
  EXPECT_TRUE(IsValidIndex(three, 0));
  EXPECT_TRUE(IsValidIndex(three, 2));
  EXPECT_FALSE(IsValidIndex(three, -1));
  EXPECT_FALSE(IsValidIndex(three, 3));
  EXPECT_FALSE(IsValidIndex(none, 0));

  std::vector<std::string> empty;
  EXPECT_EQ(First(empty), "");
  EXPECT_EQ(Last(empty), "");
  EXPECT_EQ(First(three), 1);
  EXPECT_EQ(Last(three), 3);
  std::list<int*> pointers;
  EXPECT_EQ(Last(pointers), nullptr);
}

TEST(Extensions, IsEqualComparesIdentity) {
  auto a = std::make_shared<std::string>("a");
  auto b = std::make_shared<std::string>("b");
  std::vector<std::shared_ptr<std::string>> x{a, b};
  std::vector<std::shared_ptr<std::string>> y{a, b};
  // Same text in other objects: pointers are compared, not the strings they lead to.
  std::vector<std::shared_ptr<std::string>> equalButDistinct{std::make_shared<std::string>("a"),
                                                             std::make_shared<std::string>("b")};
  std::vector<std::shared_ptr<std::string>> shorter{a};
  std::vector<std::shared_ptr<std::string>> empty1, empty2;
  const std::vector<std::shared_ptr<std::string>>* null = nullptr;

  EXPECT_TRUE(IsEqual(&x, &x));
  EXPECT_TRUE(IsEqual(&x, &y));
  EXPECT_FALSE(IsEqual(&x, &equalButDistinct));
  EXPECT_FALSE(IsEqual(&x, &shorter));
  EXPECT_TRUE(IsEqual(&empty1, &empty2));
  EXPECT_FALSE(IsEqual(&x, null));
  // Null and empty are different here, though two empty vectors are equal and so are two nulls.
  EXPECT_FALSE(IsEqual(null, &empty1));
  EXPECT_TRUE(IsEqual(null, null));
}

TEST(Extensions, FillingAndCopying) {
  std::vector<int> items;
  Add(items, 7, 3);
  Add(items, 9, 0);
  Add(items, 9, -2);
  EXPECT_EQ(items, (std::vector<int>{7, 7, 7}));

  std::array<int, 4> values{};
  Fill(std::span<int>(values), 4);
  EXPECT_EQ(values, (std::array<int, 4>{4, 4, 4, 4}));
  Clear(std::span<int>(values));
  EXPECT_EQ(values, (std::array<int, 4>{}));

  std::array<int, 3> target{0, 0, 0};
  std::array<int, 5> longer{1, 2, 3, 4, 5};
  // Copying stops at the shorter span: three of five values fit here, and the two-value copy below
  // leaves the last 3 in place.
  Copy(std::span<const int>(longer), std::span<int>(target));
  EXPECT_EQ(target, (std::array<int, 3>{1, 2, 3}));
  std::array<int, 2> shorter{8, 9};
  Copy(std::span<const int>(shorter), std::span<int>(target));
  EXPECT_EQ(target, (std::array<int, 3>{8, 9, 3}));
}

// The id of -1 marks a slot created by growth, and clears counts how often the helper cleared it.
struct Slot : IClearable {
  explicit Slot(int id = -1) : id(id) {}
  void Clear() override { ++clears; }
  int id;
  int clears = 0;
};

TEST(Extensions, FillWithClearableResizesFromTheEndAndClearsAll) {
  std::vector<Slot> slots;
  for (int i = 0; i < 5; ++i) slots.emplace_back(i);
  FillWithClearable(slots, 2);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].id, 0);
  EXPECT_EQ(slots[1].id, 1);
  EXPECT_EQ(slots[0].clears, 1);
  EXPECT_EQ(slots[1].clears, 1);

  FillWithClearable(slots, 4);
  ASSERT_EQ(slots.size(), 4u);
  // Kept slots are cleared on each call, so they reach 2, while the slots added by this call stand
  // at 1.
  EXPECT_EQ(slots[0].clears, 2);
  EXPECT_EQ(slots[3].id, -1);
  EXPECT_EQ(slots[3].clears, 1);

  FillWithClearable(slots, 0);
  EXPECT_TRUE(slots.empty());
}

TEST(Extensions, RemoveAllTakesFirstOccurrences) {
  std::vector<int> items{1, 2, 3, 2, 4};
  // The 2 takes out the one at index 1, 5 finds nothing and 4 takes out the last item: two
  // removals, with the second 2 left over.
  EXPECT_EQ(RemoveAll(items, std::vector<int>{2, 5, 4}), 2);
  EXPECT_EQ(items, (std::vector<int>{1, 3, 2}));
  // Two 2s are asked for but one remains, so the count is 1.
  EXPECT_EQ(RemoveAll(items, std::array<int, 2>{2, 2}), 1);
  EXPECT_EQ(items, (std::vector<int>{1, 3}));
}

TEST(Extensions, AddSortedKeepsTiesInOrderOfInsertion) {
  struct Task {
    int due;
    int id;
  };
  auto earlier = [](const Task& a, const Task& b) { return a.due < b.due; };
  std::list<Task> tasks;
  AddSorted(tasks, Task{5, 1}, earlier);
  AddSorted(tasks, Task{5, 2}, earlier);
  AddSorted(tasks, Task{3, 3}, earlier);
  auto fourth = AddSorted(tasks, Task{5, 4}, earlier);
  AddSorted(tasks, Task{9, 5}, earlier);
  // The iterator from the fourth insertion is still valid after the fifth, because inserting into
  // a list invalidates none.
  EXPECT_EQ(fourth->id, 4);
  std::vector<int> order;
  for (const Task& t : tasks) order.push_back(t.id);
  // Tasks 1, 2 and 4 share due 5 and keep their insertion order; 3 is due earlier and goes in
  // front, 5 is due later and goes last.
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4, 5}));

  std::list<int> numbers;
  for (int n : {4, 1, 3, 1}) AddSorted(numbers, n);
  EXPECT_EQ(numbers, (std::list<int>{1, 1, 3, 4}));
}

TEST(Extensions, RoundToIntHalvesToEven) {
  struct Case {
    float value;
    std::int32_t expected;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values out of range stop at
  // the int32 limits, and NaN gives 0. The minimum is written as a subtraction because 2147483648
  // doesn't fit in an int.
  const Case cases[] = {{2.5f, 2},   {3.5f, 4},   {-2.5f, -2}, {-3.5f, -4}, {2.6f, 3},
                        {-2.6f, -3}, {0.5f, 0},   {-0.5f, 0},  {1.49f, 1},  {0.0f, 0},
                        {1e10f, 2147483647},      {-1e10f, -2147483647 - 1},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace Common::Utils
