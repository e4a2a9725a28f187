/*
 * Pins down the exact results of the random, text, list, identifier, pool and server-address
 * helpers. The random tests often run two sources of the same seed side by side: one goes through
 * the helper, the other replays the raw draws, so an extra or missing draw shows up as a mismatch.
 * RandomGenerator and TorvaneConfig hold process-wide state, so a test that depends on that state
 * reseeds or resets it first. Where the message of a failure matters, the call sits in a try block
 * with FAIL() after it, which is reached when nothing was thrown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "app/LangIds.h"
#include "app/ListExtention.h"
#include "app/MatchRandom.h"
#include "app/Pool.h"
#include "app/PoolsApi.h"
#include "app/RandomExtension.h"
#include "app/RandomGenerator.h"
#include "app/StringHelper.h"
#include "app/StringUtils.h"
#include "app/TorvaneConfig.h"
#include "data_keepers/OrderedDictionary.h"

namespace Torvane::Core {
namespace {

// ---- random source ----

TEST(RandomGenerator, SeedZeroReproducesTheSubtractiveGenerator) {
  RandomExtension r(0);
  // Later tests compare two instances of the same seed, which would still agree if the algorithm
  // changed for both. These fixed numbers would not.
  EXPECT_EQ(r.NextRaw(), 1559595546);
  EXPECT_EQ(r.NextRaw(), 1755192844);
  EXPECT_EQ(r.NextRaw(), 1649316166);
}

TEST(RandomGenerator, SameSeedSameSequenceIncludingTheSmallestInteger) {
  // The smallest integer is in the list because its absolute value does not fit 32 bits, so the
  // seeding has to treat it apart.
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
    // Equal ends are valid for both calls, although GetRandomFromInterval can return its upper end
    // and Range otherwise stays below it.
    EXPECT_EQ(r.GetRandomFromInterval(3, 3), 3);
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_FALSE(r.GotChance(0));
    EXPECT_TRUE(r.GotChance(100));
    // A bound of zero is accepted and gives 0, while a negative bound throws, as checked below.
    EXPECT_EQ(r.GetRandom(0), 0);
    const int v = r.Range(-5, 5);
    EXPECT_GE(v, -5);
    EXPECT_LT(v, 5);
    const float f = r.GetRandomFromFloatInterval(0.0f, 1.0f);
    EXPECT_LT(f, 1.0f);
    // The float draw comes in steps of 0.01: times 100 it must be a whole number, within float
    // error. With the upper end left out, the largest result is 0.99.
    EXPECT_NEAR(f * 100.0f, std::round(f * 100.0f), 1e-3);
  }
  EXPECT_THROW(r.Range(4, 3), std::out_of_range);
  EXPECT_THROW(r.GetRandom(-1), std::out_of_range);
  // Each draw takes exactly one raw value: Range(a, b) = a + sample * (b - a).
  RandomExtension x(11), y(11);
  const double sample = y.GetDoubleRandom();
  // The width is 1000 - 10 = 990, so a sample of 0.5 would give 10 + 495 = 505. The cast drops the
  // fraction, which keeps 1000 out of reach.
  EXPECT_EQ(x.Range(10, 1000), 10 + static_cast<int>(sample * 990));
  // With nothing to pick from, the caller's fallback comes back instead of an exception.
  EXPECT_EQ(r.GetRandomItem(std::vector<int>{}, -1), -1);
}

TEST(RandomGenerator, DrawsAtTheEndsOfTheIntegerRange) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  RandomExtension r(21), reference(21);
  std::set<std::int32_t> top;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t v = r.GetRandomFromInterval(kMax - 1, kMax);  // max + 1 does not fit 32 bits
    // One raw value is thrown away for each interval draw, so the reference stands at the same
    // place as r when the loop ends and its next sample can predict r's next result.
    reference.NextRaw();
    EXPECT_TRUE(v == kMax - 1 || v == kMax) << v;
    top.insert(v);
  }
  EXPECT_EQ(top.size(), 2u);
  const double sample = reference.GetDoubleRandom();
  // Both ends count, so the width is 2^32 = 4294967296, one more than 32 bits can hold. The sum is
  // therefore made in 64 bits: a sample of 0.5 gives 2147483648 - 2147483648 = 0.
  EXPECT_EQ(r.GetRandomFromInterval(kMin, kMax), static_cast<std::int64_t>(sample * 4294967296.0) + kMin);

  // Integer weights whose total passes the largest integer: both keys can come out.
  Common::DataKeepers::OrderedDictionary<std::string, std::int32_t> heavy;
  heavy.Add("A", kMax);
  heavy.Add("B", kMax);
  heavy.Add("C", 0);
  std::set<std::string> picked;
  // The total is 2 * 2147483647 = 4294967294. A running sum kept in 32 bits would overflow at B,
  // so seeing both A and B shows that the sum is wider. C has no weight and must stay out.
  for (int i = 0; i < 200; ++i) picked.insert(r.SelectGroupUsingIntProbability(heavy));
  EXPECT_EQ(picked, (std::set<std::string>{"A", "B"}));
}

TEST(RandomGenerator, WeightedPicks) {
  RandomExtension r(3);
  std::vector<std::pair<std::string, float>> thresholds{{"c", 0.6f}, {"a", 0.1f}, {"b", 0.3f}};
  // The call takes the list by reference and sorts it by rising threshold (0.1, 0.3, 0.6), so
  // callers must not count on their own order afterwards.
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
  // The same table is emptied and used again: having no keys is an error, unlike having keys that
  // all weigh zero.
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
    // Float weights differ from integer ones here: an all-zero table throws instead of giving its
    // first key.
    r.SelectGroupUsingFloatProbability(shares);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Wrong items probabilities.");
  }
  shares["y"] = 2.0f;
  // This draw comes from the shared source, which is not reseeded here. The result is still
  // certain because y holds the whole total, and the weights need not add up to 1.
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
    // The twin has the same seed and makes the plain GetRandom(total) draw, so the expected key
    // can be worked out without the code under test.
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
        // The comparison is strict. With weights 30, 50 and 20, a draw of 29 gives A, but at 30
        // the first sum of 30 is not above it and the next sum of 80 gives B. Draws from 80 to 99
        // give C.
        if (sum > draw) {
          expected = k;
          break;
        }
      }
      ASSERT_EQ(key, expected) << "draw " << draw;
    }
    for (const auto& [key, weight] : c.weights) {
      const double share = static_cast<double>(counts[key]) / kDraws;
      // For a share of one half, 20000 draws have a standard error of about 0.0035, so 0.015
      // leaves room for more than four of them. The seed is fixed, so the outcome does not vary
      // between runs.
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
  // Each thread writes to its own vector, so the random source is the one thing the two threads
  // share while drawing.
  std::thread other([&] {
    for (int i = 0; i < kPerThread; ++i) b.push_back(RandomGenerator::GetRandom(std::numeric_limits<std::int32_t>::max()));
  });
  for (int i = 0; i < kPerThread; ++i) a.push_back(RandomGenerator::GetRandom(std::numeric_limits<std::int32_t>::max()));
  // The join must come before b is read, since it is what makes the other thread's writes visible
  // here.
  other.join();
  // Together the two threads consumed exactly the first 2N values of the seeded stream.
  RandomExtension reference(1234);
  // How the threads interleave is unknown, so order cannot be compared. A multiset also keeps
  // repeats, so a value handed out twice would show.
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
  // These are untouched copies of the two match streams. They advance by hand, one call for each
  // draw expected from the matching scope.
  RandomExtension matchRef(42), innerRef(43);
  std::vector<std::int32_t> otherThread;
  {
    // The scope ends with this block, which is why the checks on the shared stream stand after the
    // closing brace.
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
    // Picking a list item goes through the scope too, so helpers built on the draws replay with
    // the match.
    EXPECT_EQ(RandomGenerator::GetRandomItem(std::vector<int>{1, 2, 3, 4}, 0), matchRef.GetRandomItem(std::vector<int>{1, 2, 3, 4}, 0));
  }
  EXPECT_EQ(MatchRandom::Current(), nullptr);
  // The shared stream saw only the other thread's draw, then this thread's draw after the scope.
  EXPECT_EQ(otherThread.front(), shared.GetRandom(1000));
  EXPECT_EQ(RandomGenerator::GetRandom(1000), shared.GetRandom(1000));
}

TEST(RandomGenerator, MatchScopeMakesIdsReplayFromTheSeedWithoutShiftingDraws) {
  // With ids on, the result alternates id, draw, id, draw, giving six entries; without them it
  // holds the three draws. A draw of 0 to 255 is stored as the first byte of a Guid so that both
  // kinds fit one list.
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
  // Draw i stands after i + 1 ids and i earlier draws, so draws 0, 1 and 2 are found at places 1,
  // 3 and 5.
  for (std::size_t i = 0; i < drawsOnly.size(); ++i) EXPECT_EQ(drawsOnly[i], first[2 * i + 1]);
  // Ids are version-4 shaped, and outside every scope they come from the process-wide source.
  EXPECT_EQ(first[0].ToString()[14], '4');
  EXPECT_NE(Common::Guid::NewGuid(), first[0]);
}

// Skipping n ids leaves a source where making n ids does: the match stream jumps ahead, a source
// without a jump of its own steps through its draws, and the rule draws stay where they were.
TEST(RandomGenerator, SkippingIdsLeavesTheSourceWhereMakingThemDoes) {
  // This source overrides Next64 alone, so skipping has to fall back on stepping through the draws
  // one by one.
  struct Stepping final : Common::Guid::IdSource {
    std::uint64_t state = 11;
    // The unsigned arithmetic wraps at 2^64 by definition, and each result is also the next state,
    // so one lost step changes all later ids.
    std::uint64_t Next64() noexcept override { return state = state * 6364136223846793005ull + 1442695040888963407ull; }
  };
  for (const std::uint64_t count : {0ull, 1ull, 7ull, 1000ull}) {
    SCOPED_TRACE(count);
    // Both paths end by making one more id, whose value reveals where the source stands. The count
    // of 0 checks that skipping nothing moves nothing.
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
    // The raw draws are compared after the ids, to show that neither way of advancing the ids
    // touched them.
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
  // This replays the shuffle from the back: each step swaps the last open place n - 1 with a drawn
  // place from 0 to n - 1. Eight items take seven draws, for n = 8 down to 2, so changing the
  // direction or the bound changes every seeded shuffle.
  for (int n = 8; n > 1; --n) std::swap(expected[static_cast<std::size_t>(reference.GetRandom(n))], expected[static_cast<std::size_t>(n - 1)]);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(RandomGenerator::GetRandom(1 << 30), reference.GetRandom(1 << 30));  // exactly n - 1 draws taken
}

// ---- string, key-hash and list helpers ----

TEST(StringHelper, KeyHash) {
  // The hash starts at 0 and takes h * 31 + unit for each unit: T is 84, then 84 * 31 + 89 = 2693,
  // then 83563, then 2590522.
  EXPECT_EQ(StringHelper::Hash("TYPE"), 2590522);
  // Longer keys pass 32 bits; the hash wraps and is read as signed, so negative values are normal.
  EXPECT_EQ(StringHelper::Hash("TXT_OFF"), -159252768);
  EXPECT_EQ(StringHelper::Hash(""), 0);
  EXPECT_EQ(StringHelper::Hash(std::string_view{}, u'.', 77), 77);  // absent key: h unchanged
  EXPECT_EQ(StringHelper::Hash(u'.', "A", "B"), StringHelper::Hash("A.B"));
  // The 9 is a marker that no call should leave behind, so the checks below prove that the
  // argument is written.
  int nullIndex = 9;
  EXPECT_EQ(StringHelper::Hash(nullIndex, u'.', "X", "Y", "Z"), StringHelper::Hash("X.Y.Z"));
  // The out value is the place of the first absent part: 3 after three parts, 0 when the first is
  // already absent, and -1 when all five are given.
  EXPECT_EQ(nullIndex, 3);
  EXPECT_EQ(StringHelper::Hash(nullIndex, u'.', std::string_view{}), 0);
  EXPECT_EQ(nullIndex, 0);
  EXPECT_EQ(StringHelper::Hash(nullIndex, u'.', "a", "b", "c", "d", "e"), StringHelper::Hash("a.b.c.d.e"));
  EXPECT_EQ(nullIndex, -1);
  // UTF-16 code units: "é" is one unit (233), "😀" two (a surrogate pair).
  EXPECT_EQ(StringHelper::Hash("\xC3\xA9"), 233);
  // The two units are hashed in turn: 31 * 55357 + 56832 = 1772899.
  EXPECT_EQ(StringHelper::Hash("\xF0\x9F\x98\x80"), static_cast<std::int32_t>(31u * 0xD83Du + 0xDE00u));
}

TEST(StringHelper, TextHelpersTable) {
  // A count of 1 shows the given sign instead of a number, and anything above 9 is cut to "9+".
  EXPECT_EQ(StringHelper::NotificationString(1, "!"), "!");
  EXPECT_EQ(StringHelper::NotificationString(5, "!"), "5");
  EXPECT_EQ(StringHelper::NotificationString(10, "!"), "9+");
  EXPECT_EQ(StringHelper::StringWithPrefix("7", '0', 3), "007");
  EXPECT_EQ(StringHelper::StringWithPrefix("1234", '0', 3), "1234");
  EXPECT_EQ(StringHelper::IntToStringWithSeparator(1234567, 3, ','), "1,234,567");
  // Six digits divide evenly into groups of three, the case where a stray separator could appear
  // in front.
  EXPECT_EQ(StringHelper::IntToStringWithSeparator(123456, 3, ','), "123,456");
  EXPECT_EQ(StringHelper::IntToStringWithSeparator(123456, 0, ','), "123456");
  EXPECT_EQ(StringHelper::IntToString(255), "255");
  EXPECT_EQ(StringHelper::IntToString(-3), "-3");
  EXPECT_EQ(StringHelper::ToString(0.1), "0.1");
  EXPECT_EQ(StringHelper::ToString(1e20), "1E+20");
  EXPECT_EQ(StringHelper::ToString(0.00001), "1E-05");
  // A positive width pads on the left and a negative one on the right; text longer than its width
  // would stay whole.
  EXPECT_EQ(StringHelper::Format("{0}-{1,3}-{2,-3}|", "a", 7, true), "a-  7-True|");
  EXPECT_THROW(StringHelper::Format("{1}", "only one"), std::invalid_argument);
  EXPECT_TRUE(StringHelper::IsDigitsOnly(""));
  EXPECT_FALSE(StringHelper::IsDigitsOnly("12a"));
  EXPECT_EQ(StringHelper::HexToInt('f'), 15);
  EXPECT_FALSE(StringHelper::HexToInt('g').has_value());
  const std::string hello = "Hello", shout = "hELLO";
  // Texts are passed by pointer so that null can mean absent: two absent texts are equal, and an
  // absent one differs from any present one.
  EXPECT_TRUE(StringHelper::EqualsIgnoreCase(nullptr, nullptr));
  EXPECT_TRUE(StringHelper::EqualsIgnoreCase(&hello, &shout));
  EXPECT_FALSE(StringHelper::EqualsIgnoreCase(&hello, nullptr));
  EXPECT_EQ(StringHelper::IndexOf(nullptr, "x"), -1);
  // An absent text has no prefix at all, not even the empty one.
  EXPECT_FALSE(StringHelper::StartsWith(nullptr, ""));
  std::string found;
  const std::vector<std::string> texts{"", "abc", "xbc"};
  EXPECT_TRUE(StringHelper::EndsWith(&texts, "bc", found));
  // The first match in list order is reported, although "xbc" ends the same way.
  EXPECT_EQ(found, "abc");
  EXPECT_TRUE(StringHelper::ContainsPart(&texts, "xb"));
  EXPECT_FALSE(StringHelper::ContainsPart(nullptr, "x"));
  std::string b;
  StringHelper::AppendProperties(b, {"a", "1", "b", "2"});
  EXPECT_EQ(b, "[a=1, b=2]");
  auto stream = StringHelper::GetStream("tä");
  EXPECT_EQ(StringHelper::GetString(stream.get()), "tä");
  // Empty text gives no stream, so callers must check for null before reading.
  EXPECT_EQ(StringHelper::GetStream(""), nullptr);
}

TEST(StringHelper, FloatTextsRoundHalfAwayFromZero) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  // The value is first taken to seven significant digits and then rounded. The float nearest to
  // 1.005 lies slightly below it, yet gives "1.01", and the largest float prints as 3402823
  // followed by zeros. A result that rounds to zero loses its minus sign.
  for (const Case& c : {Case{2.5f, 0, "3"}, Case{-2.5f, 0, "-3"}, Case{0.5f, 0, "1"}, Case{1.25f, 1, "1.3"},
                        Case{0.125f, 2, "0.13"}, Case{1.005f, 2, "1.01"}, Case{3.14159f, 3, "3.142"},
                        Case{0.0005f, 3, "0.001"}, Case{9.9996f, 3, "10.000"}, Case{99.5f, 0, "100"},
                        Case{0.04f, 0, "0"}, Case{-0.001f, 2, "0.00"}, Case{-0.0f, 0, "0"}, Case{7.0f, 2, "7.00"},
                        Case{123456.7f, 0, "123457"}, Case{3.4028235e38f, 0, "340282300000000000000000000000000000000"},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1, "NaN"},
                        Case{-std::numeric_limits<float>::infinity(), 1, "-Infinity"}}) {
    EXPECT_EQ(StringHelper::FloatToString(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
  EXPECT_THROW(StringHelper::FloatToString(1.0f, 4), std::out_of_range);
  std::string b;
  StringHelper::AppendFloat(b, 0.125f, 2);
  EXPECT_EQ(b, "0.13");
}

TEST(StringHelper, CaseAndLengthsCountCharacters) {
  // Some literals below are split, as in "\xD0\xB4" "a", because a hex escape takes in all
  // following hex digits and would swallow the letter a.
  struct Same {
    const char* a;
    const char* b;
    bool equal;
  };
  // é/É, ß has no one-letter upper case, ı (dotless) upper-cases to I, Cyrillic д/Д.
  for (const Same& c : {Same{"caf\xC3\xA9", "CAF\xC3\x89", true}, Same{"\xC3\x9F", "SS", false},
                        Same{"\xC4\xB1", "I", true}, Same{"\xD0\xB4" "a", "\xD0\x94" "A", true}, Same{"ab", "abc", false},
                        Same{"\xC3\xA9", "e", false}}) {
    const std::string a = c.a, b = c.b;
    EXPECT_EQ(StringHelper::EqualsIgnoreCase(&a, &b), c.equal) << c.a << " " << c.b;
  }
  EXPECT_EQ(StringHelper::StringWithPrefix("\xC3\xA9", '-', 3), "--\xC3\xA9");             // é is one character
  EXPECT_EQ(StringHelper::StringWithPrefix("\xF0\x9F\x98\x80", '-', 3), "-\xF0\x9F\x98\x80");  // two UTF-16 units
  EXPECT_EQ(StringHelper::Format("[{0,3}][{0,-3}]", "\xC3\xA9"), "[  \xC3\xA9][\xC3\xA9  ]");  // widths too
  const std::string source = "\xC3\xA9t\xC3\xA9";
  // The position counts characters: é fills two bytes, yet t is at 1 and not at 2.
  EXPECT_EQ(StringHelper::IndexOf(&source, "t"), 1);
  EXPECT_EQ(StringHelper::IndexOf(&source, "x"), -1);
}

TEST(StringUtils, LinesAndJoins) {
  using V = std::vector<std::string_view>;
  // A carriage return with a line feed counts as one break, and a break at the very end adds no
  // empty last line.
  EXPECT_EQ(StringUtils::SplitToLines("a\r\nb\n"), (V{"a", "b"}));
  EXPECT_EQ(StringUtils::SplitToLines("a\n\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(StringUtils::SplitToLines("a\rb"), (V{"a", "b"}));
  EXPECT_TRUE(StringUtils::SplitToLines("").empty());
  EXPECT_EQ(StringUtils::Join(std::vector<std::string>{"x", "", "y"}, ','), "x,,y");
  // The separator is added once there is some output, so an empty first item vanishes while one in
  // the middle keeps its place.
  EXPECT_EQ(StringUtils::Join(std::vector<std::string>{"", "y"}, ','), "y");
  EXPECT_EQ(StringUtils::Join<int>(nullptr, ','), "");
  EXPECT_EQ(StringUtils::ArrayToString(std::vector<int>{1, 2}), "[1, 2]");
}

TEST(ListExtention, UpDownAndPicks) {
  std::vector<int> list{1, 2, 3};
  // The second argument is the value to move, not its index. Moving the first item up or the last
  // one down changes nothing, and neither does a value that is not in the list.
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

TEST(LangIds, EveryIdentifierIsTheKeyHashOfItsNameAndAllAreDistinct) {
  EXPECT_EQ(LangIds::TYPE, 2590522);
  EXPECT_EQ(LangIds::TXT_OFF, -159252768);
  EXPECT_EQ(LangIds::NO_NETWORK_CONNECTION, 1567711469);
  // Adding or removing an identifier means changing this count here and below.
  ASSERT_EQ(LangIds::Names.size(), 1273u);
  std::map<std::int32_t, std::string_view> table;
  for (std::size_t i = 0; i < LangIds::Names.size(); ++i) {
    EXPECT_EQ(LangIds::Values[i], StringHelper::Hash(LangIds::Names[i])) << LangIds::Names[i];
    // emplace ignores a value already present, so two names with the same hash would leave the
    // table smaller than the list of names.
    table.emplace(LangIds::Values[i], LangIds::Names[i]);
  }
  EXPECT_EQ(table.size(), 1273u);
  EXPECT_EQ(table.at(LangIds::TXT_DELETE_ACC), "TXT_DELETE_ACC");
}

// ---- pools ----

struct Clearable : Common::IClearable {
  int value = 0;
  void Clear() override { value = 0; }
};

TEST(Pool, ReuseClearingAndDoubleRelease) {
  int made = 0;
  Pool<Clearable> pool([&] {
    // The counter shows when the pool has to build an object instead of handing out a kept one.
    ++made;
    return std::make_shared<Clearable>();
  });
  auto a = pool.Get();
  auto b = pool.Get();
  EXPECT_EQ(made, 2);
  // A value other than the default is needed here, or the later check for 0 would pass without any
  // clearing.
  a->value = 5;
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(pool.Get(), b);  // last released first
  auto again = pool.Get();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->value, 0);
  pool.Release(a);
  try {
    pool.Release(a);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Internal error. Trying to destroy object that is already released to pool.");
  }
  // The refused release added nothing: a is kept once, and b is still in use.
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_THROW(pool.Release(nullptr), std::runtime_error);  // nothing to clear; no null kept for Get
  EXPECT_EQ(pool.Count(), 1);
  Pool<int> plain;  // neither clearable nor a list: a null would be kept without the check
  EXPECT_THROW(plain.Release(nullptr), std::runtime_error);
  EXPECT_EQ(plain.Count(), 0);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);

  Pool<std::vector<int>> lists;  // no factory: default objects; lists come back empty
  auto list = lists.Get();
  list->push_back(1);
  lists.Release(list);
  EXPECT_TRUE(lists.Get()->empty());

  Pool<Clearable> many;
  std::vector<std::shared_ptr<Clearable>> batch{std::make_shared<Clearable>(), std::make_shared<Clearable>()};
  many.ReleaseAll(batch, false);
  // With false the caller's list keeps its items, although the pool now holds them too.
  EXPECT_EQ(batch.size(), 2u);
  EXPECT_EQ(many.Count(), 2);
  // The text comes from the compiler's own type name with dots for the scope marks. Inside
  // template arguments the marks stay, as the vector pool in the next test shows.
  EXPECT_EQ(many.ToString(), "Type: Torvane.Core.(anonymous namespace).Clearable");
}

TEST(Pool, PoolsApiKeepsOnePoolPerClass) {
  PoolsApi pools;
  auto obj = pools.Get<Clearable>();
  pools.Release(obj);
  EXPECT_EQ(&pools.GetPool<Clearable>(), &pools.GetPool<Clearable>());
  EXPECT_EQ(pools.GetPool<Clearable>().Count(), 1);
  try {
    // The empty pointer has to be typed, since Release picks the pool from the pointer's class.
    pools.Release(std::shared_ptr<Clearable>());
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Something went wrong");
  }
  // Asking for a pool creates it, so it is listed although nothing was ever taken from it.
  pools.GetPool<std::vector<int>>();
  EXPECT_EQ(pools.ToString(), "Type: Torvane.Core.(anonymous namespace).Clearable\nType: std.vector<int, std::allocator<int> >\n");
}

// ---- server environments ----

TEST(TorvaneConfig, QaAddressesAndHttpsByDefault) {
  TorvaneConfig::ResetToDefaults();
  EXPECT_EQ(TorvaneConfig::GetActualServer(), TypeServerEnum::QA);
  EXPECT_EQ(TorvaneConfig::GetTorvaneServerUrl(), TorvaneConfig::QAUrl() + ":4530");
  EXPECT_EQ(TorvaneConfig::GetTorvaneWebServerUrl(), TorvaneConfig::QAUrl() + ":80");
  EXPECT_EQ(TorvaneConfig::GetTorvaneMetaUrl(), TorvaneConfig::QaMetaUrl());
  EXPECT_EQ(TorvaneConfig::OstrelAppName, "OstrelServer");
  EXPECT_EQ(TorvaneConfig::LocalMetaUrl(), "https://127.0.0.1:5001/");
  for (const auto& [name, value] : TorvaneConfig::Settings()) {
    if (name.ends_with("MetaUrl")) {
      // The scheme and the closing slash are checked by name ending, so a new setting called
      // ...MetaUrl falls under the rule without a change here.
      EXPECT_TRUE(value.starts_with("https://")) << name;
      EXPECT_TRUE(value.ends_with("/")) << name;
    }
  }
}

TEST(TorvaneConfig, AddressSettingsAreValidated) {
  TorvaneConfig::ResetToDefaults();
  TorvaneConfig::Set("QAUrl", "qa.example.org");
  TorvaneConfig::Set("QaMetaUrl", "https://meta.example.org:8443/api/");
  // Plain http is accepted for the local address, while the table below shows it refused for
  // QaMetaUrl.
  TorvaneConfig::Set("LocalMetaUrl", "http://localhost:5000/");
  EXPECT_EQ(TorvaneConfig::GetTorvaneServerUrl(), "qa.example.org:4530");
  EXPECT_EQ(TorvaneConfig::GetTorvaneMetaUrl(), "https://meta.example.org:8443/api/");
  struct Bad {
    const char* name;
    const char* value;
  };
  // Each row breaks one rule: http for a remote address, no closing slash, a user name in the
  // address, a scheme or a path where a bare host is wanted, and an unknown name.
  for (const Bad& bad : {Bad{"QaMetaUrl", "http://meta.example.org/"}, Bad{"QaMetaUrl", "https://meta.example.org"},
                         Bad{"QaMetaUrl", "https://user@meta.example.org/"}, Bad{"QAUrl", "http://qa.example.org"},
                         Bad{"QAUrl", "qa/x"}, Bad{"NoSuchUrl", "x"}}) {
    EXPECT_THROW(TorvaneConfig::Set(bad.name, bad.value), std::invalid_argument) << bad.name << " " << bad.value;
  }
  // The good entry comes first on purpose: applying settings one by one would already have stored
  // it when the second one fails.
  EXPECT_THROW(TorvaneConfig::ApplySettings({{"DevUrl", "ok.example"}, {"LiveMetaUrl", "http://x.example/"}}),
               std::invalid_argument);
  EXPECT_NE(TorvaneConfig::DevUrl(), "ok.example");  // nothing applied when one is bad
  // The settings outlive this test, so the example addresses must not be left for whatever runs
  // next.
  TorvaneConfig::ResetToDefaults();
}

}  // namespace
}  // namespace Torvane::Core
