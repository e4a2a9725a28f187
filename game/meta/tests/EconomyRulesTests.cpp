// Gem prices, display names, the server clock offset and rewarded-ad limits.
#include <gtest/gtest.h>

#include "meta/rules/EconomyRules.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::DateTime;
using Common::TimeSpan;

// Fills the three gem conversion rates and leaves the rest of the settings at their defaults.
// minutesForGems is how many minutes one gem pays for, gemsForGold is the gems charged per coin,
// and chest is the minutes per gem for opening a chest.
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
  // Time is turned into minutes and divided by the rate of 10. 599 s gives 0.998, which truncates
  // to 0 and is raised to 1; 1200 s gives exactly 2; 35400 s is 590 minutes, so 59. Zero seconds
  // still costs the one-gem minimum.
  for (const Case c : {Case{599, 1}, Case{1200, 2}, Case{0, 1}, Case{59 * 60 * 10, 59}}) {
    EXPECT_EQ(ConvertRules::SecondToGems(c.seconds, s), c.gems) << c.seconds;
  }
  // A zero rate has to be caught before the division, and it also skips the one-gem minimum.
  EXPECT_EQ(ConvertRules::SecondToGems(1200, Rates(0.0f, 1.0f)), 0) << "a zero rate costs nothing";
  // Chests read their own rate. It is 0 here, so the result is 0 although the general rate is 10;
  // below, 6000 s is 100 minutes, and at 4 minutes a gem that is 25.
  EXPECT_EQ(ConvertRules::SecondToGemsChest(6000, s), 0);
  EXPECT_EQ(ConvertRules::SecondToGemsChest(6000, Rates(10.0f, 1.0f, 4.0f)), 25);
  // Coins are multiplied by the rate: 5 * 0.5 = 2.5 truncates to 2, while 1 * 0.5 truncates to 0
  // and is raised to 1, as is the price of no coins.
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
  // The list holds lower-case words. The last literal is split in two because a hex escape takes
  // in every hex digit that follows, and the c of "cu" is one.
  const std::vector<std::string> bad{"badger", "rot", "\xD0\xB3\xD0\xB0\xD0\xB4" /* гад */, "\xC3\xA9" "cu" /* écu */};
  using R = SetDisplayNameResultEnum;
  // Length is judged before symbols: "abcdefghi#k" has 11 units and a forbidden sign, and the
  // answer is NameIsTooLong. A bad word counts as a whole word, so "Carrot" passes although it
  // contains "rot".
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
      // Control, separator and bidirectional formatting characters, and bytes that are not UTF-8.
      {std::string("ab\0cd", 5), false, R::NameContainsForbiddenSymbols},
      {"ab\ncd", false, R::NameContainsForbiddenSymbols},
      {"ab\tcd", false, R::NameContainsForbiddenSymbols},
      {"ab\x7F", false, R::NameContainsForbiddenSymbols},
      {"ab\xC2\x85", false, R::NameContainsForbiddenSymbols},       // U+0085, a C1 line break
      {"ab\xE2\x80\xAE" "cd", false, R::NameContainsForbiddenSymbols},  // U+202E
      {"ab\xE2\x81\xA6" "cd", false, R::NameContainsForbiddenSymbols},  // U+2066
      {"ab\xE2\x80\x8F", false, R::NameContainsForbiddenSymbols},    // U+200F
      {"ab\xE2\x80\xA8", false, R::NameContainsForbiddenSymbols},    // U+2028
      {"ab\xFF" "cd", false, R::NameContainsForbiddenSymbols},
      {"ab\xC3", false, R::NameContainsForbiddenSymbols},             // cut short
      {"ab\xC0\xAF", false, R::NameContainsForbiddenSymbols},         // an overlong "/"
      {"ab\xED\xA0\x80", false, R::NameContainsForbiddenSymbols},     // a surrogate
      {"ab\xF4\x90\x80\x80", false, R::NameContainsForbiddenSymbols}, // above U+10FFFF
      {"\xE2\x80\x93" "ab", true, R::None},                               // an en dash is text
      // Upper-case Cyrillic and accented Latin letters fold to the list's lower case.
      {"\xD0\x93\xD0\x90\xD0\x94", false, R::NameContainsBadWord},       // ГАД
      {"x \xD0\x93\xD0\xB0\xD0\xB4", false, R::NameContainsBadWord},     // Гад as a word
      {"\xD0\x93\xD0\x90\xD0\x94\xD0\xB8\xD0\xBA", true, R::None},   // ГАДик: not the whole word
      {"\xC3\x89" "CU", false, R::NameContainsBadWord},                        // ÉCU
      // Digits, underscores and symbols do not hide a word; letters make another word of it.
      {"Badger77", false, R::NameContainsBadWord},
      {"x_rot_x", false, R::NameContainsBadWord},
      {"1rot", false, R::NameContainsBadWord},
      {"rot\xE2\x80\x93x", false, R::NameContainsBadWord},  // an en dash parts words
      {"rot\xC3\xA9", true, R::None},                       // rotÉ: a letter joins
      {"Badgers", true, R::None},
  };
  for (const Case& c : cases) {
    // Starts from Ok, a value no row expects, so ValidateName must write the result for accepted
    // names too, where it is None.
    SetDisplayNameResultEnum result = SetDisplayNameResultEnum::Ok;
    EXPECT_EQ(PlayerNameRules::ValidateName(c.name, bad, result), c.ok) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
  }
}

