#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "app_base/ListExtention.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "app_base/RandomGenerator.h"

namespace Torvane::Core {
namespace {

TEST(RandomGenerator, SeedZeroReproducesTheSubtractiveGenerator) {
  RandomExtension r(0);
  EXPECT_EQ(r.NextRaw(), 1559595546);
  EXPECT_EQ(r.NextRaw(), 1755192844);
  EXPECT_EQ(r.NextRaw(), 1649316166);
}

TEST(RandomGenerator, SameSeedSameSequenceIncludingTheSmallestInteger) {
  for (std::int32_t seed : {0, 42, -42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    RandomExtension a(seed), b(seed);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(a.NextRaw(), b.NextRaw()) << seed;
  }
  // |-42| seeds like 42; the smallest integer seeds like the largest.
  RandomExtension neg(-42), pos(42), min(std::numeric_limits<std::int32_t>::min()), max(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(neg.NextRaw(), pos.NextRaw());
  EXPECT_EQ(min.NextRaw(), max.NextRaw());
}

TEST(RandomGenerator, DrawRulesAndBounds) {
  RandomExtension r(7);
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(r.GetRandomFromInterval(3, 3), 3);
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_FALSE(r.GotChance(0));
    EXPECT_TRUE(r.GotChance(100));
    EXPECT_EQ(r.GetRandom(0), 0);
    const int v = r.Range(-5, 5);
    EXPECT_GE(v, -5);
    EXPECT_LT(v, 5);
    const float f = r.GetRandomFromFloatInterval(0.0f, 1.0f);
    EXPECT_LT(f, 1.0f);
    EXPECT_NEAR(f * 100.0f, std::round(f * 100.0f), 1e-3);
  }
  EXPECT_THROW(r.Range(4, 3), std::out_of_range);
  EXPECT_THROW(r.GetRandom(-1), std::out_of_range);
  // Each draw takes exactly one raw value: Range(a, b) = a + sample * (b - a).
  RandomExtension x(11), y(11);
  const double sample = y.GetDoubleRandom();
  EXPECT_EQ(x.Range(10, 1000), 10 + static_cast<int>(sample * 990));
  EXPECT_EQ(r.GetRandomItem(std::vector<int>{}, -1), -1);
}

TEST(RandomGenerator, DrawsAtTheEndsOfTheIntegerRange) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  RandomExtension r(21), reference(21);
  std::set<std::int32_t> top;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t v = r.GetRandomFromInterval(kMax - 1, kMax);  // max + 1 does not fit 32 bits
    reference.NextRaw();
    EXPECT_TRUE(v == kMax - 1 || v == kMax) << v;
    top.insert(v);
  }
  EXPECT_EQ(top.size(), 2u);
  const double sample = reference.GetDoubleRandom();
  EXPECT_EQ(r.GetRandomFromInterval(kMin, kMax), static_cast<std::int64_t>(sample * 4294967296.0) + kMin);

  // Integer weights whose total passes the largest integer: both keys can come out.
  Common::DataKeepers::OrderedDictionary<std::string, std::int32_t> heavy;
  heavy.Add("A", kMax);
  heavy.Add("B", kMax);
  heavy.Add("C", 0);
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) picked.insert(r.SelectGroupUsingIntProbability(heavy));
  EXPECT_EQ(picked, (std::set<std::string>{"A", "B"}));
}

TEST(RandomGenerator, WeightedPicks) {
  RandomExtension r(3);
  std::vector<std::pair<std::string, float>> thresholds{{"c", 0.6f}, {"a", 0.1f}, {"b", 0.3f}};
  r.GetItemForProbability(thresholds);
  EXPECT_EQ(thresholds[0].first, "a");  // the caller's list is left sorted
  EXPECT_EQ(thresholds[2].first, "c");
  std::vector<std::pair<std::string, float>> empty;
  EXPECT_THROW(r.GetItemForProbability(empty), std::runtime_error);

  // Integer weights: all zero gives the first key; an empty table fails.
  Common::DataKeepers::OrderedDictionary<std::string, std::int32_t> zero;
  zero.Add("first", 0);
  zero.Add("second", 0);
  EXPECT_EQ(r.SelectGroupUsingIntProbability(zero), "first");
  zero.Clear();
  try {
    r.SelectGroupUsingIntProbability(zero);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "wrong probability");
  }

  Common::DataKeepers::OrderedDictionary<std::string, float> shares;
  shares.Add("x", 0.0f);
  shares.Add("y", 0.0f);
  try {
    r.SelectGroupUsingFloatProbability(shares);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Wrong items probabilities.");
  }
  shares["y"] = 2.0f;
  EXPECT_EQ(RandomGenerator::SelectGroupUsingProbability(shares), "y");
}

