/*
 * Checks the life of a building through its rules: validating and creating it, having an enemy
 * destroy it, and having its owner disassemble it. Farms sets up the prices and yields, and Raid
 * extends it with a finished farm and an enemy unit beside it. Destruction takes two steps, an
 * order that is only recorded and an upkeep that carries it out, whereas creation and disassembly
 * take effect at once. Several tests add a windmill after the farm is built, to tell the yield
 * stored at creation from the yield computed now.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/buildings/DestroyBuildingRules.h"
#include "rules/buildings/DisassembleBuildingRules.h"
#include "rules/tests/TileFixture.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {
namespace {

using BuildingRules::CreateBuildingRules;
using Buildings::DestroyBuildingBlockReason;
using Buildings::DestroyBuildingRules;
using Buildings::DisassembleBuildingBlockReason;
using Buildings::DisassembleBuildingRules;

// A farm on crops gives 2 food and 1 coin, and 1 more of each per windmill next to it.
struct Farms : TileMatch {
  Farms() {
    // The second argument is the price: the tests below see 3 coins refused and 4 accepted.
    auto& farm = Kind(BuildingTypeEnum::Farm, 4);
    farm.RequredResourceOnTile = {ResourceTypeEnum::Crop};
    farm.FoodForCreate = 2;
    farm.CoinForCreate = 1;
    farm.BonusAroundTypeBuilding = {BuildingTypeEnum::Windmill};
    farm.BonusAroundCellFoodPerCreate = 1;
    farm.BonusAroundCellCoinPerCreate = 1;
    farm.IsRemoveResourceOnBuild = true;
    farm.DisassembleBuildingCost = 3;
    farm.DisassembleBuildingBonus = 1;
    Kind(BuildingTypeEnum::Windmill, 2);
    // This is the one crop the fixture places, so the tests build their farms on (1,1).
    b.Resource({1, 1}, ResourceTypeEnum::Crop);
  }
  // Returns the block reason and also checks that the boolean result agrees with it, so each call
  // tests both outputs.
  ActionBlockReason Validate(BuildingTypeEnum type, const Tile& tile) {
    ActionBlockReason reason = ActionBlockReason::None;
    const bool ok = CreateBuildingRules::ValidateBuilding(State(), a->Id, type, tile, reason);
    EXPECT_EQ(ok, reason == ActionBlockReason::None);
    return reason;
  }
};

// Each step clears the obstacle before it, so the next reason can show. Coins are raised to
// exactly the price of 4 before the enemy unit arrives, which leaves that unit as the only thing
// in the way.
TEST(CreateBuilding, ValidationNamesTheFirstFailure) {
  Farms m;
  EXPECT_EQ(m.Validate(BuildingTypeEnum::Farm, {1, 2}), ActionBlockReason::NoFitAction);    // no crop there
  EXPECT_EQ(m.Validate(BuildingTypeEnum::Palace, {1, 1}), ActionBlockReason::NoFitAction);  // no such kind
  m.a->Coins.SetValue(3);
  EXPECT_EQ(m.Validate(BuildingTypeEnum::Farm, {1, 1}), ActionBlockReason::NotEnoughCoin);
  m.a->Coins.SetValue(4);
  auto enemy = m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {1, 1});
  EXPECT_EQ(m.Validate(BuildingTypeEnum::Farm, {1, 1}), ActionBlockReason::EnemyUnitBlock);
  enemy->RoundData->IsMoved = true;  // it only passes through this round
  EXPECT_EQ(m.Validate(BuildingTypeEnum::Farm, {1, 1}), ActionBlockReason::None);
}

TEST(CreateBuilding, PaysYieldsAndClearsTheTile) {
  Farms m;
  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Windmill, {1, 2});
  // If this windmill were counted, the farm would give 4 food and 3 coins instead of 3 and 2.
  m.b.AddBuilding(*m.capitalE, BuildingTypeEnum::Windmill, {5, 5});  // not A's, not next to it
  // With 2 food stored, the farm's 3 bring the city to 5, which is just enough for the level-up:
  // the level reads 1 afterwards and the food 0.
  m.capitalA->Food.Set(2);
  const Common::Guid id = Common::Guid::NewGuid();

  // The preview must report the same yields as the real creation and leave the state alone: the
  // city still has only its windmill, and the crop is still on the tile.
  const auto preview =
      CreateBuildingRules::GetPotentialBenefits(m.State(), m.a->Id, BuildingTypeEnum::Farm, {1, 1}, id);
  EXPECT_EQ(preview.FoodForCreate, 3);
  EXPECT_EQ(preview.CoinsForCreate, 2);
  EXPECT_TRUE(preview.CityLevelUp);
  EXPECT_EQ(m.capitalA->Buildings.Count(), 1);
  EXPECT_EQ(m.Cell({1, 1}).ResourceType, ResourceTypeEnum::Crop);

  const auto detail = CreateBuildingRules::CreateBuilding(m.State(), m.a->Id, BuildingTypeEnum::Farm, {1, 1}, id);
  // Starts from 10 coins, pays the price of 4 and gains 2, one from the farm itself and one from
  // the adjacent windmill.
  EXPECT_EQ(m.a->Coins.GetValue(), 10 - 4 + 2);
  EXPECT_EQ(detail.FoodForCreate, 3);
  EXPECT_EQ(detail.Building->Id, id);
  EXPECT_EQ(detail.Building->CityId, m.capitalA->Id());
  EXPECT_EQ(detail.Building->FoodPerCreate, 3);
  EXPECT_EQ(detail.City, m.capitalA);
  EXPECT_TRUE(detail.CityLevelUp);
  EXPECT_TRUE(m.capitalA->RoundData->LevelUpInRound.Get());
  EXPECT_EQ(m.capitalA->Level.Get(), 1);
  EXPECT_EQ(m.capitalA->Food.Get(), 0);
  EXPECT_TRUE(detail.RemoveResource);
  EXPECT_FALSE(detail.RemoveEnvResource);
  EXPECT_EQ(m.Cell({1, 1}).ResourceType, ResourceTypeEnum::None);
}

// The farm is built before any windmill exists, so it stores a yield of 2 food. The raider at
// (0,0) touches the farm at (1,1) diagonally, which is close enough to destroy it.
struct Raid : Farms {
  std::shared_ptr<Building> farm;
  std::shared_ptr<Unit> raider;
  CalculateLog log{Common::Guid(), 1, "test"};
  Raid() {
    farm = CreateBuildingRules::CreateBuilding(State(), a->Id, BuildingTypeEnum::Farm, {1, 1}, Common::Guid::NewGuid())
               .Building;
    raider = b.AddUnit(*e, UnitTypeEnum::Warrior, {0, 0});
  }
  // Player A is passed as the building's owner whoever acts, so passing A as the actor too
  // produces the own-building case.
  DestroyBuildingBlockReason Validate(const Player& actor, const Unit& unit) {
    DestroyBuildingBlockReason reason = DestroyBuildingBlockReason::None;
    DestroyBuildingRules::Validate(State(), actor, unit.Id, *a, farm->Id, reason);
    return reason;
  }
  // Records the order on the acting player's round data without touching the building;
  // DestroyBuildings later does the work.
  std::shared_ptr<Intents::Items::DestroyBuildingIntent> Order(Player& actor, const Unit& unit) {
    auto intent = std::make_shared<Intents::Items::DestroyBuildingIntent>(a->Id, unit.Id, farm->Id);
    intent->PlayerId = actor.Id;
    DestroyBuildingRules::PrepareDestroyBuilding(State(), actor, intent);
    return intent;
  }
};

TEST(DestroyBuilding, OnlyALivingEnemyUnitNextToTheBuilding) {
  Raid m;
  EXPECT_EQ(m.Validate(*m.e, *m.raider), DestroyBuildingBlockReason::None);
  auto own = m.b.AddUnit(*m.a, UnitTypeEnum::Warrior, {1, 1});
  EXPECT_EQ(m.Validate(*m.a, *own), DestroyBuildingBlockReason::OwnBuilding);
  EXPECT_EQ(m.Validate(*m.e, *own), DestroyBuildingBlockReason::DeadUnit);  // not B's unit
  // Two columns away from the farm, so no longer adjacent.
  m.raider->Position = Tile(3, 1);
  EXPECT_EQ(m.Validate(*m.e, *m.raider), DestroyBuildingBlockReason::FarFromBuilding);
  // The unit is now both dead and too far away, and the answer shows that the dead test comes
  // first.
  m.raider->RealAttribute->Health = 0;
  EXPECT_EQ(m.Validate(*m.e, *m.raider), DestroyBuildingBlockReason::DeadUnit);
  m.raider->RealAttribute->Health = 5;
  EXPECT_EQ(m.Validate(*m.e, *m.raider), DestroyBuildingBlockReason::FarFromBuilding);
  // The raider is still out of reach here, so a missing building is reported ahead of the
  // distance.
  CityBuildingExtension::RemoveBuilding(*m.capitalA, m.farm->Id);
  EXPECT_EQ(m.Validate(*m.e, *m.raider), DestroyBuildingBlockReason::NoBuilding);
}

// Two players order the destruction of the same farm, and the upkeep must charge the city and
// report the event only once, for the raider's order.
TEST(DestroyBuilding, UpkeepTakesTheStoredFoodOnce) {
  Raid m;
  auto third = m.b.AddPlayer(PlayerId("C"));
  auto other = m.b.AddUnit(*third, UnitTypeEnum::Warrior, {2, 1});
  m.Order(*m.e, *m.raider);
  m.Order(*third, *other);
  EXPECT_EQ(m.e->RoundData->DestroyBuildings.size(), 1u);
  EXPECT_TRUE(m.raider->RoundData->IsDestroyBuilding);
  EXPECT_EQ(m.capitalA->Buildings.Count(), 1);  // nothing happens before the upkeep

  // A windmill next to the farm now would change its yield; the city still loses the stored 2.
  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Windmill, {1, 2});
  // The stored yield of 2 leaves 7 - 2 = 5 food. Using the present yield of 3, with the new
  // windmill, would leave 4.
  m.capitalA->Food.Set(7);
  const auto events = DestroyBuildingRules().DestroyBuildings(m.Server(), m.log);
  ASSERT_EQ(events.size(), 1u);  // the second order finds nothing left to destroy
  const auto& event = dynamic_cast<const PhaseEvents::Items::DestroyBuildingPhaseEvent&>(*events[0]);
  EXPECT_EQ(event.PlayerId, m.e->Id);
  EXPECT_EQ(event.DestroyingBuildingOwner, m.a->Id);
  EXPECT_EQ(event.BuildingId, m.farm->Id);
  EXPECT_EQ(event.Tile, Tile(1, 1));
  EXPECT_EQ(event.UnitId, m.raider->Id);
  EXPECT_EQ(m.capitalA->Food.Get(), 5);
  // The building that remains is the windmill added above.
  EXPECT_EQ(m.capitalA->Buildings.Count(), 1);
  EXPECT_EQ(m.e->StatisticsManager->ListTypeDestroyedBuilding, std::vector<BuildingTypeEnum>{BuildingTypeEnum::Farm});
  EXPECT_EQ(m.a->StatisticsManager->ListTypeLostBuilding, std::vector<BuildingTypeEnum>{BuildingTypeEnum::Farm});
  EXPECT_NE(m.log.GetLog().find("Destroy building - player B; steal player A; building id " + m.farm->Id.ToString() +
                                ", remove food 2, result food in city 5"),
            std::string::npos);
}

// The order was valid when given, so the upkeep has to check the unit again. A dead unit yields no
// event and no log line, and the farm stays.
TEST(DestroyBuilding, AnOrderWhoseUnitDiedIsDroppedSilently) {
  Raid m;
  m.Order(*m.e, *m.raider);
  m.raider->RealAttribute->Health = 0;
  const std::string before = m.log.GetLog();
  EXPECT_TRUE(DestroyBuildingRules().DestroyBuildings(m.Server(), m.log).empty());
  EXPECT_EQ(m.log.GetLog(), before);
  EXPECT_EQ(m.capitalA->Buildings.Count(), 1);
}

TEST(DisassembleBuilding, OwnBuildingForAFeeWithTheFoodOfNow) {
  Raid m;  // the farm stored 2 food
  DisassembleBuildingBlockReason reason = DisassembleBuildingBlockReason::None;
  // The lookup goes through the given player's cities, so another player's building is reported as
  // having no city.
  EXPECT_FALSE(DisassembleBuildingRules::Validate(m.State(), m.e->Id, m.farm->Id, reason));
  EXPECT_EQ(reason, DisassembleBuildingBlockReason::NoCity);
  m.a->Coins.SetValue(2);
  EXPECT_FALSE(DisassembleBuildingRules::Validate(m.State(), m.a->Id, m.farm->Id, reason));
  EXPECT_EQ(reason, DisassembleBuildingBlockReason::NoCoins);
  m.a->Coins.SetValue(3);
  EXPECT_TRUE(DisassembleBuildingRules::Validate(m.State(), m.a->Id, m.farm->Id, reason));

  // Unlike destruction, disassembly charges the current yield: 2 from the farm plus 1 for this
  // adjacent windmill.
  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Windmill, {2, 1});  // now it would give 3
  m.capitalA->Food.Set(4);
  const auto detail = DisassembleBuildingRules::DisassembleBuilding(m.State(), m.farm->Id);
  EXPECT_EQ(detail.SpendFood, 3);
  EXPECT_EQ(detail.Cost, 3);
  EXPECT_EQ(detail.CoinBonusForDissemble, 1);
  EXPECT_EQ(detail.building, m.farm);
  EXPECT_EQ(detail.City, m.capitalA);
  // The fee of 3 is paid out of 3 coins and the bonus of 1 comes back, leaving 1. Food likewise
  // goes from 4 to 4 - 3 = 1.
  EXPECT_EQ(m.a->Coins.GetValue(), 1);
  EXPECT_EQ(m.capitalA->Food.Get(), 1);
  EXPECT_EQ(m.capitalA->Buildings.Count(), 1);
  EXPECT_EQ(m.Cell({1, 1}).ResourceType, ResourceTypeEnum::None);  // the crop does not come back
  try {
    // The farm is gone after the first call, so a repeat must throw; reaching the next line means
    // it did not.
    DisassembleBuildingRules::DisassembleBuilding(m.State(), m.farm->Id);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "building in city not found");
  }
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
