// Gem prices, display names, the server clock offset and rewarded-ad limits.
#include <gtest/gtest.h>

#include "meta/rules/EconomyRules.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::DateTime;
using Common::TimeSpan;

// Writes through the rates record of a newly made MetaGameSettings, so the default settings must
// already hold one.
MetaGameSettings Rates(float minutesForGems, float gemsForGold, float chest = 25.0f) {
  MetaGameSettings s;
  s.MetaGemsConversionRates->MinutesForGems = minutesForGems;
  s.MetaGemsConversionRates->GemsForGold = gemsForGold;
  s.MetaGemsConversionRates->GemsForInstanceOpenChest = chest;
  return s;
}

TEST(GemConversions, PricesAreTruncatedAndAtLeastOneGem) {
  const MetaGameSettings s = Rates(10.0f, 0.5f, 0.0f);
  struct Case {
    std::int32_t seconds, gems;
  };
  // At 10 minutes per gem: 599 s is 9 minutes, 0.9 raised to 1; 1200 s is 20 minutes, 2 gems; 0 s
  // still costs the minimum; 35400 s is 590 minutes, exactly 59.
  for (const Case c : {Case{599, 1}, Case{1200, 2}, Case{0, 1}, Case{59 * 60 * 10, 59}}) {
    EXPECT_EQ(ConvertRules::SecondToGems(c.seconds, s), c.gems) << c.seconds;
  }
  EXPECT_EQ(ConvertRules::SecondToGems(1200, Rates(0.0f, 1.0f)), 0) << "a zero rate costs nothing";
  // The chest price has its own rate, zero in s, so it is 0 although the other time rate is 10.
  // Below, 6000 s is 100 minutes, and 100 / 4 = 25.
  EXPECT_EQ(ConvertRules::SecondToGemsChest(6000, s), 0);
  EXPECT_EQ(ConvertRules::SecondToGemsChest(6000, Rates(10.0f, 1.0f, 4.0f)), 25);
  // At 0.5 gems per coin, 5 coins give 2.5, cut to 2; one coin gives 0.5, cut to 0 and raised to
  // 1.
  EXPECT_EQ(ConvertRules::TribalCoinsToGems(5, s), 2);
  EXPECT_EQ(ConvertRules::TribalCoinsToGems(1, s), 1);
  EXPECT_EQ(ConvertRules::TribalCoinsToGems(0, s), 1);
}

TEST(PlayerNames, LengthSymbolsAndBadWords) {
  struct Case {
    std::string name;
    bool ok;
    SetDisplayNameResultEnum result;
  };
  const std::vector<std::string> bad{"badger", "rot"};
  // The eleven-character name also holds a #, which fixes the order of the checks: length wins.
  // "Carrot" passes because its "rot" follows a letter, while the one in "big ROT" follows a
  // space.
  const Case cases[] = {
      {"", true, SetDisplayNameResultEnum::None},
      {"abcdefghij", true, SetDisplayNameResultEnum::None},
      {"abcdefghi#k", false, SetDisplayNameResultEnum::NameIsTooLong},
      {"ab&c", false, SetDisplayNameResultEnum::NameContainsForbiddenSymbols},
      {"Badger", false, SetDisplayNameResultEnum::NameContainsBadWord},
      {"big ROT", false, SetDisplayNameResultEnum::NameContainsBadWord},
      {"Carrot", true, SetDisplayNameResultEnum::None},
      // Ten characters of two UTF-8 bytes each are ten UTF-16 units.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true,
       SetDisplayNameResultEnum::None},
      // Six characters beyond the basic plane are twelve units.
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false,
       SetDisplayNameResultEnum::NameIsTooLong},
  };
  for (const Case& c : cases) {
    // No case expects Ok, so a path that left the result unwritten would fail.
    SetDisplayNameResultEnum result = SetDisplayNameResultEnum::Ok;
    EXPECT_EQ(PlayerNameRules::ValidateName(c.name, bad, result), c.ok) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
  }
}

