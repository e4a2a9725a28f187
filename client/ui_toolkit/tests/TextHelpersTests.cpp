/*
 * Tests the helpers that build text for the UI: colour and size tags, localised names, durations,
 * ability and building descriptions, prices, and the escaping of text from outside. The fixture
 * loads a small table of entries into a locale and lends it to ViewsUtils for the length of a
 * test, so the expected strings are made of those entries. Strings are mostly compared whole,
 * which makes separators, spaces and line ends part of the contract.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "LocaleTestSupport.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/TableRangedAttribute.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"
#include "ui_toolkit/utils/NetworkUtils.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Utils {
namespace {

using Common::Quarn::Api::L10n::LocaleApi;
using Common::Quarn::Utils::ViewsUtils;
using Torvane::CommonsEntity::CoreGame::AbilityParameters;
using Torvane::CommonsEntity::CoreGame::BuildingAttribute;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using Torvane::Core::Utils::UnitAbilityInfo;
using Torvane::Core::Utils::UnitAbilityType;
using Torvane::Core::Utils::UnitAbilityTypesUtils;

// The three colours give the tags #FF0000FF, #00FF00FF and #0000FFFF, so an expected string shows
// which argument coloured which part.
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The helpers over a small table of their own.
class TextHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    // A key has to match what the helpers build from a name: Farm leads to TXT_FARM and
    // TXT_FARM_DESCRIPTION, the technology Roads to TXT_TECH_ROADS_DESCRIPTION. Texts with {0}
    // take a value in that place.
    Common::Quarn::Api::L10n::Testing::LoadEntries(
        locale, {{"TXT_DAY_ABBREVIATION", "d"},
                 {"TXT_HOUR_ABBREVIATION", "h"},
                 {"TXT_MINUTE_ABBREVIATION", "m"},
                 {"TXT_SECOND_ABBREVIATION", "s"},
                 {"TXT_FARM", "Farm"},
                 {"TXT_FARM_DESCRIPTION", "On crops. "},
                 {"TXT_TECH_ROADS_DESCRIPTION", "Roads."},
                 {"TXT_WINDMILL", "Windmill"},
                 {"TXT_CROP", "Crop"},
                 {"TXT_BUILDING", "a building"},
                 {"TXT_FREE", "Free"},
                 {"TXT_COINS_PER_CREATE", "+{0}c"},
                 {"TXT_FOOD_PER_CREATE", "+{0}f"},
                 {"TXT_COINS_PER_TURN", "+{0}c/t"},
                 {"TXT_FOOD_PER_TURN", "+{0}f/t"},
                 {"TXT_FOOD_PER_CREATE_ADJ", "+{0}f each"},
                 {"TXT_COINS_PER_TURN_ADJ", "+{0}c/t each"},
                 {"TXT_DODGE", "Dodge"},
                 {"TXT_ISDODGE_DESCRIPTION", "dodges {0}%"},
                 {"TXT_CHARGE", "Charge"},
                 {"TXT_ISCHARGE_DESCRIPTION", "charges"},
                 {"TXT_ISPIRATEA_DESCRIPTION", "sails"},
                 {"TXT_ISPIRATEB_DESCRIPTION", "boards"},
                 {"TXT_ISWILDSWING_DESCRIPTION", "swings {0}"},
                 {"TXT_FAILED_TO_CONNECT", "No link"}});
    ViewsUtils::SetLocale(&locale);
  }
  // ViewsUtils holds a plain pointer in static state, so it is cleared before the fixture's locale
  // is destroyed and the pointer would dangle.
  void TearDown() override { ViewsUtils::SetLocale(nullptr); }

  LocaleApi locale;
};

TEST_F(TextHelpers, TagsAndTextsOfBuiltKeys) {
  EXPECT_EQ(ViewsUtils::GetColoredString("x", kRed), "<color=#FF0000FF>x</color>");
  // Channels are clamped, and 127.5 rounds to the even 128.
  EXPECT_EQ(ViewsUtils::GetColoredPrefixString({-0.5f, 1.5f, 0.5f, 0.2f}), "<color=#00FF8033>");
  EXPECT_EQ(ViewsUtils::GetTextWithDefinedSize("12", 30), "<size=30>12</size>");
  EXPECT_EQ(*ViewsUtils::GetLocalizedValue("Farm"), "Farm");
  EXPECT_EQ(*ViewsUtils::GetLocalizedValueDescription("Farm"), "On crops. ");
  EXPECT_EQ(*ViewsUtils::GetLocalizedTechValueDescription("Roads"), "Roads.");
  // A name without an entry gives a null pointer, not an empty string, so a caller has to check
  // before it dereferences the result.
  EXPECT_EQ(ViewsUtils::GetLocalizedValue("Pasture"), nullptr);
  using Torvane::CommonsEntity::GameSettings::TableRangedAttribute;
  // Equal ends shrink to a single number. A null range reads as 0 to 0 but is still written with
  // both ends.
  const TableRangedAttribute three(3, 3), range(2, 5);
  EXPECT_EQ(ViewsUtils::GetFormattedRangeValuesText(&three), "3");
  EXPECT_EQ(ViewsUtils::GetFormattedRangeValuesText(&range), "2 - 5");
  EXPECT_EQ(ViewsUtils::GetFormattedRangeValuesText(nullptr), "0 - 0");
  EXPECT_EQ(ViewsUtils::GetCrateDescription(Torvane::CommonsEntity::RewardContainers::CrateTypeEnum::RawPvpBattle), "");
}

TEST_F(TextHelpers, DurationsShowTheFirstTwoUnitsThatAreNotZero) {
  // 93784 seconds are 1d 2h 3m 4s, cut after two units; 86405 skips the empty hours and minutes
  // and shows the seconds as its second unit. 59.9996 becomes 60000 milliseconds and so a full
  // minute, while 0.4 is 400 milliseconds and stays at no whole second. Negative input and NaN
  // both end at 0s.
  const std::pair<double, const char*> cases[] = {{93784, "1d 2h"}, {86405, "1d 5s"}, {3600, "1h"}, {59.4, "59s"},
                                                  {59.9996, "1m"},  {0.4, "0s"},      {-10, "0s"},  {0, "0s"},
                                                  // Held at the longest span a 64-bit count of milliseconds takes.
                                                  {std::numeric_limits<double>::infinity(), "104166666666d 16h"},
                                                  {1e300, "104166666666d 16h"},
                                                  {-std::numeric_limits<double>::infinity(), "0s"},
                                                  {std::numeric_limits<double>::quiet_NaN(), "0s"}};
  const Common::Utils::ReadableAbbreviationTimeFormatter formatter(locale);
  for (const auto& [seconds, text] : cases) EXPECT_EQ(formatter.GetFormattedTimeFromSeconds(seconds), text) << seconds;
}

TEST_F(TextHelpers, AbilitiesFollowTheFixedOrderAndDescribeTheirValues) {
  AbilityParameters p;
  p.IsSiege = true;
  p.SiegeValue = 50;
  p.IsDodge = true;
  p.DodgeVal = 0.25f;
  // The index counts the abilities that are switched on. Dodge comes before Siege although Siege
  // was set first, and an index past the last one gives None rather than an error.
  EXPECT_EQ(UnitAbilityTypesUtils::GetUnitAbilityType(p, 0), UnitAbilityType::Dodge);
  EXPECT_EQ(UnitAbilityTypesUtils::GetUnitAbilityType(p, 1), UnitAbilityType::Siege);
  EXPECT_EQ(UnitAbilityTypesUtils::GetUnitAbilityType(p, 2), UnitAbilityType::None);
  EXPECT_EQ(UnitAbilityTypesUtils::GetUnitAbilitiesInfo(p),
            (std::vector<UnitAbilityInfo>{{UnitAbilityType::Dodge, 0.25f}, {UnitAbilityType::Siege, 50}}));

  const UnitAbilityDescriptionCreator creator;
  // The first colour goes to the title, the third to the description and the second to the value
  // inside it. The share 0.25 is shown as 25; the percent sign belongs to the localised text and
  // stays outside the value's tag.
  EXPECT_EQ(creator.CreateDescription({UnitAbilityType::Dodge, 0.25f}, kRed, kGreen, kBlue),
            "<color=#FF0000FF>Dodge</color>\n<color=#0000FFFF>dodges <color=#00FF00FF>25</color>%</color>");
  // This text has no {0}, so the value 0 does not appear.
  EXPECT_EQ(creator.CreateDescription({UnitAbilityType::Charge, 0}, kRed, kGreen, kBlue),
            "<color=#FF0000FF>Charge</color>\n<color=#0000FFFF>charges</color>");

  // The list of the unit views: PirateB before PirateA, the dodge share as a percentage there too.
  AbilityParameters pirate;
  pirate.IsPirateA = pirate.IsPirateB = pirate.IsDodge = true;
  pirate.DodgeVal = 0.5f;
  // Unlike the creator above, this builder writes no title, gives the value no colour of its own,
  // and ends each ability with a line feed, the last one included.
  EXPECT_EQ(Common::Utils::LocalizedUnitAbilitiesDescriptionBuilder(pirate, kRed).GetDescription(),
            "<color=#FF0000FF>dodges 50%</color>\n<color=#FF0000FF>boards</color>\n<color=#FF0000FF>sails</color>\n");
  EXPECT_EQ(Common::Utils::LocalizedUnitAbilitiesDescriptionBuilder(AbilityParameters{}, kRed).GetDescription(), "");
}

TEST_F(TextHelpers, PricesListTheCurrenciesAboveZero) {
  const PriceAsStringCreator prices;
  CommonsEntity::MetaGame::Price free;
  // A default price has no currency above zero, which reads as the TXT_FREE entry.
  EXPECT_EQ(prices.GetPrice(free), "Free");
  CommonsEntity::MetaGame::Price price;
  price.Gems = 3;
  price.Hammers = 2;
  EXPECT_EQ(prices.GetPrice(price), "3<sprite name=\"gems\"> 2<sprite name=\"hammers\">");
  // With nothing to pay, this call returns an empty string, not the free text of GetPrice.
  EXPECT_EQ(prices.GetPriceFromHammersAndGoldBars(0, 0), "");
  EXPECT_EQ(prices.GetPriceFromHammersAndGoldBars(4, 1), "4<sprite name=\"hammers\"> 1<sprite name=\"gold_bars\">");
}

TEST_F(TextHelpers, BuildingDescriptionsJoinTextCostsAndTheColouredBonusBlock) {
  CommonsEntity::GameSettings::Core::CoreGameSettings settings;
  // The lambda below dereferences BuildingAttributes, so the table has to exist first.
  settings.BuildingAttributes.emplace();
  // The returned reference points into an object the table shares ownership of, so it stays valid
  // while further buildings are added.
  auto add = [&](BuildingTypeEnum type) -> BuildingAttribute& {
    auto a = std::make_shared<BuildingAttribute>();
    (*settings.BuildingAttributes)[type] = a;
    return *a;
  };
  add(BuildingTypeEnum::Farm).FoodForCreate = 2;
  add(BuildingTypeEnum::Cottage);
  BuildingAttribute& market = add(BuildingTypeEnum::Market);
  market.CoinForCreate = 5;
  market.FoodForTurn = 2;
  BuildingAttribute& windmill = add(BuildingTypeEnum::Windmill);
  windmill.BonusAroundTypeBuilding = {BuildingTypeEnum::Farm, BuildingTypeEnum::Port};  // no text: left out
  windmill.BonusAroundCellFoodPerCreate = 1;
  windmill.BonusAroundCellCoinPerTurn = 2;  // no lists: its text follows the previous one directly
  windmill.BonusAroundResource = {CommonsEntity::Map::ResourceTypeEnum::Crop};
  BuildingAttribute& bank = add(BuildingTypeEnum::Bank);
  bank.BonusAroundCellCoinPerTurn = 1;
  // With every type except Bank itself in the list, the description uses the single TXT_BUILDING
  // entry instead of naming them one by one.
  for (int b = 0; b <= 20; ++b) {  // every member but one
    if (b != static_cast<int>(BuildingTypeEnum::Bank)) bank.BonusAroundTypeBuilding.push_back(static_cast<BuildingTypeEnum>(b));
  }
  auto text = [&](BuildingTypeEnum type) { return BuildingDescriptionCreator(settings, type, kGreen).GetBuildingDescription(); };
  // The description text and the costs run together, and two line feeds close them. Cottage has
  // neither text nor costs and gets no line feeds either; Market shows the comma between two
  // costs.
  EXPECT_EQ(text(BuildingTypeEnum::Farm), "On crops. +2f\n\n");
  EXPECT_EQ(text(BuildingTypeEnum::Cottage), "");
  EXPECT_EQ(text(BuildingTypeEnum::Market), "+5c, +2f/t\n\n");
  // Each bonus is followed by the whole list, buildings before resources, each name after a space
  // and ended by a line feed. The colour tag closes after the last name, and then comes a carriage
  // return with a line feed.
  EXPECT_EQ(text(BuildingTypeEnum::Windmill),
            "<color=#00FF00FF>+1f each Farm\n Crop\n+2c/t each Farm\n Crop\n</color>\r\n");
  EXPECT_EQ(text(BuildingTypeEnum::Bank), "<color=#00FF00FF>+1c/t each a building\n</color>\r\n");
  // A type without an entry in the table throws, unlike Cottage, whose entry exists but has
  // nothing to say.
  EXPECT_THROW(text(BuildingTypeEnum::Palace), std::out_of_range);
}

TEST_F(TextHelpers, OutsideTextIsEscapedCappedAndNeverInterpreted) {
  // Angle brackets turn into single guillemets, so a label finds no rich-text tag in the result.
  // Line feed and tab each become a space. C3 starts a two-byte UTF-8 sequence that the space does
  // not complete, so it is replaced by U+FFFD (EF BF BD) and the space is kept; the complete
  // two-byte ñ passes unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#FF0000>Boom</color>", "‹color=#FF0000›Boom‹/color›"},
      {"line\nbreak\ttab", "line break tab"},
      {"bad \xC3 byte", "bad \xEF\xBF\xBD byte"},
      {"señal", "señal"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NetworkUtils::EscapeOutsideText(in), out);
  // The limit counts characters, not bytes: three ñ take six bytes. The ellipsis comes on top of
  // the limit.
  EXPECT_EQ(NetworkUtils::EscapeOutsideText("ñññññ", 3), "ñññ…");
  // Each x is one byte and the ellipsis is three in UTF-8, hence the + 3.
  EXPECT_EQ(NetworkUtils::EscapeOutsideText(std::string(1000, 'x')).size(), NetworkUtils::MaxOutsideCharacters + 3);
  // The localised text, the code and the detail are joined by spaces, and the detail is escaped on
  // the way.
  EXPECT_EQ(NetworkUtils::GetFailRequestText(locale, "NoRoom", std::string("<sprite name=\"x\">")),
            "No link NoRoom ‹sprite name=\"x\"›");
  // Without a detail the space before it remains at the end.
  EXPECT_EQ(NetworkUtils::GetFailRequestText(locale, "Unknown", std::nullopt), "No link Unknown ");
}

}  // namespace
}  // namespace Torvane::Quarn::View::Utils
