/*
 * Checks what recruiting does to the game state and which recruiting actions a city or port
 * offers. CreateUnitRules validates and then creates: the new unit is placed, registered with
 * player and city, and paid for. UnitFactory builds the unit itself from the settings row of the
 * owner's level, and CityActionFactory turns the available kinds into actions. The tests use the
 * Recruiting scene, in which a Warrior costs 3 coins and a Boat 4, and several build on state left
 * by their earlier steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/enums/UnitGroupEnum.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/BuildingAttribute.h"
#include "model/state/city/CityExtension.h"
#include "rules/tests/RecruitingScene.h"
#include "rules/units/CityActionFactory.h"
#include "rules/units/CreateUnitAction.h"
#include "rules/units/CreateUnitRules.h"
#include "rules/units/UnitFactory.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {
namespace {

using CoreGameEnums::UnitGroupEnum;
using Reason = ActionBlockReasonCreateUnit;

TEST(CreateUnitRules, ValidateStopsAtTheFirstReasonAndTheListHoldsAllWithTechnologyLast) {
  Recruiting r;
  // Exactly the Warrior's cost, which is enough for an empty list of reasons.
  r.blue->Coins.SetValue(3);
  EXPECT_TRUE(CreateUnitRules::ValidateAllBlockReasons(r.S(), *r.blue, *r.enemyCity, std::nullopt, UnitTypeEnum::Warrior)
                  .empty());
  // Four obstacles are set up together: no coins, a missing technology, too high a population cost
  // and an occupied tile.
  r.red->Coins.SetValue(0);
  r.Meta(UnitTypeEnum::Warrior).TechnologyType = TechnologyEnum::Fishing;
  r.Row(UnitTypeEnum::Warrior).Core->PopulationCost = 9;
  r.Add(*r.red, UnitTypeEnum::Warrior, {1, 1});
  EXPECT_EQ(r.First(UnitTypeEnum::Warrior), Reason::TileBlockedByOtherUnit);
  // The full list puts technology last, but Validate tests it before coins and population, as the
  // check after clearing the units shows. The first reason from one is therefore not a guide to
  // the order of the other.
  EXPECT_EQ(r.All(UnitTypeEnum::Warrior), (Reasons{Reason::TileBlockedByOtherUnit, Reason::NotEnoughCoin,
                                                   Reason::CityPopulationLimit, Reason::HaveNotTechnology}));
  // A unit is registered with both its player and its city, so both collections are emptied.
  r.red->Units.Clear();
  r.city->Units.Clear();
  EXPECT_EQ(r.First(UnitTypeEnum::Warrior), Reason::HaveNotTechnology);

  // A bot without the allowed list hears both bot reasons; a missing building ends the list.
  r.red->TypePlayer = TypePlayerEnum::Bot;
  r.Meta(UnitTypeEnum::Warrior).AvailableAI = false;
  r.S().GameSettings->Core->AISettings->BuildOnlyAllowedTypes = true;
  // NotAllowedTypes appears twice because the AvailableAI flag and the allowed list each add their
  // own entry; the list is not freed of duplicates.
  EXPECT_EQ(r.All(UnitTypeEnum::Warrior), (Reasons{Reason::NotEnoughCoin, Reason::CityPopulationLimit,
                                                   Reason::NotAllowedTypes, Reason::NotAllowedTypes,
                                                   Reason::HaveNotTechnology}));
  // Missing settings do not end the list, but an unknown building does: the player still has no
  // coins, and yet no coin reason follows.
  EXPECT_EQ(r.All(UnitTypeEnum::BlackKnight, Common::Guid::NewGuid()),
            (Reasons{Reason::NoConfigDataForUnit, Reason::NotBuildingInTile}));
}

TEST(CreateUnitRules, RecruitingPlacesChargesAndMarksTheUnit) {
  Recruiting r;
  // The caller chooses the id, and the unit must be found under it in both the player's and the
  // city's collections.
  const Common::Guid id = Common::Guid::NewGuid();
  auto unit = CreateUnitRules::CreateUnit(r.S(), *r.red, *r.city, std::nullopt, UnitTypeEnum::Warrior, id);
  EXPECT_EQ(unit->Id, id);
  EXPECT_EQ(r.red->Units.Get(id), unit);
  EXPECT_TRUE(r.city->Units.Contains(id));
  EXPECT_EQ(unit->CityId, r.city->Id());
  EXPECT_EQ(unit->PlayerId, r.red->Id);
  EXPECT_EQ(unit->Position, Tile(1, 1));
  // Where it stands is its round-start tile, so it is no stop for others on (0, 0).
  EXPECT_EQ(unit->RoundData->StartRoundPosition, Tile(1, 1));
  EXPECT_EQ(unit->RoundData->StartRoundTypeUnit, UnitTypeEnum::Warrior);
  EXPECT_TRUE(unit->RoundData->IsBorn);
  // The player started with 10 coins and paid 3.
  EXPECT_EQ(r.red->Coins.GetValue(), 7);
  EXPECT_EQ(unit->RealAttribute->Health, unit->Attribute->Health);
  // The live values are a separate object with equal content, so changing the unit's health leaves
  // its base attributes alone. The nested Ability must be separate too, as a shallow copy would
  // still share it.
  EXPECT_NE(unit->RealAttribute, unit->Attribute);
  EXPECT_NE(unit->RealAttribute->Ability, unit->OriginTypeRealAttribute->Ability);

  // With the port's id the unit appears on the port's tile (2, 0), and 7 - 4 leaves 3 coins.
  auto boat = CreateUnitRules::CreateUnit(r.S(), *r.red, *r.city, r.port->Id, UnitTypeEnum::Boat,
                                          Common::Guid::NewGuid());
  EXPECT_EQ(boat->Position, Tile(2, 0));
  EXPECT_EQ(r.red->Coins.GetValue(), 3);

  // An id already taken fails before anything is charged; an unknown port as well.
  EXPECT_THROW(CreateUnitRules::CreateUnit(r.S(), *r.red, *r.city, std::nullopt, UnitTypeEnum::Warrior, id),
               std::invalid_argument);
  EXPECT_THROW(CreateUnitRules::CreateUnit(r.S(), *r.red, *r.city, Common::Guid::NewGuid(), UnitTypeEnum::Boat,
                                           Common::Guid::NewGuid()),
               std::out_of_range);
  // Three coins and two units, as before the two failed calls: a throwing CreateUnit leaves
  // neither a charge nor a half-registered unit.
  EXPECT_EQ(r.red->Coins.GetValue(), 3);
  EXPECT_EQ(r.red->Units.Count(), 2);
}

TEST(CreateUnitRules, ChampionsCostTokensAndStayBlockedAfterDeath) {
  Recruiting r;
  r.b.UnitKind(UnitTypeEnum::Goat, {.Cost = 1, .Group = UnitGroupEnum::Champions});
  r.Row(UnitTypeEnum::Goat).Core->SummonCost = 2;
  r.red->SummonToken.Set(3);
  ASSERT_EQ(r.First(UnitTypeEnum::Goat), Reason::None);
  auto goat = CreateUnitRules::CreateUnit(r.S(), *r.red, *r.city, std::nullopt, UnitTypeEnum::Goat, Common::Guid::NewGuid());
  // 3 tokens less the summon cost of 2. The coin cost of 1 is separate from this.
  EXPECT_EQ(r.red->SummonToken.Get(), 1);
  EXPECT_EQ(r.red->StatisticsManager->SummonedChamptions, std::vector<UnitTypeEnum>{UnitTypeEnum::Goat});
  EXPECT_EQ(r.red->StatisticsManager->CreatedChampions, 1);
  PlayersUnitsManagment::RemoveUnit(*r.red, *goat);
  // Five tokens cover the cost of 2 and the Goat is off the field, so the summoning history is
  // what still blocks it.
  r.red->SummonToken.Set(5);
  EXPECT_EQ(r.First(UnitTypeEnum::Goat), Reason::ChamptionAlreadySummoned);
}

TEST(UnitFactory, APopulationOverrideChangesOnlyTheLiveValues) {
  Recruiting r;
  r.Row(UnitTypeEnum::Warrior).Core->Health = 12;
  // This overload takes no city. Its last argument replaces the population cost in RealAttribute
  // with 0, while Attribute keeps the 1 from the settings.
  auto unit = UnitFactory::GenerateUnit(UnitTypeEnum::Warrior, *r.red, {4, 4}, Common::Guid::NewGuid(), *r.S().GameSettings, 0);
  EXPECT_EQ(unit->RealAttribute->PopulationCost, 0);
  EXPECT_EQ(unit->Attribute->PopulationCost, 1);
  EXPECT_EQ(unit->RealAttribute->Health, 12);
  EXPECT_TRUE(unit->CityId.IsEmpty());
  EXPECT_FALSE(r.city->Units.Contains(unit->Id));
  EXPECT_EQ(unit->RoundData->StartRoundPosition, Tile(4, 4));
  // The factory does not mark the unit as born; in this file that mark is seen on units made
  // through CreateUnitRules::CreateUnit.
  EXPECT_FALSE(unit->RoundData->IsBorn);

  // Stats come from the owner's level of the kind.
  r.Row(UnitTypeEnum::Warrior);
  auto second = std::make_shared<GameSettings::Units::UnitLevelSettings>(r.Row(UnitTypeEnum::Warrior));
  // Copying the level row copies its Core pointer, not the settings behind it. Without a Core of
  // its own, the new row would share the first level's values, and setting Health to 20 would
  // change both.
  second->Core = std::make_shared<GameSettings::Units::CoreUnitSettings>(*second->Core);
  second->Core->Health = 20;
  r.S().GameSettings->Units->Settings.At(UnitTypeEnum::Warrior)->InitSettings.push_back(second);
  // Levels count from zero, so 1 selects the row just appended after the first.
  r.red->PlayerStartData->UnitsLevels->SetLevelUnit(UnitTypeEnum::Warrior, 1);
  // The overload with a city adds the unit to that city's collection, unlike the one used above.
  auto veteran = UnitFactory::GenerateUnit(UnitTypeEnum::Warrior, *r.red, {4, 5}, Common::Guid::NewGuid(), *r.city,
                                           *r.S().GameSettings);
  EXPECT_EQ(veteran->Attribute->Health, 20);
  EXPECT_EQ(veteran->RealAttribute->Health, 20);
  EXPECT_TRUE(r.city->Units.Contains(veteran->Id));
}

TEST(CityActionFactory, LandKindsForTheCityWaterKindsForPortsInKindOrder) {
  Recruiting r;
  r.b.UnitKind(UnitTypeEnum::Archer, {.Cost = 5});
  r.b.UnitKind(UnitTypeEnum::ArrowShip, {.Cost = 6, .Path = UnitPathTypeEnum::Water});
  r.b.UnitKind(UnitTypeEnum::Spearman, {.Cost = 2});
  // Spearman is a land kind but closed to players, so the city offers two kinds instead of three.
  r.Meta(UnitTypeEnum::Spearman).AvailablePlayer = false;
  r.Row(UnitTypeEnum::Archer).Core->Cost = 7;  // the row of the player's level decides

  const auto land = CityActionFactory::GetCreateUnitActions(r.S(), *r.city, r.red->Id);
  ASSERT_EQ(land.size(), 2u);
  EXPECT_EQ(land[0]->UnitTypeEnum, UnitTypeEnum::Warrior);  // 3 comes before 4
  EXPECT_EQ(land[0]->Cost, 3);
  EXPECT_EQ(land[1]->UnitTypeEnum, UnitTypeEnum::Archer);
  EXPECT_EQ(land[1]->Cost, 7);
  // No building id means that the unit is recruited on the city's own tile.
  EXPECT_FALSE(land[0]->BuildingId);

  CityActionFactory::UserActionList port;
  // Appends to the caller's list; true selects the water kinds. No particular port is named, so
  // this lists kinds and does not check a tile.
  CityActionFactory::AddAvalibleToBuildUnitToList(r.S(), port, true, r.red->Id);
  ASSERT_EQ(port.size(), 2u);
  EXPECT_EQ(dynamic_cast<const CreateUnitAction&>(*port[0]).UnitTypeEnum, UnitTypeEnum::ArrowShip);
  EXPECT_EQ(dynamic_cast<const CreateUnitAction&>(*port[1]).UnitTypeEnum, UnitTypeEnum::Boat);

  Reason reason = Reason::None;
  EXPECT_TRUE(CityActionFactory::IsCreateUnitActionAvailable(*land[0], r.S(), r.red->Id, *r.city, std::nullopt, reason));
  // The same land action is refused once the port is given as the place: the building argument
  // decides where the unit is checked, even though the action itself names none.
  EXPECT_FALSE(CityActionFactory::IsCreateUnitActionAvailable(*land[0], r.S(), r.red->Id, *r.city, r.port->Id, reason));
  EXPECT_EQ(reason, Reason::WrongTypeUnitForTile);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
