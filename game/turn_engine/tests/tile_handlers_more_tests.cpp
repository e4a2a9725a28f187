/*
 * Each test hands one intent to a handler through the scene's Perform and compares the returned
 * events, the log text, the refusal reason and the changed state. Destroying a building takes two
 * stages: the handler only answers a prepare event, and the registered upkeep step later removes
 * the building. Disassembly, ruin exploration, scripted actions and cheats take effect inside the
 * handler itself. The last test queues intents and runs the planning, so the handlers are reached
 * through their registration. The player held in s.e appears in log lines as "B".
 */
#include <gtest/gtest.h>

#include "TileHandlerScene.h"
#include "model/intents/PreDefinedBehaviourIntent.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/DisassembleBuildingPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/PrepareDestroyBuildingPhaseEvent.h"
#include "model/state/end_game/Reward.h"
#include "model/state/unit/UnitAction.h"
#include "turn_engine/handlers/tiles/BuildPhaseEventFactory.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "turn_engine/handlers/tiles/CoreCheatHandler.h"
#include "turn_engine/handlers/tiles/CreateRoadHandler.h"
#include "turn_engine/handlers/tiles/DestroyBuildingHandler.h"
#include "turn_engine/handlers/tiles/DisassembleBuildingEventFactory.h"
#include "turn_engine/handlers/tiles/ExploreRuinHandler.h"
#include "turn_engine/handlers/tiles/PreDefinedActionHandler.h"
#include "turn_engine/handlers/tiles/TileUpkeepSteps.h"

