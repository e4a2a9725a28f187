/*
 * Checks how a units part turns a unit kind and a level into an attribute record, and the small
 * value types beside it. The tests of the part start from a fresh MakeUnits, so edits in one test
 * do not reach another. Two families of lookup are kept apart: the attribute lookups clamp the
 * level and answer an empty record for a kind they cannot serve, while the direct lookups throw
 * std::out_of_range. The last tests cover the attack rules of UnitAttribute and the range types,
 * and need no units part.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/settings/BuildingAttribute.h"
#include "model/settings/TableRangedAttribute.h"
#include "model/settings/UnitsGameSettings.h"

namespace {

using Torvane::CommonsEntity::CoreGame::TribesEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::GameSettings::RangeEntity;
using Torvane::CommonsEntity::GameSettings::TableRangedAttribute;
using namespace Torvane::CommonsEntity::GameSettings::Units;
using Torvane::CommonsEntity::CoreGame::TypeAttackEnum;
using Torvane::CommonsEntity::CoreGame::UnitAttribute;

// Health marks the row: a test that reads 20 knows the second row was picked. Fields not set here
// keep their defaults.
std::shared_ptr<UnitLevelSettings> Row(int health, int summonCost = 0) {
  auto row = std::make_shared<UnitLevelSettings>();
  row->Core->Health = health;
  row->Core->SummonCost = summonCost;
  return row;
}

// A units part with Archer: three rows (health 10, 20, 30), and Warrior without rows.
UnitsGameSettings MakeUnits() {
  UnitsGameSettings units;
  auto archer = std::make_shared<UnitSettings>();
  archer->MetaSettings->Tier = 2;
  archer->MetaSettings->DefaultIconName = "icon_archer";
  archer->MetaSettings->Tribes = {TribesEnum::Persians};
  // Each summon cost is the row index plus one, so a cost of 3 stands for row 2.
  archer->InitSettings = {Row(10, 1), Row(20, 2), Row(30, 3)};
  // Only the middle row gets ranged values and abilities, so tests that read them ask for level 1.
  archer->InitSettings[1]->Core->RangedManualDamage = 4;
  archer->InitSettings[1]->Core->RangedManualDistance = std::make_shared<RangeEntity>(1, 3);
  archer->InitSettings[1]->Core->IconName = "row_icon_not_used";
  archer->InitSettings[1]->Ability->RapidFire = true;
  archer->InitSettings[1]->Ability->DodgeVal = 0.25f;
  archer->InitSettings[1]->Ability->UrbanAssaultValue = 50;
  archer->InitSettings[1]->Ability->AvoidFriendlyFire = true;
  units.Settings.Add(UnitTypeEnum::Archer, archer);
  // Warrior is present with an empty row list, which is a different case from Golem, a kind that
  // is not in the map at all.
  units.Settings.Add(UnitTypeEnum::Warrior, std::make_shared<UnitSettings>());
  return units;
}

// With three rows the valid indexes are 0 to 2: level -4 becomes 0 and reads health 10, level 7
// becomes 2 and reads 30.
TEST(SettingsUnits, GetUnitAttributeClampsTheLevelToTheRows) {
  const UnitsGameSettings units = MakeUnits();
  struct Case {
    int level;
    int health;
  } cases[] = {{-4, 10}, {0, 10}, {1, 20}, {2, 30}, {7, 30}};
  for (const Case& c : cases) {
    EXPECT_EQ(units.GetUnitAttribute(UnitTypeEnum::Archer, c.level)->Health, c.health) << "level " << c.level;
  }
}

// The record mixes two sources: tier, icon and tribes come from the kind's meta settings, damage,
// cost and abilities from the chosen row.
TEST(SettingsUnits, GetUnitAttributeBuildsTheRecordFromRowAndMeta) {
  const UnitsGameSettings units = MakeUnits();
  auto a = units.GetUnitAttribute(UnitTypeEnum::Archer, 1);
  EXPECT_EQ(a->UnitType, UnitTypeEnum::Archer);
  EXPECT_EQ(a->Tier, 2);
  EXPECT_FLOAT_EQ(a->ManualRangedDamage, 4.0f);
  EXPECT_EQ(a->IconName, "icon_archer");  // the meta's icon, not the row's
  EXPECT_EQ(a->SummonCost, 2);
  ASSERT_NE(a->Ability, nullptr);
  EXPECT_TRUE(a->Ability->IsRapidFire);
  EXPECT_FLOAT_EQ(a->Ability->DodgeVal, 0.25f);
  EXPECT_EQ(a->Ability->UrbanAssaultValue, 50);
  EXPECT_TRUE(a->Ability->AvoidFriendlyFire);
  EXPECT_TRUE(a->IsMatchTribe(TribesEnum::Persians));
}

// Warrior is found but has no rows, Golem is not found; both give the same empty record. Its
// UnitType is None and not the kind asked for, so a caller can tell from it that there were no
// settings.
TEST(SettingsUnits, UnknownKindsAndKindsWithoutRowsAnswerAnEmptyAttribute) {
  const UnitsGameSettings units = MakeUnits();
  for (UnitTypeEnum kind : {UnitTypeEnum::Warrior, UnitTypeEnum::Golem}) {
    auto a = units.GetUnitAttribute(kind, 3);
    EXPECT_EQ(a->Health, 0);
    ASSERT_NE(a->Ability, nullptr);  // empty, never missing
    EXPECT_FALSE(a->Ability->IsRapidFire);
    EXPECT_EQ(a->UnitType, UnitTypeEnum::None);
  }
}

// An entity without an entry for Archer counts as level 0 and gives health 10. After the entry 2
// is added, the same call gives row 2 with health 30.
TEST(SettingsUnits, PlayerLevelsPickTheRowAndMissingKindsUseLevelZero) {
  const UnitsGameSettings units = MakeUnits();
  Torvane::CommonsEntity::MetaGame::UnitsLevelEntity levels;
  EXPECT_EQ(units.GetUnitAttribute(UnitTypeEnum::Archer, levels)->Health, 10);
  levels.UnitsData.Add(UnitTypeEnum::Archer, 2);
  EXPECT_EQ(units.GetUnitAttribute(UnitTypeEnum::Archer, levels)->Health, 30);
}

// Pointers are compared here, not contents. Two plain lookups give separate records that point at
// one range object, so a write through that range would be seen by other holders. A caller that
// wants to change the range has to use the copy variant.
TEST(SettingsUnits, AttributesShareTheRangeButTheCopyVariantSharesNothing) {
  const UnitsGameSettings units = MakeUnits();
  auto a = units.GetUnitAttribute(UnitTypeEnum::Archer, 1);
  auto b = units.GetUnitAttribute(UnitTypeEnum::Archer, 1);
  EXPECT_NE(a, b);
  EXPECT_NE(a->Ability, b->Ability);
  EXPECT_EQ(a->ManualRangedDistance, b->ManualRangedDistance);
  auto c = units.GetUnitAttributeCopyObject(UnitTypeEnum::Archer, 1);
  EXPECT_NE(c->ManualRangedDistance, a->ManualRangedDistance);
  EXPECT_EQ(c->ManualRangedDistance->ToString(), "1-3");
  // The write goes to the copy's own range: the settings still answer 3 as the maximum, not 9.
  c->ManualRangedDistance->Max = 9;
  EXPECT_EQ(units.GetUnitAttribute(UnitTypeEnum::Archer, 1)->ManualRangedDistance->Max, 3);
}

// The text holds the kind, the row index after clamping and the number of rows: level 5 on three
// rows is reported as "2 3", not as "5 3".
TEST(SettingsUnits, AMissingRowPartIsReportedWithKindLevelAndCount) {
  UnitsGameSettings units = MakeUnits();
  // Only the last row loses its Core part; the level asked for below has to clamp to that row to
  // meet the error.
  units.Settings.At(UnitTypeEnum::Archer)->InitSettings[2]->Core = nullptr;
  try {
    units.GetUnitAttribute(UnitTypeEnum::Archer, 5);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Archer 2 3 Object reference not set to an instance of an object.");
  }
}

// The path type without the record: as the record's for every kind and level (rows of each
// path type, a kind without rows, an unknown kind), and the record's error for a missing part.
TEST(SettingsUnits, PathTypeAnswersAsTheAttributeRecord) {
  UnitsGameSettings units = MakeUnits();
  using Torvane::CommonsEntity::CoreGame::UnitPathTypeEnum;
  auto& rows = units.Settings.At(UnitTypeEnum::Archer)->InitSettings;
  // Rows 0 and 2 get different path types and row 1 keeps its default, so a lookup that picks the
  // wrong row can be noticed.
  rows[0]->Core->TypePath = UnitPathTypeEnum::Water;
  rows[2]->Core->TypePath = UnitPathTypeEnum::Land;
  for (UnitTypeEnum kind : {UnitTypeEnum::Archer, UnitTypeEnum::Warrior, UnitTypeEnum::Golem}) {
    // Levels -1 and 5 lie outside the three rows, so the clamping of both lookups is compared as
    // well.
    for (int level : {-1, 0, 1, 2, 5}) {
      Torvane::CommonsEntity::MetaGame::UnitsLevelEntity levels;
      levels.UnitsData.Add(kind, level);
      EXPECT_EQ(units.GetUnitPathType(kind, levels), units.GetUnitAttribute(kind, levels)->UnitPathType)
          << static_cast<int>(kind) << " level " << level;
    }
  }
  // The path type is read from Core, yet a missing Ability must still raise the error, because
  // building the full record fails on it. A shortcut that looks at Core alone would answer where
  // the record throws. Level 4 clamps to row 2, the one edited here.
  rows[2]->Ability = nullptr;
  Torvane::CommonsEntity::MetaGame::UnitsLevelEntity top;
  top.UnitsData.Add(UnitTypeEnum::Archer, 4);
  EXPECT_THROW(units.GetUnitAttribute(UnitTypeEnum::Archer, top), std::runtime_error);
  try {
    units.GetUnitPathType(UnitTypeEnum::Archer, top);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Archer 2 3 Object reference not set to an instance of an object.");
  }
}

// The summon cost is looked up without clamping, unlike the attribute record: for three rows,
// levels 3 and -1 throw and level 2 gives cost 3.
TEST(SettingsUnits, LookupsFailForMissingKindsAndRows) {
  const UnitsGameSettings units = MakeUnits();
  EXPECT_THROW(units.GetUnitMeta(UnitTypeEnum::Golem), std::out_of_range);
  EXPECT_THROW(units.IsChampionUnit(UnitTypeEnum::Golem), std::out_of_range);
  EXPECT_THROW(units.GetSummonCost(UnitTypeEnum::Golem, 0), std::out_of_range);
  EXPECT_THROW(units.GetSummonCost(UnitTypeEnum::Archer, 3), std::out_of_range);
  EXPECT_THROW(units.GetSummonCost(UnitTypeEnum::Archer, -1), std::out_of_range);
  EXPECT_EQ(units.GetSummonCost(UnitTypeEnum::Archer, 2), 3);
  // Clamping needs at least one row to land on, so an empty list throws even for level 0.
  EXPECT_THROW(units.Settings.At(UnitTypeEnum::Warrior)->GetSettingsForLevel(0), std::out_of_range);
}

// The next level of 0 is row 1 with health 20. The next level of 2 would be 3, which does not
// exist, so the last row with health 30 is given again.
TEST(SettingsUnits, LevelRowsClampAndNextLevelOfTheLastIsTheLast) {
  const UnitsGameSettings units = MakeUnits();
  const UnitSettings& archer = *units.Settings.At(UnitTypeEnum::Archer);
  EXPECT_EQ(archer.GetSettingsForLevel(-1)->Core->Health, 10);
  EXPECT_EQ(archer.GetSettingsForLevel(1)->Core->Health, 20);
  EXPECT_EQ(archer.GetSettingsForNextLevel(0)->Core->Health, 20);
  EXPECT_EQ(archer.GetSettingsForNextLevel(2)->Core->Health, 30);
  // The comparison depends on order: Archer is listed before Warrior, as MakeUnits adds them.
  EXPECT_EQ(units.UnitsTypeList(), (std::vector<UnitTypeEnum>{UnitTypeEnum::Archer, UnitTypeEnum::Warrior}));
}

// The special attack is Ranged only if ranged damage is above the strike count; 2 against 2 gives
// Charge. The normal attack is Ranged only if ranged damage is above melee damage; 5 against 5
// gives Melee. The damage reported is that of the side chosen, so 1 against 7 gives Melee with 7.
TEST(SettingsUnits, AttackParametersFollowTheirTieRules) {
  struct Case {
    float ranged;
    int strikes;
    float melee;
    TypeAttackEnum special;
    TypeAttackEnum attack;
    float attackDamage;
  } cases[] = {
      {2, 2, 0, TypeAttackEnum::Charge, TypeAttackEnum::Ranged, 2},
      {5, 5, 1, TypeAttackEnum::Charge, TypeAttackEnum::Ranged, 5},
      {5, 1, 5, TypeAttackEnum::Ranged, TypeAttackEnum::Melee, 5},
      {1, 2, 7, TypeAttackEnum::Charge, TypeAttackEnum::Melee, 7},
      {3, 1, 2, TypeAttackEnum::Ranged, TypeAttackEnum::Ranged, 3},
  };
  for (const Case& c : cases) {
    UnitAttribute a;
    a.ManualRangedDamage = c.ranged;
    a.StrikeCount = c.strikes;
    a.MeleeDamage = c.melee;
    EXPECT_EQ(a.GetSpecialParam().type, c.special) << c.ranged << " " << c.strikes << " " << c.melee;
    EXPECT_EQ(a.GetAttackParam().type, c.attack) << c.ranged << " " << c.strikes << " " << c.melee;
    EXPECT_FLOAT_EQ(a.GetAttackParam().damage, c.attackDamage);
  }
  // A default attribute ties as well, so it answers Charge, with a value of 0.
  EXPECT_EQ(UnitAttribute().GetSpecialParam(), UnitAttribute::SpecialParam(TypeAttackEnum::Charge, 0));
}

// The limit is strict: melee 3.0 is not enough and 3.5 is. A tie with ranged damage still counts,
// so 4 against 4 is aggressive and 4 against 5 is not.
TEST(SettingsUnits, AggressiveNeedsMeleeAboveThreeAndNotBelowRanged) {
  struct Case {
    float melee, ranged;
    bool aggressive;
  } cases[] = {{3.0f, 0, false}, {3.5f, 0, true}, {4, 4, true}, {4, 5, false}};
  for (const Case& c : cases) {
    UnitAttribute a;
    a.MeleeDamage = c.melee;
    a.ManualRangedDamage = c.ranged;
    EXPECT_EQ(a.IsAggressiveUnit(), c.aggressive) << c.melee << " " << c.ranged;
  }
}

// Because the first hyphen splits the text, "-5" has an empty first number and is refused, not
// read as minus five. "1-2x" shows that text left over after a number is an error too. The kind of
// exception is left open.
TEST(SettingsRanges, ParseFromStringTakesOneNumberOrTwoAroundTheFirstHyphen) {
  auto five = TableRangedAttribute::ParseFromString("5");
  EXPECT_EQ(five->MinValue, 5);
  EXPECT_EQ(five->MaxValue, 5);
  auto range = TableRangedAttribute::ParseFromString("2-7");
  EXPECT_EQ(range->MinValue, 2);
  EXPECT_EQ(range->MaxValue, 7);
  for (const char* bad : {"2-", "-5", "", "x", "1-2x"}) {
    EXPECT_ANY_THROW(TableRangedAttribute::ParseFromString(bad)) << bad;
  }
}

// The other range is a separate object each time, so only equal bounds can make it match. A null
// argument is answered with false and does not throw.
TEST(SettingsRanges, RangeEntityComparesByValueAndPrints) {
  RangeEntity a(1, 3);
  EXPECT_TRUE(a.Equals(std::make_shared<RangeEntity>(1, 3).get()));
  EXPECT_FALSE(a.Equals(std::make_shared<RangeEntity>(1, 4).get()));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_EQ(RangeEntity(0, 2).ToString(), "0-2");
}

}  // namespace