// Each key of an integer table comes out with its share of the total: one draw r of
// GetRandom(total), then the first key whose running sum is above r (a zero weight never wins).
TEST(RandomGenerator, IntegerWeightsGiveEachKeyItsShare) {
  struct Case {
    std::vector<std::pair<std::string, std::int32_t>> weights;
  };
  const std::vector<Case> cases = {
      {{{"A", 1}, {"B", 1}}},
      {{{"A", 0}, {"B", 1}}},
      {{{"A", 80}, {"B", 20}, {"C", 0}}},
      {{{"A", 30}, {"B", 50}, {"C", 20}}},
      {{{"A", 1}, {"B", 0}, {"C", 3}}},
  };
  constexpr int kDraws = 20000;
  for (const Case& c : cases) {
    Common::DataKeepers::OrderedDictionary<std::string, std::int32_t> table;
    std::int32_t total = 0;
    for (const auto& [key, weight] : c.weights) {
      table.Add(key, weight);
      total += weight;
    }
    RandomExtension r(41);
    RandomExtension twin(41);
    std::map<std::string, int> counts;
    for (int i = 0; i < kDraws; ++i) {
      const std::string key = r.SelectGroupUsingIntProbability(table);
      ++counts[key];
      // The same answer from the draw itself.
      const std::int32_t draw = twin.GetRandom(total);
      std::int32_t sum = 0;
      std::string expected;
      for (const auto& [k, weight] : c.weights) {
        sum += weight;
        if (sum > draw) {
          expected = k;
          break;
        }
      }
      ASSERT_EQ(key, expected) << "draw " << draw;
    }
    for (const auto& [key, weight] : c.weights) {
      const double share = static_cast<double>(counts[key]) / kDraws;
      EXPECT_NEAR(share, static_cast<double>(weight) / total, 0.015) << key << " of " << c.weights.size();
      if (weight == 0) {
        EXPECT_EQ(counts[key], 0) << key;
      }
    }
  }
}