namespace TurnEngineTests {
namespace {

using namespace PhaseEvents::Items;
using namespace Intents::Items;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::TerraformingTypeEnum;
using Map::ResourceTypeEnum;

// The raider on (2,1) stands next to A's farm on (1,1), so the order is in reach. The event and
// the log must both name A, which the handler can only learn from the building, since the intent
// carries B's id as owner.
TEST(TileHandlers, DestroyReadsTheOwnerFromTheBuilding) {
  Builds s;
  const auto farm = s.b.AddBuilding(*s.capitalA, BuildingTypeEnum::Farm, {1, 1});
  farm->FoodPerCreate = 2;
  s.capitalA->Food.Set(3);
  auto raider = s.b.AddUnit(*s.e, CoreGameEnums::UnitTypeEnum::Warrior, {2, 1});
  // The order names B itself as the owner; the building is A's all the same.
  auto order = std::make_shared<DestroyBuildingIntent>(s.e->Id, raider->Id, farm->Id);
  const auto prepared = Only<PrepareDestroyBuildingPhaseEvent>(s.Perform<DestroyBuildingHandler>(*s.e, order));
  EXPECT_EQ(prepared->DestroyingBuildingOwner, s.a->Id);
  EXPECT_EQ(prepared->Tile, Tile(1, 1));
  EXPECT_EQ(prepared->UnitId, raider->Id);
  EXPECT_TRUE(s.Logged("[Handler:DestroyBuildingHandler]Destroy building - player B; steal player A; building id " +
                       farm->Id.ToString()));
  // The handler has only announced the destruction. The farm must still stand here, because its
  // removal belongs to the upkeep step run below.
  EXPECT_EQ(s.capitalA->Buildings.Count(), 1);

  // The upkeep step is run alone on the same state, with its own log and context, so what changes
  // from here on comes from that step and not from a whole upkeep.
  CalculateLog log(s.Server().IdBattle, 1, "");
  StepContext context(s.Server(), log);
  const auto done =
      Only<DestroyBuildingPhaseEvent>(PhaseSteps::Registered().Run(PhaseStep::UpkeepDestroyBuildings, context));
  EXPECT_EQ(done->DestroyingBuildingOwner, s.a->Id);
  EXPECT_EQ(s.capitalA->Buildings.Count(), 0);
  // Losing the farm takes back the food it gave: the city had 3, the farm's FoodPerCreate is 2, so
  // 1 is left.
  EXPECT_EQ(s.capitalA->Food.Get(), 1);

  // Own buildings and buildings out of reach are refused.
  const auto own = s.b.AddBuilding(*s.capitalE, BuildingTypeEnum::Farm, {5, 6});
  // The order names A as owner, yet the farm is in B's own capital, so the refusal again follows
  // the building. The farm on (5,6) is also far from the raider, which shows that ownership is
  // reported ahead of distance.
  EXPECT_TRUE(
      s.Perform<DestroyBuildingHandler>(*s.e, std::make_shared<DestroyBuildingIntent>(s.a->Id, raider->Id, own->Id))
          .empty());
  EXPECT_EQ(s.LastRefusal(), "OwnBuilding");
  const auto far = s.b.AddBuilding(*s.capitalA, BuildingTypeEnum::Farm, {3, 3});
  // The raider is now two tiles away from (3,3) on both axes. The first order worked from a
  // neighbouring tile, so this one can fail on distance.
  raider->Position = Tile(5, 1);
  EXPECT_TRUE(
      s.Perform<DestroyBuildingHandler>(*s.e, std::make_shared<DestroyBuildingIntent>(s.a->Id, raider->Id, far->Id))
          .empty());
  EXPECT_EQ(s.LastRefusal(), "FarFromBuilding");
  EXPECT_TRUE(s.Logged(
      "[Handler:DestroyBuildingHandler][NotValid]Reject destroy building - player B; steal player A; building id " +
      far->Id.ToString() + " - FarFromBuilding"));
}

// Unlike destruction, disassembly has no second stage: the building leaves its city during the
// handler call. The event therefore has to carry the tile, the city and the building id itself, as
// the state no longer offers them afterwards.
TEST(TileHandlers, DisassemblyEventCarriesTheBuildingsTile) {
  Builds s;
  const auto farm = s.b.AddBuilding(*s.capitalA, BuildingTypeEnum::Farm, {1, 1});
  const auto event = Only<DisassembleBuildingPhaseEvent>(
      s.Perform<DisassembleBuildingEventFactory>(*s.a, std::make_shared<DisassembleBuildingIntent>(farm->Id)));
  EXPECT_EQ(event->Tile, Tile(1, 1));
  EXPECT_EQ(event->CityId, s.capitalA->Id());
  EXPECT_EQ(event->BuildingId, farm->Id);
  // The text is matched as it stands, including the two spaces before "food".
  EXPECT_TRUE(
      s.Logged("[Handler:DisassembleBuildingEventFactory]Remove building " + farm->Id.ToString() + " Spend  food 6"));
  // The intent is kept in a variable because the refusal line quotes its id. The reason is NoCity,
  // since after the first call no city holds this building id any more.
  auto again = std::make_shared<DisassembleBuildingIntent>(farm->Id);
  EXPECT_TRUE(s.Perform<DisassembleBuildingEventFactory>(*s.a, again).empty());
  EXPECT_TRUE(s.Logged("[Handler:DisassembleBuildingEventFactory][NotValid]NotValid disassemble building intentId " +
                       again->Id.ToString() + " - NoCity"));
}

// The same intent is sent twice. It is refused while the unit stands beside the ruin and accepted
// once the unit is on it, so a refusal neither uses up the intent nor clears the ruin.
TEST(TileHandlers, RuinExplorationEventAndRefusal) {
  TileHandlerScene s;
  s.b.Resource({1, 1}, ResourceTypeEnum::Ruins);
  auto unit = s.b.AddUnit(*s.a, CoreGameEnums::UnitTypeEnum::Warrior, {1, 2});
  auto intent = std::make_shared<ExploreRuinsIntent>();
  intent->UnitId = unit->Id;
  intent->Target = Tile(1, 1);
  intent->SeedReward = 5;
  EXPECT_TRUE(s.Perform<ExploreRuinHandler>(*s.a, intent).empty());
  EXPECT_EQ(s.LastRefusal(), "UnitNotOnTile");
  EXPECT_TRUE(s.Logged("[Handler:ExploreRuinHandler][NotValid]NotValid explore ruin validation! player A; Unit " +
                       unit->Id.ToString() + "; to Tile 1,1"));
  // The position is written directly, so no move is calculated and the unit's tile is the only
  // thing that differs from the refused attempt.
  unit->Position = Tile(1, 1);
  const auto event = Only<ExploreRuinsPhaseEvent>(s.Perform<ExploreRuinHandler>(*s.a, intent));
  EXPECT_EQ(event->UnitId, unit->Id);
  EXPECT_EQ(event->Target, Tile(1, 1));
  ASSERT_NE(event->Reward, nullptr);
  // Exploring uses the ruin up: the handler clears the tile's resource in the same call that
  // returns the reward.
  EXPECT_EQ(s.Cell({1, 1}).ResourceType, ResourceTypeEnum::None);
  EXPECT_TRUE(s.Logged("[Handler:ExploreRuinHandler]ExploreRuinRules: player A; Unit " + unit->Id.ToString() +
                       "; from Tile 1,1 to " + unit->Id.ToString() + " - Ok;"));
}

// Neither handler returns an event for its work, so the test has to look at the script and at the
// player's coins to see that anything happened.
TEST(TileHandlers, ScriptedActionsAndCheatsChangeTheStateQuietly) {
  TileHandlerScene s;
  auto unit = s.b.AddUnit(*s.a, CoreGameEnums::UnitTypeEnum::Warrior, {1, 1});
  auto& script = *unit->DefinedBehaviour;
  script.AddPlaningPhaseBehaviour(UnitAction::MoveTo(Tile(1, 2)));
  script.AddPlaningPhaseBehaviour(UnitAction::TeleportTo(Tile(1, 3)));
  script.AddPlaningPhaseBehaviour(UnitAction::IdleTurn());
  auto intent = std::make_shared<Intents::PreDefinedBehaviourIntent>();
  intent->UnitId = unit->Id;
  // Each call takes one action from the front of the script. Of move, teleport and idle, two calls
  // leave one, and it must be the idle added last.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(s.Perform<PreDefinedActionHandler>(*s.a, intent).empty());
  // This has to be an assertion that stops the test, because the next line reads element 0.
  ASSERT_EQ(script.GetList().size(), 1u);
  EXPECT_EQ(script.GetList()[0].actionType, UnitActionType::Idle);
  script.Pop();
  EXPECT_NO_THROW(s.Perform<PreDefinedActionHandler>(*s.a, intent));  // nothing left: nothing happens
  EXPECT_TRUE(s.refused.empty());

  auto cheat = std::make_shared<CoreCheatIntent>();
  cheat->CheatType = CoreCheatTypeEnum::Coins;
  cheat->Value = "5";
  EXPECT_TRUE(s.Perform<CoreCheatHandler>(*s.a, cheat).empty());
  // The amount travels as text and is added, not set: 10 coins and a cheat of "5" give 15.
  EXPECT_EQ(s.a->Coins.GetValue(), 15);
  EXPECT_TRUE(s.refused.empty());
}

// No handler type is named here. The planning has to find each one by the kind of the queued
// intent, so a missing registration would show as a missing event.
TEST(TileHandlers, PlanningRunsTheRegisteredTileHandlers) {
  Builds s;
  s.Learn(*s.a, TechnologyEnum::Roads);
  s.Queue(*s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 1), Guid::NewGuid()));
  s.Queue(*s.a, std::make_shared<CreateRoadIntent>(Tile(3, 1)));
  s.Queue(*s.e, std::make_shared<CreateRoadIntent>(Tile(5, 5)));
  const auto result = s.Plan();
  // Events are counted by type and not by the size of the list, so other events from the planning
  // do not disturb the test. Each comparison adds 0 or 1.
  int builds = 0, roads = 0;
  for (const auto& event : result.PhaseEvents) {
    builds += dynamic_cast<const BuildPhaseEvent*>(event.get()) != nullptr;
    roads += dynamic_cast<const CreateRoadPhaseEvent*>(event.get()) != nullptr;
  }
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(roads, 1);
  // Only A has learned Roads. B's road is therefore the one refused, and it does not keep A's
  // build and road from being carried out.
  EXPECT_EQ(s.LastRefusal(), "NoTechnology");
  EXPECT_EQ(s.capitalA->Buildings.Count(), 1);
}

}  // namespace
}  // namespace TurnEngineTests
