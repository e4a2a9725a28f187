/*
 * Checks which actions a map tile offers a player and which of those can be carried out now. The
 * catalogue tests build a TileMatch, alter its map or settings, and compare what TileActionFactory
 * and BuildingActionsFactory return, in most places order included. The Availability tests hand
 * single actions to TileActionAvailableChecker and read the block reason it writes back. Player A
 * owns (1, 1) to (3, 3) around its capital at (2, 2), so tiles such as (4, 2) and (4, 4) serve as
 * unowned ground.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/intents/items/TerraformingIntent.h"
#include "model/settings/UnitPathTypeEnum.h"
#include "rules/tests/TileFixture.h"
#include "rules/tiles/BuildingActionsFactory.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {
namespace {

// Keeps the list's order, so comparing the result with an expected vector checks the sequence as
// well as the content.
std::vector<std::string> Texts(const TileActionFactory::ActionList& list) {
  std::vector<std::string> out;
  for (const auto& action : list) out.push_back(action->ToString());
  return out;
}

// Writes the intent straight into the round data: nothing is charged and the map keeps its present
// terrain. What a test sees afterwards is therefore the effect of the pending intent alone.
void PendTerraforming(Player& p, const Tile& tile) {
  auto intent = std::make_shared<Intents::Items::TerraformingIntent>();
  intent->Tile = tile;
  intent->TerraformingType = TerraformingTypeEnum::GrowForest;
  p.RoundData->TerraformingTiles.push_back(intent);
}

TEST(TileActionCatalogue, GatheringActionsFollowTheFixedOrder) {
  struct Case {
    ResourceTypeEnum resource;
    EnviromentResourceTypeEnum environment;
    std::vector<std::string> expected;
  };
  // Each row puts a resource and an environment resource on the same tile. The action for the
  // resource comes first and the one for the environment second; Ruins with no environment yields
  // an empty list.
  const std::vector<Case> cases = {
      {ResourceTypeEnum::Fruits,
       EnviromentResourceTypeEnum::Forest,
       {"Consume resource HarvestFruit on tile Tile 1,1", "Consume resource ChopForest on tile Tile 1,1"}},
      {ResourceTypeEnum::Animals,
       EnviromentResourceTypeEnum::GreatTree,
       {"Consume resource HarvestAnimals on tile Tile 1,1", "Consume resource ChopGreatTree on tile Tile 1,1"}},
      {ResourceTypeEnum::Crop,
       EnviromentResourceTypeEnum::Mountain,
       {"Consume resource ChopCrop on tile Tile 1,1", "Consume resource DemolishMountain on tile Tile 1,1"}},
      {ResourceTypeEnum::Spring,
       EnviromentResourceTypeEnum::Hill,
       {"Consume resource DemolishSpring on tile Tile 1,1", "Consume resource DemolishHill on tile Tile 1,1"}},
      {ResourceTypeEnum::Whale,
       EnviromentResourceTypeEnum::Reefs,
       {"Consume resource HarvestWhales on tile Tile 1,1", "Consume resource ChopReef on tile Tile 1,1"}},
      {ResourceTypeEnum::Ruins, EnviromentResourceTypeEnum::None, {}},
  };
  for (const auto& c : cases) {
    // A new match per row keeps the resources of one case off the tile of the next.
    TileMatch m;
    m.b.Resource({1, 1}, c.resource).EnvResource({1, 1}, c.environment);
    const auto list = TileActionFactory::GetResourceGatheringActions(m.State(), m.a->Id, {1, 1});
    EXPECT_EQ(Texts(list), c.expected) << static_cast<int>(c.resource);
    // The cost comes from the fixture, which gives the gathering kinds a cost of 2.
    for (const auto& action : list) EXPECT_EQ(action->Cost, 2);
  }
}

TEST(TileActionCatalogue, OwnedVisibleAndPotentialLists) {
  TileMatch m;
  auto& orchard = m.Kind(BuildingTypeEnum::Orchard);
  orchard.RequredResourceOnTile = {ResourceTypeEnum::Fruits};
  orchard.Technology = TechnologyEnum::Foraging;
  m.Learn(*m.a, TechnologyEnum::Roads);
  // One column beyond the territory, whose x runs from 1 to 3, and not yet visible to the player.
  const Tile outside(4, 2);
  m.b.Resource(outside, ResourceTypeEnum::Fruits);
  EXPECT_TRUE(TileActionFactory::GetPossibleActionsOnTile(m.State(), m.a->Id, outside).empty());
  EXPECT_TRUE(TileActionFactory::GetPotentialActionsOnTile(m.State(), m.a->Id, outside).empty());

  // Sight without ownership is enough for the potential list. Foraging is still unknown here, yet
  // the harvest and the Orchard are listed, so this list does not wait for their technology.
  m.a->VisibleTerritory.Add(outside);
  EXPECT_EQ(Texts(TileActionFactory::GetPotentialActionsOnTile(m.State(), m.a->Id, outside)),
            (std::vector<std::string>{"Consume resource HarvestFruit on tile Tile 4,2",
                                      "Building Orchard on tile Tile 4,2", "Build road on tile Tile 4,2"}));

  m.b.Resource({1, 1}, ResourceTypeEnum::Fruits);
  // The possible list for an owned tile also ignores the missing Foraging. Roads is known, but no
  // road entry is expected in this list.
  EXPECT_EQ(Texts(TileActionFactory::GetPossibleActionsOnTile(m.State(), m.a->Id, {1, 1})),
            (std::vector<std::string>{"Consume resource HarvestFruit on tile Tile 1,1",
                                      "Building Orchard on tile Tile 1,1"}));
  // Without the technologies nothing of it is available now.
  EXPECT_TRUE(TileActionFactory::GetAvailableActionsOnTile(m.State(), m.a->Id, {1, 1}).empty());
  // Foraging opens both entries at once: the Orchard was given that technology above, and
  // harvesting fruit depends on it too. The 10 starting coins cover either cost, 2 or 3.
  m.Learn(*m.a, TechnologyEnum::Foraging);
  EXPECT_EQ(TileActionFactory::GetAvailableActionsOnTile(m.State(), m.a->Id, {1, 1}).size(), 2u);
}

TEST(TileActionCatalogue, PendingTerraformingAndBuildingsShapeTheOffers) {
  TileMatch m;
  m.Kind(BuildingTypeEnum::Cabin).RequredEnvResourceOnTile = {EnviromentResourceTypeEnum::Forest};
  m.b.EnvResource({1, 1}, EnviromentResourceTypeEnum::Forest);
  m.b.EnvResource({3, 3}, EnviromentResourceTypeEnum::GreatTree);
  // Both tiles get the same pending intent, so the different results below come from what stands
  // on them: a Forest on (1, 1) and a GreatTree on (3, 3).
  PendTerraforming(*m.a, {1, 1});
  PendTerraforming(*m.a, {3, 3});
  EXPECT_TRUE(TileActionFactory::GetResourceGatheringActions(m.State(), m.a->Id, {1, 1}).empty());
  // The Forest that the Cabin requires is still on the map, so it is the pending intent that
  // empties this list.
  EXPECT_TRUE(TileActionFactory::GetBuildingActions(m.State(), m.a->Id, {1, 1}).empty());
  EXPECT_TRUE(TileActionFactory::GetTerraformingActions(m.State(), m.a->Id, {1, 1}).empty());
  // A GreatTree can still be chopped while terraforming is pending, unlike the Forest above.
  EXPECT_EQ(Texts(TileActionFactory::GetResourceGatheringActions(m.State(), m.a->Id, {3, 3})),
            std::vector<std::string>{"Consume resource ChopGreatTree on tile Tile 3,3"});

  // A cabin keeps its forest; the fruits under it are not its concern.
  TileMatch n;
  // A second match starts without pending intents, so the building is the one thing left that can
  // hold offers back.
  n.Kind(BuildingTypeEnum::Cabin).RequredEnvResourceOnTile = {EnviromentResourceTypeEnum::Forest};
  n.b.EnvResource({1, 1}, EnviromentResourceTypeEnum::Forest).Resource({1, 1}, ResourceTypeEnum::Fruits);
  n.b.AddBuilding(*n.capitalA, BuildingTypeEnum::Cabin, {1, 1});
  EXPECT_EQ(Texts(TileActionFactory::GetResourceGatheringActions(n.State(), n.a->Id, {1, 1})),
            std::vector<std::string>{"Consume resource HarvestFruit on tile Tile 1,1"});
  // An occupied tile takes no second building and no terraforming, although its fruits can still
  // be harvested.
  EXPECT_TRUE(TileActionFactory::GetBuildingActions(n.State(), n.a->Id, {1, 1}).empty());
  EXPECT_TRUE(TileActionFactory::GetTerraformingActions(n.State(), n.a->Id, {1, 1}).empty());
}

TEST(TileActionCatalogue, BuildingsFitTerrainAndResources) {
  TileMatch m;
  m.Kind(BuildingTypeEnum::Port).IsWaterBuilding = true;
  m.Kind(BuildingTypeEnum::Market);
  // None in the required list stands for a bare tile. That is why Mine is offered on the empty (1,
  // 2) as well as on a tile with the Mine resource.
  m.Kind(BuildingTypeEnum::Mine).RequredResourceOnTile = {ResourceTypeEnum::None, ResourceTypeEnum::Mine};
  m.b.Terrain({1, 1}, TerrainTypeEnum::ShallowWater);
  m.b.Resource({3, 1}, ResourceTypeEnum::Crop);
  const auto types = [&](const Tile& t) {
    std::vector<BuildingTypeEnum> out;
    for (const auto& action : TileActionFactory::GetBuildingActions(m.State(), m.a->Id, t)) {
      // The cast is to a reference, so an action of another type in the list throws std::bad_cast
      // and fails the test instead of being skipped.
      out.push_back(dynamic_cast<const TileBuildAction&>(*action).BuildingType);
    }
    return out;
  };
  // On water the land kinds Market and Mine drop out, and on land the Port does.
  EXPECT_EQ(types({1, 1}), std::vector<BuildingTypeEnum>{BuildingTypeEnum::Port});
  EXPECT_EQ(types({1, 2}), (std::vector<BuildingTypeEnum>{BuildingTypeEnum::Market, BuildingTypeEnum::Mine}));
  EXPECT_TRUE(types({3, 1}).empty());  // a crop: Market needs a bare tile, Mine lists no crop
  EXPECT_TRUE(types({2, 2}).empty());  // the city
  // A position off the map gives an empty list, not an exception.
  EXPECT_TRUE(types({-1, 3}).empty());
}

TEST(TileActionCatalogue, TerraformingOffers) {
  TileMatch m;
  m.b.Terrain({1, 1}, TerrainTypeEnum::ShallowWater).Terrain({1, 2}, TerrainTypeEnum::DeepWater);
  m.b.EnvResource({1, 3}, EnviromentResourceTypeEnum::Forest).EnvResource({2, 1}, EnviromentResourceTypeEnum::Hill);
  m.b.Resource({3, 1}, ResourceTypeEnum::Fruits);
  const auto types = [&](const Tile& t) {
    std::vector<TerraformingTypeEnum> out;
    for (const auto& action : TileActionFactory::GetTerraformingActions(m.State(), m.a->Id, t)) {
      out.push_back(dynamic_cast<const TileTerraformingAction&>(*action).TerraformingType);
    }
    return out;
  };
  using T = TerraformingTypeEnum;
  // The two water depths lead to different reef types, so the terrain decides the type and not
  // merely whether there is an offer.
  EXPECT_EQ(types({1, 1}), std::vector<T>{T::CreateReefOnShallowWater});
  EXPECT_EQ(types({1, 2}), std::vector<T>{T::CreateReefOnDeepWater});
  EXPECT_EQ(types({1, 3}), std::vector<T>{T::SlashAndBurn});
  EXPECT_EQ(types({2, 1}), std::vector<T>{T::PumpSpring});
  // Bare owned land has the widest choice. A Forest or a Hill narrows it to one type, and the
  // Fruits on (3, 1) leave none.
  EXPECT_EQ(types({3, 2}), (std::vector<T>{T::PumpSpring, T::GrowForest, T::RaiseHill}));
  EXPECT_TRUE(types({3, 1}).empty());
  EXPECT_TRUE(types({4, 4}).empty());  // not owned
  // A tile that ever held a city offers nothing, even when no city stands there now.
  m.State().Map->CityPositions.push_back(Tile(3, 3));
  // (3, 3) is owned and bare like (3, 2), which had three offers, so the entry in CityPositions is
  // what removes them.
  EXPECT_TRUE(types({3, 3}).empty());
}

// GoogleTest constructs a new object for each TEST_F, so the match and the reason start afresh
// there. Within one test both carry over from check to check, which makes the order of the
// statements matter.
class Availability : public ::testing::Test {
 protected:
  TileMatch m;
  // Written by Check through a reference. Read it right after the call it belongs to, since the
  // next Check may overwrite it.
  ActionBlockReason reason = ActionBlockReason::None;

  // Builds the action by hand instead of asking the factory, so a test can also check tiles the
  // factory would not offer. The cost is copied here: set the kind's cost before calling this, as
  // a later change does not reach the action.
  std::shared_ptr<TileBuildAction> Build(BuildingTypeEnum type, const Tile& tile) {
    auto action = std::make_shared<TileBuildAction>();
    action->Action = TileAvailableActionsEnum::BuildBuilding;
    action->BuildingType = type;
    action->Tile = tile;
    action->Cost = m.b.BuildingKind(type).Cost;
    return action;
  }
  // movedHolds decides whether an enemy unit that has already moved this round still blocks its
  // tile.
  bool Check(const TileAction& action, bool movedHolds = false) {
    return TileActionAvailableChecker::IsAvailableAction(action, m.State(), m.a->Id, reason, movedHolds);
  }
};

TEST_F(Availability, BuildChecksInOrder) {
  auto& market = m.Kind(BuildingTypeEnum::Market, 10);
  market.Technology = TechnologyEnum::Sailing;
  market.MinCityLevel = 2;
  market.LimitPerCity = 1;
  auto action = Build(BuildingTypeEnum::Market, {1, 1});
  // With no coins and a price of 10, NotEnoughCoin applies during the first four checks. Whichever
  // other reason is reported must therefore be tested before the coins.
  m.a->Coins.SetValue(0);
  EXPECT_FALSE(Check(*action));
  EXPECT_EQ(reason, ActionBlockReason::HaveNotTechnology);  // before the coins
  m.Learn(*m.a, TechnologyEnum::Sailing);
  // (4, 4) lies between the two territories, so no city owns it.
  EXPECT_FALSE(Check(*Build(BuildingTypeEnum::Market, {4, 4})));
  EXPECT_EQ(reason, ActionBlockReason::NoCity);
  EXPECT_FALSE(Check(*action));
  EXPECT_EQ(reason, ActionBlockReason::MinCityLevel);
  m.capitalA->Level.Set(1);  // level value 1 is the second level
  EXPECT_FALSE(Check(*action));
  EXPECT_EQ(reason, ActionBlockReason::NotEnoughCoin);
  m.a->Coins.SetValue(10);  // exactly the cost
  EXPECT_TRUE(Check(*action));
  // The last failed check left NotEnoughCoin behind, so this shows that success resets the reason.
  EXPECT_EQ(reason, ActionBlockReason::None);

  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Market, {3, 3});
  EXPECT_FALSE(Check(*action));
  EXPECT_EQ(reason, ActionBlockReason::LimitPerCity);
  // The limit counts per city: a second city of the player may build one.
  auto second = m.b.AddCity(*m.a, Tile(2, 6));
  // A new city would fail MinCityLevel first, so it is raised before its limit can be tested.
  second->Level.Set(1);
  EXPECT_TRUE(Check(*Build(BuildingTypeEnum::Market, {1, 6})));
  // Zero means no limit: the capital already has a Market at (3, 3) and may still build another.
  // The change works on an existing action because the limit is read from the settings at check
  // time.
  market.LimitPerCity = 0;
  EXPECT_TRUE(Check(*action));
}

TEST_F(Availability, AdjacentBuildingAndEnemyUnits) {
  m.Kind(BuildingTypeEnum::Windmill).RequredAroundBuilding = {BuildingTypeEnum::Farm};
  auto windmill = Build(BuildingTypeEnum::Windmill, {1, 1});
  EXPECT_FALSE(Check(*windmill));
  EXPECT_EQ(reason, ActionBlockReason::HaveNotAdjacentRequredBuilding);
  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Farm, {1, 3});  // two rows away
  EXPECT_FALSE(Check(*windmill));
  // (2, 1) touches (1, 1), whereas the Farm at (1, 3) did not count. Neighbouring means a distance
  // of one tile, not merely the same city.
  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Farm, {2, 1});
  EXPECT_TRUE(Check(*windmill));

  auto enemy = m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {1, 1});
  // A moved enemy blocks the tile when movedHolds is true and leaves it free otherwise. An unmoved
  // one blocks in both settings tested for it below and above the flag's default.
  enemy->RoundData->IsMoved = true;
  EXPECT_TRUE(Check(*windmill, false));
  EXPECT_FALSE(Check(*windmill, true));
  EXPECT_EQ(reason, ActionBlockReason::EnemyUnitBlock);
  enemy->RoundData->IsMoved = false;
  EXPECT_FALSE(Check(*windmill, false));
  EXPECT_EQ(reason, ActionBlockReason::EnemyUnitBlock);
}

TEST_F(Availability, GatheringRoadAndTerraformingNeedTheirTechnology) {
  m.b.Resource({1, 1}, ResourceTypeEnum::Fruits);
  m.Kind(BuildingTypeEnum::Orchard).RequredResourceOnTile = {ResourceTypeEnum::Fruits};
  // The action is created once and checked repeatedly, so the changing answers come from the state
  // and not from the action. at(0) throws if the list is empty.
  const auto gathering = TileActionFactory::GetResourceGatheringActions(m.State(), m.a->Id, {1, 1}).at(0);
  EXPECT_FALSE(Check(*gathering));
  EXPECT_EQ(reason, ActionBlockReason::HaveNotTechnology);
  m.Learn(*m.a, TechnologyEnum::Foraging);
  EXPECT_TRUE(Check(*gathering));
  // The Orchard requires the Fruits on its tile, so harvesting them is now blocked. A Cabin, which
  // requires the Forest, leaves fruits free.
  m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Orchard, {1, 1});
  EXPECT_FALSE(Check(*gathering));
  EXPECT_EQ(reason, ActionBlockReason::BlockFromBuilding);

  TileRoadAction road;
  road.Tile = Tile(1, 2);
  EXPECT_FALSE(Check(road));
  EXPECT_EQ(reason, ActionBlockReason::HaveNotTechnology);
  TileTerraformingAction grow;
  grow.Tile = Tile(1, 2);
  grow.TerraformingType = TerraformingTypeEnum::RaiseMountain;
  // EarthMastery alone does not open RaiseMountain. The check passes once Palaces is known as
  // well.
  m.Learn(*m.a, TechnologyEnum::EarthMastery);
  EXPECT_FALSE(Check(grow));
  m.Learn(*m.a, TechnologyEnum::Palaces);
  EXPECT_TRUE(Check(grow));
}

TEST(TileActionCatalogue, DisassemblyOfOwnBuildingsOnly) {
  TileMatch m;
  m.Kind(BuildingTypeEnum::Farm).DisassembleBuildingCost = 4;
  auto farm = m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Farm, {1, 1});
  auto theirs = m.b.AddBuilding(*m.capitalE, BuildingTypeEnum::Farm, {5, 5});
  std::shared_ptr<DisassembleBuildingAction> action;
  // Exactly the disassembly cost of 4; with 3 coins the same call fails at the end of the test.
  m.a->Coins.SetValue(4);
  ASSERT_TRUE(TileActionFactory::ValidateIsDisassembleBuildingActionAvailable(m.State(), m.a->Id, {1, 1}, action));
  EXPECT_EQ(action->Building, farm);
  EXPECT_EQ(action->Cost, 4);
  EXPECT_EQ(action->ToString(), "Disassemble Torvane.CommonsEntity.CoreGame.Building on tile Tile 1,1");
  EXPECT_EQ(TileActionFactory::GetAvailableDisassembleActions(m.State(), m.a->Id, *m.capitalA).size(), 1u);
  EXPECT_FALSE(TileActionFactory::ValidateIsDisassembleBuildingActionAvailable(m.State(), m.a->Id, {5, 5}, action));
  // The earlier success left an action in this variable, so a failed call must clear it and a
  // caller cannot pick up a stale one.
  EXPECT_EQ(action, nullptr);
  m.a->Coins.SetValue(3);
  EXPECT_FALSE(TileActionFactory::ValidateIsDisassembleBuildingActionAvailable(m.State(), m.a->Id, {1, 1}, action));
  (void)theirs;
}

TEST(TileActionCatalogue, BuildingActions) {
  TileMatch m;
  m.b.UnitKind(UnitTypeEnum::Warrior, {.Cost = 3});
  m.b.UnitKind(UnitTypeEnum::ArrowShip, {.Cost = 6, .Path = UnitPathTypeEnum::Water});
  auto port = m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Port, {1, 1});
  auto farm = m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Farm, {3, 3});
  // For a Port the unit actions come before the disassembly. The Warrior is missing because it is
  // a land unit, and the Farm below offers disassembly alone.
  const auto actions = BuildingActionsFactory::GetBuildingActions(m.State(), m.a->Id, port);
  ASSERT_EQ(actions.size(), 2u);
  // The raw pointers taken from the list stay valid only as long as actions holds its elements.
  const auto* ship = dynamic_cast<const CreateUnitAction*>(actions[0].get());
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->UnitTypeEnum, UnitTypeEnum::ArrowShip);
  EXPECT_EQ(ship->Cost, 6);
  const auto* disassemble = dynamic_cast<const BuildingAction*>(actions[1].get());
  ASSERT_NE(disassemble, nullptr);
  EXPECT_EQ(disassemble->Building, port);
  EXPECT_EQ(disassemble->Cost, 0);
  EXPECT_EQ(BuildingActionsFactory::GetBuildingActions(m.State(), m.a->Id, farm).size(), 1u);

  EXPECT_TRUE(BuildingActionsFactory::IsBuildingActionAvailable(*disassemble, m.State(), m.a->Id));
  // One coin short of the ArrowShip's cost of 6.
  m.a->Coins.SetValue(5);
  EXPECT_FALSE(BuildingActionsFactory::IsBuildingActionAvailable(*ship, m.State(), m.a->Id));
  // The disassembly costs 0, so the enemy on the Port is what blocks it. Here a unit that has
  // already moved still counts, unlike in the default building check.
  m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {1, 1})->RoundData->IsMoved = true;
  EXPECT_FALSE(BuildingActionsFactory::IsBuildingActionAvailable(*disassemble, m.State(), m.a->Id));
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
