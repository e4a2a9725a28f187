/*
 * Checks the two ways a player changes a tile: gathering, which pays and applies at once, and
 * terraforming, which is paid for when planned and applied at the upkeep. Planning puts an intent
 * into the player's RoundData; the upkeep goes through these intents, tests the tile again,
 * changes the map cell and returns an event for each item. A failed item yields an event too, and
 * its coins stay spent.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/enums/UnitEventType.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "rules/tests/TileFixture.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TerraformingRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {
namespace {

using Terraforming::ResourceGatheringBlockReason;
using Terraforming::ResourceGatheringRules;
using Terraforming::TerraformingRules;
using G = ResourceGatheringTypeEnum;

// Wraps Validate so that a test can compare a single value, and checks on the way that true comes
// with Ok and false with some other reason.
ResourceGatheringBlockReason Gather(TileMatch& m, G type, const Tile& tile) {
  ResourceGatheringBlockReason reason = ResourceGatheringBlockReason::Ok;
  const bool ok = ResourceGatheringRules::Validate(m.State(), m.a->Id, type, tile, reason);
  EXPECT_EQ(ok, reason == ResourceGatheringBlockReason::Ok);
  return reason;
}

TEST(ResourceGathering, ValidationOrder) {
  TileMatch m;
  // Both tiles carry fruits, but only (1, 1) lies in the land of A's city, so (4, 2) can show the
  // NoCity answer.
  m.b.Resource({1, 1}, ResourceTypeEnum::Fruits).Resource({4, 2}, ResourceTypeEnum::Fruits);
  m.a->Coins.SetValue(1);
  EXPECT_EQ(Gather(m, G::HarvestFruit, {4, 4}), ResourceGatheringBlockReason::NoCoins);  // before the city
  // Two coins are exactly the price, so from here on the coin test passes and the later tests get
  // their turn.
  m.a->Coins.SetValue(2);
  EXPECT_EQ(Gather(m, G::HarvestFruit, {4, 2}), ResourceGatheringBlockReason::NoCity);
  EXPECT_EQ(Gather(m, G::HarvestFish, {1, 1}), ResourceGatheringBlockReason::Other);
  // A value outside the enum is answered with Other and not with an exception.
  EXPECT_EQ(Gather(m, static_cast<G>(42), {1, 1}), ResourceGatheringBlockReason::Other);
  EXPECT_EQ(Gather(m, G::HarvestFruit, {1, 1}), ResourceGatheringBlockReason::NoAvailableAction);
  m.Learn(*m.a, TechnologyEnum::Foraging);
  auto enemy = m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {1, 1});
  // An enemy that has already moved does not hold the tile against the harvest.
  enemy->RoundData->IsMoved = true;
  EXPECT_EQ(Gather(m, G::HarvestFruit, {1, 1}), ResourceGatheringBlockReason::Ok);
  // An orchard that needs the fruits keeps them: the harvest is not offered at all.
  m.Kind(BuildingTypeEnum::Orchard).RequredResourceOnTile = {ResourceTypeEnum::Fruits};
  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Orchard, {1, 1});
  EXPECT_EQ(Gather(m, G::HarvestFruit, {1, 1}), ResourceGatheringBlockReason::Other);
}

TEST(ResourceGathering, PaysFeedsAndChangesTheTile) {
  struct Case {
    G type;
    ResourceTypeEnum resource;
    EnviromentResourceTypeEnum environment;
    ResourceTypeEnum resultResource;
    EnviromentResourceTypeEnum resultEnvironment;
    // Tells which layer of the tile changed. ChopForest removes the forest and keeps the fruits,
    // so it is true; HarvestFruit takes the fruits and leaves the forest, so it is false.
    bool environmentFlag;
  };
  using R = ResourceTypeEnum;
  using E = EnviromentResourceTypeEnum;
  const Case cases[] = {
      {G::HarvestFruit, R::Fruits, E::Forest, R::None, E::Forest, false},
      {G::ChopForest, R::Fruits, E::Forest, R::Fruits, E::None, true},
      {G::DemolishMountain, R::Mine, E::Mountain, R::Mine, E::Hill, true},
      {G::ChopGreatTree, R::None, E::GreatTree, R::None, E::Forest, true},
      {G::ChopCrop, R::Crop, E::None, R::None, E::None, false},
  };
  for (const auto& c : cases) {
    TileMatch m;
    m.b.Resource({1, 1}, c.resource).EnvResource({1, 1}, c.environment);
    // Four food and the one gathered are enough for a level-up, so each case also passes through
    // the city's growth.
    m.capitalA->Food.Set(4);
    const auto detail = ResourceGatheringRules::ResourceGathering(m.State(), m.a->Id, c.type, {1, 1});
    // Ten coins at the start, less the price of 2, plus 3 that come in during the same call: 11.
    EXPECT_EQ(m.a->Coins.GetValue(), 10 - 2 + 3);
    EXPECT_EQ(detail.City, m.capitalA);
    EXPECT_EQ(detail.Food, 1);
    EXPECT_TRUE(detail.CityLevelUp);
    EXPECT_EQ(m.capitalA->Level.Get(), 1);
    EXPECT_EQ(detail.IsEnvironmentResource, c.environmentFlag);
    EXPECT_EQ(m.Cell({1, 1}).ResourceType, c.resultResource);
    EXPECT_EQ(m.Cell({1, 1}).EnviromentResourceType, c.resultEnvironment);
    EXPECT_EQ(detail.ResultResourceType, c.resultResource);
    EXPECT_EQ(detail.ResultEnvironmentResourceType, c.resultEnvironment);
  }
}

// A match with a log for the upkeep and two shortcuts. Check only asks whether an item could be
// planned; Prepare runs the planning step, which spends the coins and queues the intent, so
// calling it changes what a later Check answers.
struct Terraform : TileMatch {
  CalculateLog log{Common::Guid(), 1, "test"};
  ActionBlockReason Check(TerraformingTypeEnum type, const Tile& tile) {
    ActionBlockReason reason = ActionBlockReason::None;
    const bool ok = TerraformingRules::PrepareValidate(State(), a->Id, type, tile, reason);
    EXPECT_EQ(ok, reason == ActionBlockReason::None);
    return reason;
  }
  void Prepare(TerraformingTypeEnum type, const Tile& tile) {
    auto intent = std::make_shared<Intents::Items::TerraformingIntent>();
    intent->PlayerId = a->Id;
    intent->Tile = tile;
    intent->TerraformingType = type;
    TerraformingRules::PrepareTerraforming(State(), a->Id, intent);
  }
};

TEST(Terraforming, PlanningChecksAndPays) {
  Terraform m;
  m.a->Coins.SetValue(1);
  EXPECT_EQ(m.Check(TerraformingTypeEnum::GrowForest, {1, 1}), ActionBlockReason::NotEnoughCoin);
  m.a->Coins.SetValue(2);
  // The fit of the action is tested before the technology: this test has not taught any yet, and
  // the great tree is still refused as NoFitAction.
  EXPECT_EQ(m.Check(TerraformingTypeEnum::GrowGreatTree, {1, 1}), ActionBlockReason::NoFitAction);
  EXPECT_EQ(m.Check(TerraformingTypeEnum::GrowForest, {1, 1}), ActionBlockReason::HaveNotTechnology);
  m.Learn(*m.a, TechnologyEnum::WoodsMastery);
  auto enemy = m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {1, 1});
  EXPECT_EQ(m.Check(TerraformingTypeEnum::GrowForest, {1, 1}), ActionBlockReason::EnemyUnitBlock);
  enemy->RoundData->IsMoved = true;
  EXPECT_EQ(m.Check(TerraformingTypeEnum::GrowForest, {1, 1}), ActionBlockReason::None);

  m.Prepare(TerraformingTypeEnum::GrowForest, {1, 1});
  EXPECT_EQ(m.a->Coins.GetValue(), 0);
  EXPECT_EQ(m.a->RoundData->TerraformingTiles.size(), 1u);
  EXPECT_EQ(m.Cell({1, 1}).EnviromentResourceType, EnviromentResourceTypeEnum::None);  // not before the upkeep
  // The coins are topped up because the coin test comes first and would hide the answer looked
  // for. The cell is still bare, but a forest is already queued for it.
  m.a->Coins.SetValue(2);
  EXPECT_EQ(m.Check(TerraformingTypeEnum::RaiseHill, {1, 1}), ActionBlockReason::NoFitAction);
}

TEST(Terraforming, UpkeepAppliesOrFailsWithoutRefund) {
  Terraform m;
  m.b.EnvResource({3, 3}, EnviromentResourceTypeEnum::Forest);
  m.Prepare(TerraformingTypeEnum::SlashAndBurn, {3, 3});
  m.Prepare(TerraformingTypeEnum::RaiseHill, {1, 1});
  // The enemy arrives after both items are paid for, so the second one fails at the upkeep and not
  // at planning.
  auto enemy = m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {1, 1});
  enemy->RoundData->IsMoved = true;  // at upkeep any enemy holds the tile
  // Taken after both payments, so the equal balance further down shows that the upkeep neither
  // refunds the failed item nor charges the other one again.
  const int coins = m.a->Coins.GetValue();
  const auto events = TerraformingRules().Terraforming(m.Server(), m.log);
  ASSERT_EQ(events.size(), 2u);
  // Events come in the order in which the items were queued. A cast to a reference throws
  // std::bad_cast if the event has another type, which fails the test.
  const auto& done = dynamic_cast<const PhaseEvents::Items::TerraformingPhaseEvent&>(*events[0]);
  EXPECT_TRUE(done.IsSuccess);
  EXPECT_EQ(done.ResourceGatheringType, TerraformingTypeEnum::SlashAndBurn);
  EXPECT_EQ(done.ResultResourceType, ResourceTypeEnum::Crop);
  EXPECT_EQ(done.ResultEnvironmentResourceType, EnviromentResourceTypeEnum::None);
  // False although the forest goes as well: the change counts as one of the resource layer, where
  // Crop appears.
  EXPECT_FALSE(done.IsEnvironmentResource);
  EXPECT_EQ(m.Cell({3, 3}).ResourceType, ResourceTypeEnum::Crop);
  const auto& failed = dynamic_cast<const PhaseEvents::Items::TerraformingPhaseEvent&>(*events[1]);
  EXPECT_FALSE(failed.IsSuccess);
  EXPECT_EQ(failed.Tile, Tile(1, 1));
  EXPECT_EQ(m.Cell({1, 1}).EnviromentResourceType, EnviromentResourceTypeEnum::None);
  EXPECT_EQ(m.a->Coins.GetValue(), coins);
  const std::string log = m.log.GetLog();
  EXPECT_NE(log.find("[Handler:TerraformingRules]Terraforming item: tile=Tile 3,3 cost=2"), std::string::npos);
  EXPECT_NE(log.find("[Handler:TerraformingRules][NotValid]Terraforming item: tile=Tile 1,1"), std::string::npos);
}

TEST(Terraforming, UnitsThatCannotStandOnTheNewTileDie) {
  Terraform m;
  auto mine = m.b.AddUnit(*m.a, UnitTypeEnum::Warrior, {1, 1});
  // Shared by the listeners of both matches. TerraformingItem reports the units to kill but does
  // not raise their death, so the first listener adds nothing and the total of 1 at the end comes
  // from the upkeep.
  int dying = 0;
  mine->Events.AddListener([&](UnitEventType type, const std::any&) { dying += type == UnitEventType::Die; });
  const auto detail =
      TerraformingRules::TerraformingItem(m.State(), m.a.get(), TerraformingTypeEnum::GrowGreatTree, {1, 1});
  EXPECT_EQ(detail.KillUnits, TerraformingRules::Units{mine});
  EXPECT_TRUE(TerraformingRules::TerraformingItem(m.State(), m.a.get(), TerraformingTypeEnum::PumpSpring, {2, 1})
                  .KillUnits.empty());

  // At upkeep the unit hears its death and leaves its owner.
  Terraform u;
  auto unit = u.b.AddUnit(*u.a, UnitTypeEnum::Warrior, {1, 1});
  unit->Events.AddListener([&](UnitEventType type, const std::any&) { dying += type == UnitEventType::Die; });
  auto intent = std::make_shared<Intents::Items::TerraformingIntent>();
  intent->Tile = Tile(1, 1);
  intent->TerraformingType = TerraformingTypeEnum::RaiseMountain;
  // Put straight into the queue, without the planning step and with PlayerId left unset; the
  // upkeep still applies it.
  u.a->RoundData->TerraformingTiles.push_back(intent);
  TerraformingRules().Terraforming(u.Server(), u.log);
  EXPECT_EQ(dying, 1);
  EXPECT_FALSE(u.a->Units.ContainsKey(unit->Id));
  EXPECT_EQ(u.Cell({1, 1}).EnviromentResourceType, EnviromentResourceTypeEnum::Mountain);
}

TEST(Terraforming, AppliedChanges) {
  // A cell on its own is enough, since GetAppliedChange works out the result from the cell and the
  // type and needs no map or player.
  Map::Cell hill;
  hill.EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
  hill.ResourceType = ResourceTypeEnum::Fruits;
  // The two layers follow their own rules: a spring replaces the fruits and keeps the hill, a
  // mountain clears the fruits, and a new forest leaves them.
  const auto spring = TerraformingRules::GetAppliedChange(hill, TerraformingTypeEnum::PumpSpring);
  EXPECT_EQ(spring.EnviromentResourceType, EnviromentResourceTypeEnum::Hill);
  EXPECT_EQ(spring.ResourceType, ResourceTypeEnum::Spring);
  EXPECT_FALSE(spring.IsEnvironmentResource);
  const auto mountain = TerraformingRules::GetAppliedChange(hill, TerraformingTypeEnum::RaiseMountain);
  EXPECT_EQ(mountain.ResourceType, ResourceTypeEnum::None);
  EXPECT_TRUE(mountain.IsEnvironmentResource);
  EXPECT_EQ(TerraformingRules::GetAppliedChange(hill, TerraformingTypeEnum::GrowForest).ResourceType,
            ResourceTypeEnum::Fruits);
  EXPECT_THROW(TerraformingRules::GetAppliedChange(hill, TerraformingTypeEnum::None), std::out_of_range);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
