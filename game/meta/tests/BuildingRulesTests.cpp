/*
 * Checks the building rules for finding the next upgrade, testing its requirements and settling
 * finished timers. The tests share a fixture with a small settings table and a fixed start time,
 * and pass the time in explicitly, so the results do not depend on the system clock. Within a test
 * the steps build on each other, since the player's state carries over from one check to the next.
 */
#include <gtest/gtest.h>

#include "meta/rules/BuildingRules.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::DateTime;
using Common::TimeSpan;
using Common::IO::Serialize::MakeRecord;
using CommonsEntity::MetaGame::PlayerMeta;
using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
namespace GSB = CommonsEntity::GameSettings::MetaBuildings;
namespace GSM = CommonsEntity::GameSettings::Meta;

// The fortress gets three rows, levels 0 to 2, with gold prices 0, 100 and 200 and experience 0,
// 10 and 20. Archer takes 60 seconds to research. Expected values below come from these numbers.
class BuildingRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int level = 0; level < 3; ++level) {
      auto row = MakeRecord<GSB::MetaBuildingsFortressLevelSettings>();
      row->UpgradeSettings->GoldPrice = 100 * level;
      row->UpgradeSettings->Experience = 10 * level;
      buildings.Fortress->Levels.push_back(row);
    }
    auto tech = MakeRecord<GSM::MetaTechnologySettings>();
    tech->Id = TechnologyEnum::Archer;
    tech->ResearchingTechnologyTimeSeconds = 60;
    metaSettings.Technologies.Set(TechnologyEnum::Archer, tech);
  }
  GSB::MetaBuildingsSettings buildings;
  GSM::MetaGameSettings metaSettings;
  PlayerMeta meta;
  const DateTime start{2026, 12, 1, 10, 0, 0};
};

TEST_F(BuildingRulesTest, NextUpgradeIsTheNextRowAndNoneAtTheLast) {
  auto& fortress = *meta.MetaBuildings->Fortress;
  // The fortress starts at level 0, so the next row is level 1 with price 100.
  EXPECT_EQ(MetaBuildingRules::NextUpgrade(fortress, MetaBuildingTypeEnum::Fortress, buildings)->GoldPrice, 100);
  fortress.Level = 2;
  EXPECT_EQ(MetaBuildingRules::NextUpgrade(fortress, MetaBuildingTypeEnum::Fortress, buildings), nullptr);
  EXPECT_EQ(MetaBuildingRules::NextUpgrade(fortress, MetaBuildingTypeEnum::Harbor, buildings), nullptr);  // no rows
  EXPECT_EQ(MetaBuildingRules::Building(meta, MetaBuildingTypeEnum::None), nullptr);
}

// Blocks the upgrade with one requirement at a time and clears it before the next, so each false
// result has a single cause.
TEST_F(BuildingRulesTest, RequirementsIgnoreNoneEntriesAndZeroPrices) {
  GSB::MetaBuildingsUpgradeSettings upgrade;
  upgrade.RequirementTechnologies = {TechnologyEnum::None};
  upgrade.RequirementUnlockedContents = {CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum::None};
  EXPECT_TRUE(MetaBuildingRules::IsUpgradeAvailable(meta, upgrade));
  upgrade.RequirementTechnologies.push_back(TechnologyEnum::Archer);
  EXPECT_FALSE(MetaBuildingRules::IsUpgradeAvailable(meta, upgrade));
  meta.Technologies.push_back(TechnologyEnum::Archer);
  upgrade.RequirementHarborLevel = 1;
  EXPECT_FALSE(MetaBuildingRules::IsUpgradeAvailable(meta, upgrade));
  upgrade.RequirementHarborLevel = 0;
  upgrade.HammersPrice = 5;
  meta.Hammers = 4;
  EXPECT_FALSE(MetaBuildingRules::IsUpgradeAvailable(meta, upgrade));
  // Having exactly the price is enough; 4 of 5 hammers was not.
  meta.Hammers = 5;
  EXPECT_TRUE(MetaBuildingRules::IsUpgradeAvailable(meta, upgrade));
}

// Two timers run side by side, research until 10:01:00 and the fortress until 12:00:00, to show
// that settling one leaves the other alone.
TEST_F(BuildingRulesTest, SettlingFinishesOnlyWhatIsOverOnce) {
  auto& fortress = *meta.MetaBuildings->Fortress;
  fortress.IsUpgradeNow = true;
  fortress.DateEndUpgrade = start + TimeSpan(0, 2, 0, 0);
  auto research = MakeRecord<CommonsEntity::MetaGame::ResearchTechnology>();
  research->Technology = TechnologyEnum::Archer;
  research->StartDate = start;
  meta.ResearchingTechnology.push_back(research);

  EXPECT_FALSE(MetaBuildingRules::SettleTimers(meta, start + TimeSpan(0, 0, 1, 0), metaSettings, buildings));  // at the end: not past it
  EXPECT_TRUE(MetaBuildingRules::SettleTimers(meta, start + TimeSpan(0, 0, 1, 1), metaSettings, buildings));
  EXPECT_EQ(meta.Technologies, std::vector<TechnologyEnum>{TechnologyEnum::Archer});
  EXPECT_TRUE(meta.ResearchingTechnology.empty());
  EXPECT_TRUE(fortress.IsUpgradeNow);

  // Called exactly at the end date: an upgrade is finished at that moment, whereas research needs
  // the time to be past its end.
  EXPECT_TRUE(MetaBuildingRules::SettleTimers(meta, start + TimeSpan(0, 2, 0, 0), metaSettings, buildings));
  EXPECT_EQ(fortress.Level, 1);
  EXPECT_FALSE(fortress.IsUpgradeNow);
  // The 10 comes from row 1, the level just reached.
  EXPECT_EQ(meta.Experience, 10);
  // A day later nothing is pending, so the call reports no change and the level is not raised
  // again.
  EXPECT_FALSE(MetaBuildingRules::SettleTimers(meta, start + TimeSpan(1, 0, 0, 0), metaSettings, buildings));
  EXPECT_EQ(fortress.Level, 1);
}

}  // namespace
}  // namespace Torvane::Meta::Rules
