/*
 * Checks the sentences and titles that QuestDescriptionCreator builds from quest parameters. The
 * fixture loads a table of made-up texts into a LocaleApi and hands it to ViewsUtils, through
 * which the creator finds its texts. The formats print both of their arguments between brackets,
 * so a test sees which count and target were chosen for a kind. The locale is shared static state
 * and has to be set before a description is made and cleared afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "LocaleTestSupport.h"
#include "ui_toolkit/text_builders/QuestDescriptionCreator.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Utils {
namespace {

using Common::Quarn::Api::L10n::LocaleApi;
using Common::Quarn::Utils::ViewsUtils;
namespace Enums = Torvane::CommonsEntity::CoreGame::CoreGameEnums;

// Every description a format that shows both arguments: "<kind>[{0}|{1}]".
class QuestTexts : public ::testing::Test {
 protected:
  // Entries go straight into the locale as an in-memory table, so no App and no asset folder are
  // needed. Names left out of the list matter too: there is no text for Bank and no title for
  // SPENDCOINS, and the failure test relies on both.
  void SetUp() override {
    std::vector<Common::Quarn::Api::L10n::LangSourceEntry> entries = {
        {"TXT_ANY", "any"},
        {"TXT_NONE", "None"},
        {"TXT_CITY", "city"},
        {"TXT_CITIES", "cities"},
        {"TXT_BARBARIAN_VILLAGE", "village"},
        {"TXT_BARBARIAN_VILLAGES", "villages"},
        {"TXT_FARM", "Farm"},
        {"TXT_ARCHER", "Archer"},
        {"TXT_PERSIANS", "Persians"},
        {"TXT_CHAMPION", "Champion"},
        {"TXT_GROWFOREST", "Grow forest"},
        {"TXT_QUESTS_DESCRIPTION_NONE_FOR_CREATE_BUILDINGS", "buildings"},
        {"TXT_QUEST_DESCRIPTION_NONE_FOR_KILL_UNITS", "enemies"},
        {"TXT_QUEST_REQUIREMENT_TRIBE", " as {0}"},
        {"TXT_QUEST_REQUIREMENT_UNIT", " with {0}"},
        {"TXT_QUEST_CAPTURECITY_TITLE", "Conquest"},
        {"TXT_MM_WIN_SP_QUEST_TITLE", "Special"},
        {"TXT_QUEST_ENDTUTORIALBATTLE_DESCRIPTION", "tutorial {0}"},
    };
    for (const char* kind : {"CAPTURECITY", "CREATEBUILDING", "CREATEUNIT", "DESTROYBUILDING", "KILLUNIT", "LEVELUPCITY",
                             "RESOURCEGATHERING", "SPENDCOINS", "TERRAFORM", "UNLOCK", "WINSINGLEPLAYERGAME",
                             "SURVIVESINGLEPLAYERGAME", "LOGINDAYS"}) {
      // For KILLUNIT this adds TXT_QUEST_KILLUNIT_DESCRIPTION with the text "KILLUNIT[{0}|{1}]".
      // An empty side of the bar in a result means that the argument was passed as an empty text.
      entries.push_back({std::string("TXT_QUEST_") + kind + "_DESCRIPTION", std::string(kind) + "[{0}|{1}]"});
    }
    // These two keys do not follow the pattern of the loop, so they are added by hand. Kind 14
    // takes its text from the second one, not from the SURVIVESINGLEPLAYERGAME entry.
    entries.push_back({"TXT_MM_WIN_SP_QUEST_DESCRIPTION", "MMWIN[{0}|{1}]"});
    entries.push_back({"TXT_MM_SUR_SP_QUEST_TITLE_DESCRIPTION", "MMSUR[{0}|{1}]"});
    Common::Quarn::Api::L10n::Testing::LoadEntries(locale, entries);
    ViewsUtils::SetLocale(&locale);
  }
  // ViewsUtils holds a plain pointer to the fixture's locale, so it is cleared before that member
  // is destroyed.
  void TearDown() override { ViewsUtils::SetLocale(nullptr); }

  static std::string Describe(QuestTextParameters q) { return QuestDescriptionCreator(std::move(q)).GetDescription(); }

  LocaleApi locale;
};

// Most kinds leave the count empty when it is 0 or 1, and a city capture then also uses the
// singular target: a count of 4 gives "4|cities", while the single village gives "|village". Some
// kinds show "any" for a missing value instead.
TEST_F(QuestTexts, EveryKindFillsItsCountAndTarget) {
  auto quest = [](int kind, int n) {
    QuestTextParameters q;
    q.TypeGameQuest = kind;
    q.TargetValue = n;
    return q;
  };
  struct Case {
    QuestTextParameters q;
    const char* text;
  };
  QuestTextParameters village = quest(1, 1);
  village.CaptureCityIsTargetVillage = true;
  QuestTextParameters farms = quest(2, 3);
  farms.CreateBuildingTargetBuilding = Enums::BuildingTypeEnum::Farm;
  QuestTextParameters archers = quest(3, 1);
  archers.CreateUnitTargetType = Enums::UnitTypeEnum::Archer;
  QuestTextParameters anyKill = quest(5, 4);  // target None: the "none" text of the kind
  QuestTextParameters level = quest(6, 2);
  // Without a target level the second argument is "any", as the case quest(6, 1) shows.
  level.LevelUpCityTargetLevel = 3;
  QuestTextParameters forest = quest(9, 0);
  forest.TerraformTargetType = Enums::TerraformingTypeEnum::GrowForest;
  // The copy differs from forest in its count alone, which proves that the count decides whether
  // the terraforming type is shown.
  QuestTextParameters forest2 = forest;
  forest2.TargetValue = 2;
  QuestTextParameters champion = quest(10, 1);
  champion.UnlockTargetType = UnlockQuestTargetType::Champion;
  QuestTextParameters wins = quest(11, 1);
  // The number of opponents is the second argument. The survive quest below leaves it unset and so
  // gets "any".
  wins.WinSingleplayerGameTargetCountOpponents = 3;
  QuestTextParameters survive = quest(14, 5);
  const Case cases[] = {
      {village, "CAPTURECITY[|village]"},
      {quest(1, 4), "CAPTURECITY[4|cities]"},
      {farms, "CREATEBUILDING[3|Farm]"},
      {quest(2, 0), "CREATEBUILDING[|buildings]"},
      {archers, "CREATEUNIT[|Archer]"},
      {anyKill, "KILLUNIT[4|enemies]"},
      {level, "LEVELUPCITY[2|3]"},
      {quest(6, 1), "LEVELUPCITY[|any]"},
      {quest(8, 150), "SPENDCOINS[150|]"},
      {forest, "TERRAFORM[|any]"},  // no count: any, even with a type set
      {forest2, "TERRAFORM[2|Grow forest]"},
      {quest(9, 2), "TERRAFORM[2|]"},
      {champion, "UNLOCK[any|Champion]"},  // a count of 1 is "any" here, unlike the other kinds
      {wins, "WINSINGLEPLAYERGAME[any|3]"},
      {survive, "MMSUR[5|any]"},
      {quest(15, 7), "LOGINDAYS[7|]"},
      {quest(16, 1), "tutorial {0}"},  // unformatted
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(c.q), c.text) << c.q.TypeGameQuest;
}

TEST_F(QuestTexts, RequirementsSpecialQuestAndFailures) {
  QuestTextParameters q;
  q.TypeGameQuest = 8;
  q.TargetValue = 5;
  // Requirements are appended after the finished description, tribe first and unit second,
  // whatever the kind of quest.
  q.NeedTribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Persians;
  q.NeedUnitType = Enums::UnitTypeEnum::Archer;
  EXPECT_EQ(Describe(q), "SPENDCOINS[5|] as Persians with Archer");
  EXPECT_EQ(QuestDescriptionCreator(q).GetTitle(), "");  // a kind without a title text shows nothing

  QuestTextParameters special = q;
  // This id takes precedence over the kind, which is still 8. Its description is returned as
  // stored: the placeholders stay unfilled and the tribe and unit requirements copied from q are
  // not appended.
  special.IdQuest = "02031d01-4de9-4065-0000-000000000000";
  EXPECT_EQ(QuestDescriptionCreator(special).GetTitle(), "Special");
  EXPECT_EQ(Describe(special), "MMWIN[{0}|{1}]");

  QuestTextParameters bad;
  // 17 lies beyond the known kinds, so both title and description raise, unlike a known kind that
  // merely lacks a title text.
  bad.TypeGameQuest = 17;
  EXPECT_THROW(QuestDescriptionCreator(bad).GetTitle(), std::out_of_range);
  EXPECT_THROW(Describe(bad), std::out_of_range);
  QuestTextParameters unnamed;
  unnamed.TypeGameQuest = 4;
  // The format for destroying buildings exists but TXT_BANK does not, so the error arises from the
  // target's name. An absent target text raises, whereas an absent title gives an empty string.
  unnamed.DestroyBuildingTargetBuilding = Enums::BuildingTypeEnum::Bank;
  try {
    Describe(unnamed);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No localized value for: Bank");
  }
}

}  // namespace
}  // namespace Torvane::Quarn::View::Utils