TEST(RandomGenerator, SharedSourceFromTwoThreadsLosesAndRepeatsNoDraw) {
  RandomGenerator::Reinit(1234);
  constexpr int kPerThread = 20000;
  std::vector<std::int32_t> a, b;
  std::thread other([&] {
    for (int i = 0; i < kPerThread; ++i) b.push_back(RandomGenerator::GetRandom(std::numeric_limits<std::int32_t>::max()));
  });
  for (int i = 0; i < kPerThread; ++i) a.push_back(RandomGenerator::GetRandom(std::numeric_limits<std::int32_t>::max()));
  other.join();
  // Together the two threads consumed exactly the first 2N values of the seeded stream.
  RandomExtension reference(1234);
  std::multiset<std::int32_t> expected, drawn(a.begin(), a.end());
  drawn.insert(b.begin(), b.end());
  for (int i = 0; i < 2 * kPerThread; ++i) expected.insert(reference.GetRandom(std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(drawn, expected);
  // One thread alone replays the seeded stream in order.
  RandomGenerator::Reinit(99);
  RandomExtension alone(99);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(RandomGenerator::GetRandom(1000), alone.GetRandom(1000));
}

TEST(RandomGenerator, MatchScopeRoutesDrawsToTheMatchStreamOfThisThreadOnly) {
  RandomGenerator::Reinit(7);
  RandomExtension shared(7);
  RandomExtension match(42), inner(43);
  RandomExtension matchRef(42), innerRef(43);
  std::vector<std::int32_t> otherThread;
  {
    MatchRandom::Scope scope(match);
    EXPECT_EQ(MatchRandom::Current(), &match);
    EXPECT_EQ(RandomGenerator::GetRandom(1000), matchRef.GetRandom(1000));
    {
      MatchRandom::Scope nested(inner);
      EXPECT_EQ(RandomGenerator::Range(0, 1000), innerRef.Range(0, 1000));
    }
    // The nested scope ended: back to the outer match's stream.
    EXPECT_EQ(RandomGenerator::GetRandomFromInterval(0, 1000), matchRef.GetRandomFromInterval(0, 1000));
    // Another thread has no scope open and draws from the shared stream.
    std::thread other([&] { otherThread.push_back(RandomGenerator::GetRandom(1000)); });
    other.join();
    EXPECT_EQ(RandomGenerator::GetRandomItem(std::vector<int>{1, 2, 3, 4}, 0), matchRef.GetRandomItem(std::vector<int>{1, 2, 3, 4}, 0));
  }
  EXPECT_EQ(MatchRandom::Current(), nullptr);
  // The shared stream saw only the other thread's draw, then this thread's draw after the scope.
  EXPECT_EQ(otherThread.front(), shared.GetRandom(1000));
  EXPECT_EQ(RandomGenerator::GetRandom(1000), shared.GetRandom(1000));
}

TEST(RandomGenerator, MatchScopeMakesIdsReplayFromTheSeedWithoutShiftingDraws) {
  const auto run = [](std::int32_t seed, bool makeIds) {
    RandomExtension stream(seed);
    MatchRandom::Scope scope(stream);
    std::vector<Common::Guid> ids;
    for (int i = 0; i < 3; ++i) {
      if (makeIds) ids.push_back(Common::Guid::NewGuid());
      ids.push_back(Common::Guid(std::array<std::uint8_t, 16>{static_cast<std::uint8_t>(RandomGenerator::GetRandom(256))}));
    }
    return ids;
  };
  const auto first = run(5, true);
  EXPECT_EQ(first, run(5, true));
  EXPECT_NE(first, run(6, true));
  // Making ids leaves the rule draws where they were.
  const auto drawsOnly = run(5, false);
  for (std::size_t i = 0; i < drawsOnly.size(); ++i) EXPECT_EQ(drawsOnly[i], first[2 * i + 1]);
  // Ids are version-4 shaped, and outside every scope they come from the process-wide source.
  EXPECT_EQ(first[0].ToString()[14], '4');
  EXPECT_NE(Common::Guid::NewGuid(), first[0]);
}

// Skipping n ids leaves a source where making n ids does: the match stream jumps ahead, a source
// without a jump of its own steps through its draws, and the rule draws stay where they were.
TEST(RandomGenerator, SkippingIdsLeavesTheSourceWhereMakingThemDoes) {
  struct Stepping final : Common::Guid::IdSource {
    std::uint64_t state = 11;
    std::uint64_t Next64() noexcept override { return state = state * 6364136223846793005ull + 1442695040888963407ull; }
  };
  for (const std::uint64_t count : {0ull, 1ull, 7ull, 1000ull}) {
    SCOPED_TRACE(count);
    const auto nextIdAfter = [count](Common::Guid::IdSource& source, bool skip) {
      Common::Guid::DrawScope scope(source);
      if (skip) {
        Common::Guid::SkipNewGuids(count);
      } else {
        for (std::uint64_t i = 0; i < count; ++i) Common::Guid::NewGuid();
      }
      return Common::Guid::NewGuid();
    };
    RandomExtension skipped(42), made(42);
    EXPECT_EQ(nextIdAfter(skipped.Ids(), true), nextIdAfter(made.Ids(), false));
    EXPECT_EQ(skipped.NextRaw(), made.NextRaw());
    Stepping plainSkipped, plainMade;
    EXPECT_EQ(nextIdAfter(plainSkipped, true), nextIdAfter(plainMade, false));
  }
}

TEST(RandomGenerator, ShuffleIsReproducibleAndUsesOneDrawPerStep) {
  RandomGenerator::Reinit(5);
  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
  ListExtention::Shuffle(list);
  RandomExtension reference(5);
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
  for (int n = 8; n > 1; --n) std::swap(expected[static_cast<std::size_t>(reference.GetRandom(n))], expected[static_cast<std::size_t>(n - 1)]);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(RandomGenerator::GetRandom(1 << 30), reference.GetRandom(1 << 30));  // exactly n - 1 draws taken
}

TEST(ListExtention, UpDownAndPicks) {
  std::vector<int> list{1, 2, 3};
  ListExtention::Up(list, 1);
  ListExtention::Down(list, 3);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  ListExtention::Up(list, 3);
  EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
  ListExtention::Down(list, 1);
  EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
  ListExtention::Up(list, 9);
  EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(ListExtention::GetRandomStruct(std::vector<int>{}), 0);
  EXPECT_EQ(ListExtention::GetRandom<std::shared_ptr<int>>(nullptr), nullptr);
  auto one = std::make_shared<int>(1);
  EXPECT_EQ(ListExtention::RemoveNull(std::vector<std::shared_ptr<int>>{nullptr, one, nullptr}),
            (std::vector<std::shared_ptr<int>>{one}));
}

// A stream restored from a saved position goes on with the draws and ids of the original, past
// the table's wrap; positions no stream reaches are refused and leave the stream as it was.
TEST(RandomGenerator, ARestoredPositionGoesOnWithTheSameDrawsAndIds) {
  RandomExtension original(31);
  for (int i = 0; i < 1000; ++i) original.NextRaw();
  {
    MatchRandom::Scope scope(original);
    Common::Guid::NewGuid();
  }
  const auto saved = original.Save();
  RandomExtension resumed(8);
  resumed.Restore(saved);
  EXPECT_EQ(resumed.Save(), saved);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(resumed.NextRaw(), original.NextRaw()) << i;
  const auto idOf = [](RandomExtension& stream) {
    MatchRandom::Scope scope(stream);
    return Common::Guid::NewGuid();
  };
  EXPECT_EQ(idOf(resumed), idOf(original));

  RandomExtension untouched(9);
  const auto before = untouched.Save();
  auto bad = saved;
  for (const auto& [inext, inextp] : {std::pair{-1, 20}, std::pair{56, 21}, std::pair{3, 3}, std::pair{0, 22}}) {
    bad.Inext = inext;
    bad.Inextp = inextp;
    EXPECT_THROW(untouched.Restore(bad), std::invalid_argument) << inext << " " << inextp;
    EXPECT_EQ(untouched.Save(), before);
  }
}

}  // namespace
}  // namespace Torvane::Core