TEST(ServerTime, DelayIsServerMinusDevice) {
  DateTime device(2024, 6, 1, 12, 0, 0);
  const DateTime server = device + TimeSpan(0, 0, 90);
  // The clock is passed as a function that captures device by reference, so moving device later in
  // the test moves the time that the rules read.
  ServerTimeRules rules(server.Ticks(), [&] { return device; });
  EXPECT_EQ(rules.Delay(), 90 * TimeSpan::TicksPerSecond);
  // The 90 s offset must stay as first measured. With the device at 12:00:10, ServerNow gives
  // 12:01:40; an offset taken again from the same server ticks would shrink to 80 s and give
  // 12:01:30.
  device = device + TimeSpan(0, 0, 10);
  EXPECT_EQ(rules.ServerNow(), server + TimeSpan(0, 0, 10));
}

// Rules() builds a new object on each call, but the view records live in meta, so separate objects
// see the same counts. The clock lambda captures the fixture and reads now at the time of the
// call, which lets a test move time under an existing object.
class AdsLimitsTest : public ::testing::Test {
 protected:
  DateTime now{2024, 3, 10, 9, 0, 0};
  PlayerMeta meta;
  AdsRules Rules() { return AdsRules("placement", meta, [this] { return now; }); }
};

TEST_F(AdsLimitsTest, ANeverWatchedPlacementIsFree) {
  const AdsRules rules = Rules();
  // Building the rules is enough to add the placement's record to the profile, before any view is
  // reported.
  EXPECT_TRUE(meta.AdsViewedInfo.ContainsKey("placement"));
  EXPECT_FALSE(rules.IsInCooldown({3, 30.0f}));
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay({3, 30.0f}));
}

TEST_F(AdsLimitsTest, DailyMaximumResetsOnTheNextDayButTheTotalCounts) {
  AdsRules rules = Rules();
  for (int i = 0; i < 3; ++i) rules.UpdateViewInfoInProfile();
  // The limit pair is views per day, then cooldown in minutes. Three views reach a maximum of 3
  // but leave one more under a maximum of 4.
  EXPECT_TRUE(rules.IsWatchedMaxTimePerDay({3, 0.0f}));
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay({4, 0.0f}));
  now = now + TimeSpan(1, 0, 0, 0);
  // The old count stops mattering as soon as the date changes, without waiting for the next view
  // to reset it.
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay({3, 0.0f}));
  rules.UpdateViewInfoInProfile();
  // LastDayViewed is a count, not a date: the first view of the new day restarts it at 1 while the
  // total goes from 3 to 4.
  EXPECT_EQ(rules.Info().LastDayViewed, 1);
  EXPECT_EQ(rules.Info().TotalViewedCount, 4);
  // The same record is found again in the profile.
  EXPECT_EQ(Rules().Info().TotalViewedCount, 4);
}

TEST_F(AdsLimitsTest, TodayComparesTheWholeDateAndCooldownTheMinutes) {
  const AdsRules rules = Rules();
  EXPECT_TRUE(rules.IsDateWasToday(DateTime(2024, 3, 10, 23, 59, 59)));
  // 2024 is a leap year, so 10 March 2024 and 11 March 2023 are both day 70 of their year.
  // Comparing day numbers alone would take them for the same day.
  EXPECT_FALSE(rules.IsDateWasToday(DateTime(2023, 3, 11))) << "a year ago on the same day of the year";
  EXPECT_FALSE(rules.IsDateWasToday(DateTime(2023, 3, 10)));
  AdsRules watched = Rules();
  watched.UpdateViewInfoInProfile();
  now = now + TimeSpan::FromMinutes(29.5);
  EXPECT_TRUE(watched.IsInCooldown({10, 30.0f}));
  // The cooldown ends at its exact length: 29.5 minutes is still inside 30, and 30 is outside.
  now = now + TimeSpan::FromMinutes(0.5);
  EXPECT_FALSE(watched.IsInCooldown({10, 30.0f}));
}

TEST_F(AdsLimitsTest, TheSettingsRowGivesBothLimits) {
  CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem row;
  row.MaxDayCount = 1;
  row.CooldownInMin = 45;
  AdsRules rules = Rules();
  EXPECT_FALSE(rules.IsWatchedMaxTimePerDay(row));
  rules.UpdateViewInfoInProfile();
  now = now + TimeSpan::FromMinutes(44);
  EXPECT_TRUE(rules.IsWatchedMaxTimePerDay(row));
  EXPECT_TRUE(rules.IsInCooldown(row));
  now = now + TimeSpan::FromMinutes(1);
  EXPECT_FALSE(rules.IsInCooldown(row)) << "the row's whole minutes";
}

}  // namespace
}  // namespace Torvane::Meta::Rules
