// The raid's sacks on their icons: whole, partly filled and empty ones, an exactly full panel
// and an overflow, and the result screen's received and missing sacks.
#include <gtest/gtest.h>

#include "match_hud/results/RaidLoot.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::Ui::RaidSacks;

TEST(RaidLoot, SacksFillTheIconsInOrderAndOnlyMoreThanTheyHoldOverflows) {
  struct Case {
    float value;
    std::vector<float> shown;
    bool fits;
  };
  const Case cases[] = {{0, {0, 0, 0}, true},          {1.25f, {1, 0.25f, 0}, true}, {2.5f, {1, 1, 0.5f}, true},
                        {3, {1, 1, 1}, true},          {4.5f, {1, 1, 1}, false},     {0.75f, {0.75f, 0, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::vector<float> icons(3, 0.5f);
    EXPECT_EQ(RaidSacks::Fill(icons, c.value), c.fits);
    ASSERT_EQ(icons.size(), c.shown.size());
    for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_FLOAT_EQ(icons[i], c.shown[i]) << i;
  }
}

TEST(RaidLoot, TheResultShowsTheReceivedSacksThenTheMissingOnes) {
  EXPECT_EQ(RaidSacks::Result(2, 5), (std::vector<float>{1, 1, 0, 0, 0}));
  EXPECT_EQ(RaidSacks::Result(3, 3), (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(RaidSacks::Result(4, 2), (std::vector<float>{1, 1, 1, 1}));
  EXPECT_TRUE(RaidSacks::Result(0, 0).empty());
}

}  // namespace
}  // namespace MatchHudTests