TEST(ServerTime, DelayIsServerMinusDevice) {
  DateTime device(2024, 6, 1, 12, 0, 0);
  const DateTime server = device + TimeSpan(0, 0, 90);
  // The clock reads device by reference, so moving the variable later moves the device time
  // without changing the stored delay.
  ServerTimeRules rules(server.Ticks(), [&] { return device; });
  EXPECT_EQ(rules.Delay(), 90 * TimeSpan::TicksPerSecond);
  device = device + TimeSpan(0, 0, 10);
  EXPECT_EQ(rules.ServerNow(), server + TimeSpan(0, 0, 10));
}

// Each call of Rules() makes a new AdsRules over the same profile and the same movable clock, so
// what one object records the next one finds.
class AdsLimitsTest : public ::testing::Test {
 protected:
  DateTime now{2024, 3, 10, 9, 0, 0};
  PlayerMeta meta;
  AdsRules Rules() { return AdsRules("placement", meta, [this] { return now; }); }
};

TEST_F(AdsLimitsTest, ANeverWatchedPlacementIsFree) {
  const AdsRules rules = Rules();
  // Constructing the rules is enough to enter the placement in the profile; no view has been
  // recorded yet.
  EXPECT_TRUE(meta.AdsViewedInfo.ContainsKey("placement"));
  EXPECT_FALSE(rules.IsInCooldown({3, 30.0f}));
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay({3, 30.0f}));
}

TEST_F(AdsLimitsTest, DailyMaximumResetsOnTheNextDayButTheTotalCounts) {
  AdsRules rules = Rules();
  for (int i = 0; i < 3; ++i) rules.UpdateViewInfoInProfile();
  // In the braces the daily maximum comes first and the cooldown in minutes second. Three views
  // reach a maximum of 3 but not of 4.
  EXPECT_TRUE(rules.IsWatchedMaxTimePerDay({3, 0.0f}));
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay({4, 0.0f}));
  now = now + TimeSpan(1, 0, 0, 0);
  // The stored daily count is still 3 here; only the date of the last view lifts the limit. The
  // next update then restarts the count at 1 while the total goes on to 4.
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay({3, 0.0f}));
  rules.UpdateViewInfoInProfile();
  EXPECT_EQ(rules.Info().LastDayViewed, 1);
  EXPECT_EQ(rules.Info().TotalViewedCount, 4);
  // The same record is found again in the profile.
  EXPECT_EQ(Rules().Info().TotalViewedCount, 4);
}

TEST_F(AdsLimitsTest, TodayComparesTheWholeDateAndCooldownTheMinutes) {
  const AdsRules rules = Rules();
  EXPECT_TRUE(rules.IsDateWasToday(DateTime(2024, 3, 10, 23, 59, 59)));
  // 2024 is a leap year, so 10 March 2024 and 11 March 2023 are both day 70 of their year;
  // comparing the day of the year alone would not tell their dates apart.
  EXPECT_FALSE(rules.IsDateWasToday(DateTime(2023, 3, 11))) << "a year ago on the same day of the year";
  EXPECT_FALSE(rules.IsDateWasToday(DateTime(2023, 3, 10)));
  AdsRules watched = Rules();
  watched.UpdateViewInfoInProfile();
  // The two steps add up to exactly 30 minutes, so the checks sit on either side of the limit:
  // 29.5 is below it, 30 is not.
  now = now + TimeSpan::FromMinutes(29.5);
  EXPECT_TRUE(watched.IsInCooldown({10, 30.0f}));
  now = now + TimeSpan::FromMinutes(0.5);
  EXPECT_FALSE(watched.IsInCooldown({10, 30.0f}));
}

TEST_F(AdsLimitsTest, TheSettingsRowGivesBothLimits) {
  CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem row;
  row.MaxDayCount = 1;
  row.CooldownInMin = 45;
  AdsRules rules = Rules();
  // A maximum of one is not reached before the first view, and the single update below is enough
  // to reach it.
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay(row));
  rules.UpdateViewInfoInProfile();
  now = now + TimeSpan::FromMinutes(44);
  EXPECT_TRUE(rules.IsWatchedMaxTimePerDay(row));
  EXPECT_TRUE(rules.IsInCooldown(row));
  // The clock is now 45 minutes past the view, equal to the row's cooldown, and an equal value
  // ends it.
  now = now + TimeSpan::FromMinutes(1);
  EXPECT_FALSE(rules.IsInCooldown(row)) << "the row's whole minutes";
}

}  // namespace
}  // namespace Torvane::Meta::Rules
