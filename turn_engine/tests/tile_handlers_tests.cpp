/*
 * Runs single orders through the tile handlers on a small scene and checks what comes out: the
 * phase events, the exact log lines, the refusal reason and the state left behind. A test hands an
 * intent to Perform with the handler under test, and Only unwraps the one event of an accepted
 * order; a refused order gives an empty list and leaves its reason for LastRefusal. Terraforming
 * and destroying a building take two stages, so those tests first check the prepare event and then
 * run the registered upkeep step on the same server state. The last test queues intents and plans
 * a whole phase, so there the handlers are reached without being named.
 */
#include <gtest/gtest.h>

#include "TileHandlerScene.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/intents/PreDefinedBehaviourIntent.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/DisassembleBuildingPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/PrepareDestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/state/end_game/Reward.h"
#include "model/state/unit/UnitAction.h"
#include "turn_engine/handlers/tiles/BuildPhaseEventFactory.h"
#include "turn_engine/handlers/tiles/CreateRoadHandler.h"
#include "turn_engine/handlers/tiles/DestroyBuildingHandler.h"
#include "turn_engine/handlers/tiles/DisassembleBuildingEventFactory.h"
#include "turn_engine/handlers/tiles/ExploreRuinHandler.h"
#include "turn_engine/handlers/tiles/PreDefinedActionHandler.h"
#include "turn_engine/handlers/tiles/ResourceGatheringPhaseEventFactory.h"
#include "turn_engine/handlers/tiles/TerraformingPhaseEventHandler.h"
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

// The one event of the list, as E (null when it is not one).
template <class E>
std::shared_ptr<const E> Only(const PhaseEventList& events) {
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so cannot
  // be used in a function that returns one. The check does not stop the function, which is why the
  // next line tests for an empty list before calling front().
  EXPECT_EQ(events.size(), 1u);
  // The cast shares ownership, so the event outlives the temporary list that most callers pass in.
  return events.empty() ? nullptr : std::dynamic_pointer_cast<const E>(events.front());
}

// A scene with one spot prepared for a farm: the kind requires Crop on its tile, and the crop lies
// on 1,1. Tile 1,2 gets none, which the refusal test relies on. The 6 food set here is the
// foodPerCreate 6 expected in the build log line.
struct Builds : TileHandlerScene {
  Builds() {
    // Taken by reference, so the settings below change the scene's own farm kind and not a local
    // copy.
    auto& farm = Kind(BuildingTypeEnum::Farm, 4);
    farm.RequredResourceOnTile = {ResourceTypeEnum::Crop};
    farm.FoodForCreate = 6;
    farm.DisassembleBuildingCost = 1;
    b.Resource({1, 1}, ResourceTypeEnum::Crop);
  }
};

TEST(TileHandlers, BuildEventAndLevelUpLineFirst) {
  Builds s;
  const Guid id = Guid::NewGuid();
  // The order carries a type, a tile and an id chosen by the sender, but no city. The event must
  // return the same id, and its CityId has to be worked out by the handler.
  const auto events = s.Perform<BuildPhaseEventFactory>(*s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 1), id));
  const auto event = Only<BuildPhaseEvent>(events);
  EXPECT_EQ(event->PlayerId, s.a->Id);
  EXPECT_EQ(event->TypeBuildingEnum, BuildingTypeEnum::Farm);
  EXPECT_EQ(event->Position, Tile(1, 1));
  EXPECT_EQ(event->CityId, s.capitalA->Id());
  EXPECT_EQ(event->BuildingId, id);
  const std::string city = s.capitalA->Id().ToString();
  const std::string levelLine = "[Handler:BuildPhaseEventFactory]City " + city + " add Level now to 1";
  const std::string buildLine = "[Handler:BuildPhaseEventFactory]Player A cityId " + city + " buildingId " + id.ToString() +
                                " buildingTile Tile 1,1 BuildingType Farm foodPerCreate 6 coinPerCreate 0";
  ASSERT_TRUE(s.Logged(levelLine));
  ASSERT_TRUE(s.Logged(buildLine));
  // Compares offsets in the log: the level line has to come before the build line. The two ASSERTs
  // above matter here, since a missing build line would give npos, which is larger than any real
  // offset and would let this comparison pass.
  EXPECT_LT(s.logText.find(levelLine), s.logText.find(buildLine));
  EXPECT_TRUE(s.refused.empty());
}

TEST(TileHandlers, BuildRefusalsChangeNothing) {
  Builds s;
  // Placed directly in the other player's city, only to have an id that is already taken. It does
  // not count towards capitalA, whose building count must still be 0 at the end.
  const auto existing = s.b.AddBuilding(*s.capitalE, BuildingTypeEnum::Farm, {5, 5});
  // Player and building kind are the same as in the accepted order of the test above; the tile
  // differs, and 1,2 has no crop.
  EXPECT_TRUE(s.Perform<BuildPhaseEventFactory>(*s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 2), Guid::NewGuid())).empty());
  EXPECT_EQ(s.LastRefusal(), "NoFitAction");
  // The order's building id is created inline and not kept, so the line is checked in two pieces,
  // the text before the id and the text after it.
  EXPECT_NE(s.logText.find("[Handler:BuildPhaseEventFactory][NotValid]NotValid building: player A buildingId "),
            std::string::npos);
  EXPECT_NE(s.logText.find(" buildingTile Tile 1,2 BuildingType Farm - NoFitAction"), std::string::npos);
  // The sender picks the new building's id: one already in the match is refused, not thrown on.
  EXPECT_TRUE(s.Perform<BuildPhaseEventFactory>(*s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 1), existing->Id)).empty());
  EXPECT_EQ(s.LastRefusal(), "DuplicateBuildingId");
  // The refusal entry records the kind of intent as well as the reason.
  EXPECT_EQ(s.refused.back().Type, Intents::IntentEnum::Build);
  // Neither refused order may leave a trace: no building in A's city and no coins taken.
  EXPECT_EQ(s.capitalA->Buildings.Count(), 0);
  EXPECT_EQ(s.a->Coins.GetValue(), 10);
}

TEST(TileHandlers, GatheringLinesAndEvent) {
  TileHandlerScene s;
  s.b.Resource({1, 1}, ResourceTypeEnum::Fruits);
  auto intent = std::make_shared<ResourceGatheringIntent>();
  intent->Tile = Tile(1, 1);
  intent->ResourceGatheringType = ResourceGatheringTypeEnum::HarvestFruit;
  // Refused because A has not learned Foraging yet. The same intent object is accepted further
  // down once the technology is known, so a refusal does not use the order up.
  EXPECT_TRUE(s.Perform<ResourceGatheringPhaseEventFactory>(*s.a, intent).empty());
  const std::string announce = "[Handler:ResourceGatheringPhaseEventFactory]ResourceGathering pl=A type=HarvestFruit tile=Tile 1,1";
  // The refusal line starts with a tab and ends with the whole intent as JSON plus one space. The
  // serializer flags have to produce the same text as the handler does, or the search below fails.
  const std::string refusal = "\t[Handler:ResourceGatheringPhaseEventFactory][NotValid]NotValid ResourceGathering " +
                              ::Torvane::Utils::Serializable::JsonSerialization::Serialization(*intent, false, true, true) + " ";
  // Joining both lines with a newline checks that they are adjacent: the order is announced first
  // even when it is then refused. The full log is printed on failure.
  EXPECT_NE(s.logText.find(announce + "\n" + refusal + "\n"), std::string::npos) << s.logText;
  EXPECT_EQ(s.LastRefusal(), "NoAvailableAction");

  s.Learn(*s.a, TechnologyEnum::Foraging);
  const auto event = Only<ResourceGatheringPhaseEvent>(s.Perform<ResourceGatheringPhaseEventFactory>(*s.a, intent));
  EXPECT_EQ(event->PlayerId, s.a->Id);
  EXPECT_EQ(event->ResourceGatheringType, ResourceGatheringTypeEnum::HarvestFruit);
  EXPECT_EQ(event->Tile, Tile(1, 1));
  EXPECT_EQ(event->ResultResourceType, ResourceTypeEnum::None);
  EXPECT_FALSE(event->IsEnvironmentResource);
  EXPECT_TRUE(s.Logged(announce));
  // The test sets none of these amounts itself; they come from the scene, so changing its
  // gathering rules means changing this line too.
  EXPECT_TRUE(s.Logged("[Handler:ResourceGatheringPhaseEventFactory]ResourceGathering item: food=1 coin=3 cost=2 cityId=" +
                       s.capitalA->Id().ToString()));
}

TEST(TileHandlers, TerraformingIsPreparedThenAppliedAtUpkeep) {
  TileHandlerScene s;
  s.Learn(*s.a, TechnologyEnum::EarthMastery);
  auto intent = std::make_shared<TerraformingIntent>();
  intent->Tile = Tile(1, 1);
  intent->TerraformingType = TerraformingTypeEnum::RaiseHill;
  // The first stage only prepares the work; the hill itself appears in the upkeep step below.
  const auto prepared = Only<PrepareTerraformingPhaseEvent>(s.Perform<TerraformingPhaseEventHandler>(*s.a, intent));
  EXPECT_EQ(prepared->Tile, Tile(1, 1));
  // Despite its name, this field of the prepare event holds the terraforming type.
  EXPECT_EQ(prepared->ResourceGatheringType, TerraformingTypeEnum::RaiseHill);
  EXPECT_TRUE(s.Logged("[Handler:TerraformingPhaseEventHandler]Terraforming pl=A type=RaiseHill tile=Tile 1,1"));
  // The state between the two stages: the cell is still bare, while the coins already stand at 8,
  // against the 10 that the refused builds above leave untouched. The price is paid with the
  // order, not at the upkeep.
  EXPECT_EQ(s.Cell({1, 1}).EnviromentResourceType, Map::EnviromentResourceTypeEnum::None);
  EXPECT_EQ(s.a->Coins.GetValue(), 8);

  // A second order for the tile is refused: the tile waits for the upkeep.
  EXPECT_TRUE(s.Perform<TerraformingPhaseEventHandler>(*s.a, intent).empty());
  EXPECT_TRUE(s.Logged("[Handler:TerraformingPhaseEventHandler][NotValid]NotValid terraforming pl=A type=RaiseHill tile=Tile 1,1 intent " +
                       intent->Id.ToString() + " - NoFitAction"));

  CalculateLog log(s.Server().IdBattle, 1, "");
  // The context is built on the scene's own server state, so the step finds the work that the
  // handler prepared.
  StepContext context(s.Server(), log);
  // The step is looked up by its PhaseStep key, so this also fails if it is no longer registered.
  const auto done = Only<TerraformingPhaseEvent>(PhaseSteps::Registered().Run(PhaseStep::UpkeepTerraforming, context));
  EXPECT_TRUE(done->IsSuccess);
  EXPECT_EQ(s.Cell({1, 1}).EnviromentResourceType, Map::EnviromentResourceTypeEnum::Hill);
}

TEST(TileHandlers, RoadEventAndRefusal) {
  TileHandlerScene s;
  s.Learn(*s.a, TechnologyEnum::Roads);
  // The event alone would not prove the road was built, so the cell is checked as well.
  const auto event = Only<CreateRoadPhaseEvent>(s.Perform<CreateRoadHandler>(*s.a, std::make_shared<CreateRoadIntent>(Tile(1, 1))));
  EXPECT_EQ(event->PlayerId, s.a->Id);
  EXPECT_EQ(event->Position, Tile(1, 1));
  EXPECT_TRUE(s.Cell({1, 1}).HaveRoad);
  EXPECT_TRUE(s.Logged("[Handler:CreateRoadHandler]Create road player A tile Tile 1,1"));
  // A knows Roads by now, so technology is not the obstacle: 4,4 is refused because A does not see
  // it.
  EXPECT_TRUE(s.Perform<CreateRoadHandler>(*s.a, std::make_shared<CreateRoadIntent>(Tile(4, 4))).empty());
  // This line does not give the reason, which is why LastRefusal is checked separately.
  EXPECT_TRUE(s.Logged("[Handler:CreateRoadHandler][NotValid]Create road validation failed player A tile Tile 4,4"));
  EXPECT_EQ(s.LastRefusal(), "UnVisibleTerritory");
}

TEST(TileHandlers, DestroyReadsTheOwnerFromTheBuilding) {
  Builds s;
  const auto farm = s.b.AddBuilding(*s.capitalA, BuildingTypeEnum::Farm, {1, 1});
  // These two numbers decide the food check after the upkeep: the city starts with 3, losing the
  // farm takes its 2 away, and 1 is left.
  farm->FoodPerCreate = 2;
  s.capitalA->Food.Set(3);
  // Stands on 2,1, right beside the farm on 1,1, so the order is within reach.
  auto raider = s.b.AddUnit(*s.e, CoreGameEnums::UnitTypeEnum::Warrior, {2, 1});
  // The order names B itself as the owner; the building is A's all the same.
  auto order = std::make_shared<DestroyBuildingIntent>(s.e->Id, raider->Id, farm->Id);
  const auto prepared = Only<PrepareDestroyBuildingPhaseEvent>(s.Perform<DestroyBuildingHandler>(*s.e, order));
  // The order named the raider's own player as the owner, yet the event must name A, the owner
  // found through the building.
  EXPECT_EQ(prepared->DestroyingBuildingOwner, s.a->Id);
  EXPECT_EQ(prepared->Tile, Tile(1, 1));
  EXPECT_EQ(prepared->UnitId, raider->Id);
  EXPECT_TRUE(s.Logged("[Handler:DestroyBuildingHandler]Destroy building - player B; steal player A; building id " +
                       farm->Id.ToString()));
  // Preparing removes nothing: the farm stands until the upkeep step below has run.
  EXPECT_EQ(s.capitalA->Buildings.Count(), 1);

  CalculateLog log(s.Server().IdBattle, 1, "");
  StepContext context(s.Server(), log);
  const auto done = Only<DestroyBuildingPhaseEvent>(PhaseSteps::Registered().Run(PhaseStep::UpkeepDestroyBuildings, context));
  EXPECT_EQ(done->DestroyingBuildingOwner, s.a->Id);
  EXPECT_EQ(s.capitalA->Buildings.Count(), 0);
  EXPECT_EQ(s.capitalA->Food.Get(), 1);

  // Own buildings and buildings out of reach are refused.
  const auto own = s.b.AddBuilding(*s.capitalE, BuildingTypeEnum::Farm, {5, 6});
  // The reverse of the first order: it names A as the owner, but the building belongs to the
  // raider's own player. It is refused all the same, so a false owner in the order cannot get
  // round the rule.
  EXPECT_TRUE(s.Perform<DestroyBuildingHandler>(*s.e, std::make_shared<DestroyBuildingIntent>(s.a->Id, raider->Id, own->Id)).empty());
  EXPECT_EQ(s.LastRefusal(), "OwnBuilding");
  const auto far = s.b.AddBuilding(*s.capitalA, BuildingTypeEnum::Farm, {3, 3});
  // Moves the raider two columns and two rows away from the building on 3,3, which is too far.
  raider->Position = Tile(5, 1);
  EXPECT_TRUE(s.Perform<DestroyBuildingHandler>(*s.e, std::make_shared<DestroyBuildingIntent>(s.a->Id, raider->Id, far->Id)).empty());
  EXPECT_EQ(s.LastRefusal(), "FarFromBuilding");
  EXPECT_TRUE(s.Logged("[Handler:DestroyBuildingHandler][NotValid]Reject destroy building - player B; steal player A; building id " +
                       far->Id.ToString() + " - FarFromBuilding"));
}

TEST(TileHandlers, DisassemblyEventCarriesTheBuildingsTile) {
  Builds s;
  const auto farm = s.b.AddBuilding(*s.capitalA, BuildingTypeEnum::Farm, {1, 1});
  // The order holds only the building's id, so the tile and the city in the event have to come
  // from the building being removed.
  const auto event = Only<DisassembleBuildingPhaseEvent>(
      s.Perform<DisassembleBuildingEventFactory>(*s.a, std::make_shared<DisassembleBuildingIntent>(farm->Id)));
  EXPECT_EQ(event->Tile, Tile(1, 1));
  EXPECT_EQ(event->CityId, s.capitalA->Id());
  EXPECT_EQ(event->BuildingId, farm->Id);
  EXPECT_TRUE(s.Logged("[Handler:DisassembleBuildingEventFactory]Remove building " + farm->Id.ToString() + " Spend  food 6"));
  // A new order for the same farm, which is gone by now, so no city is found for it. Its own id is
  // what the refusal line prints.
  auto again = std::make_shared<DisassembleBuildingIntent>(farm->Id);
  EXPECT_TRUE(s.Perform<DisassembleBuildingEventFactory>(*s.a, again).empty());
  EXPECT_TRUE(s.Logged("[Handler:DisassembleBuildingEventFactory][NotValid]NotValid disassemble building intentId " +
                       again->Id.ToString() + " - NoCity"));
}

TEST(TileHandlers, RuinExplorationEventAndRefusal) {
  TileHandlerScene s;
  s.b.Resource({1, 1}, ResourceTypeEnum::Ruins);
  // Starts on 1,2, next to the ruins on 1,1. Being a neighbour is not enough: the unit has to
  // stand on the ruins' tile.
  auto unit = s.b.AddUnit(*s.a, CoreGameEnums::UnitTypeEnum::Warrior, {1, 2});
  auto intent = std::make_shared<ExploreRuinsIntent>();
  intent->UnitId = unit->Id;
  intent->Target = Tile(1, 1);
  intent->SeedReward = 5;
  EXPECT_TRUE(s.Perform<ExploreRuinHandler>(*s.a, intent).empty());
  EXPECT_EQ(s.LastRefusal(), "UnitNotOnTile");
  EXPECT_TRUE(s.Logged("[Handler:ExploreRuinHandler][NotValid]NotValid explore ruin validation! player A; Unit " +
                       unit->Id.ToString() + "; to Tile 1,1"));
  // The position is set directly, with no move order, and the same intent is then accepted.
  unit->Position = Tile(1, 1);
  const auto event = Only<ExploreRuinsPhaseEvent>(s.Perform<ExploreRuinHandler>(*s.a, intent));
  EXPECT_EQ(event->UnitId, unit->Id);
  EXPECT_EQ(event->Target, Tile(1, 1));
  // Checks only that there is a reward, not which one the seed leads to.
  ASSERT_NE(event->Reward, nullptr);
  // Exploring uses the ruins up, so the tile holds no resource afterwards.
  EXPECT_EQ(s.Cell({1, 1}).ResourceType, ResourceTypeEnum::None);
  EXPECT_TRUE(s.Logged("[Handler:ExploreRuinHandler]ExploreRuinRules: player A; Unit " + unit->Id.ToString() +
                       "; from Tile 1,1 to " + unit->Id.ToString() + " - Ok;"));
}

TEST(TileHandlers, ScriptedActionsAreConsumedInOrder) {
  TileHandlerScene s;
  auto unit = s.b.AddUnit(*s.a, CoreGameEnums::UnitTypeEnum::Warrior, {1, 1});
  // A reference to the unit's own script, so what the handler consumes shows up here.
  auto& script = *unit->DefinedBehaviour;
  script.AddPlaningPhaseBehaviour(UnitAction::MoveTo(Tile(1, 2)));
  script.AddPlaningPhaseBehaviour(UnitAction::TeleportTo(Tile(1, 3)));
  script.AddPlaningPhaseBehaviour(UnitAction::IdleTurn());
  auto intent = std::make_shared<Intents::PreDefinedBehaviourIntent>();
  intent->UnitId = unit->Id;
  // Each call takes one action from the front and returns no events. After two calls the move and
  // the teleport are gone and only the idle turn is left.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(s.Perform<PreDefinedActionHandler>(*s.a, intent).empty());
  ASSERT_EQ(script.GetList().size(), 1u);
  EXPECT_EQ(script.GetList()[0].actionType, UnitActionType::Idle);
  // Removes the idle turn by hand, so the next call meets an empty script.
  script.Pop();
  EXPECT_NO_THROW(s.Perform<PreDefinedActionHandler>(*s.a, intent));  // nothing left: nothing happens
  EXPECT_TRUE(s.refused.empty());
}

TEST(TileHandlers, PlanningRunsTheRegisteredTileHandlers) {
  Builds s;
  // Only A learns Roads. The other player's road order below therefore has to fail with
  // NoTechnology, while A's road and farm go through in the same phase.
  s.Learn(*s.a, TechnologyEnum::Roads);
  s.Queue(*s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 1), Guid::NewGuid()));
  s.Queue(*s.a, std::make_shared<CreateRoadIntent>(Tile(3, 1)));
  s.Queue(*s.e, std::make_shared<CreateRoadIntent>(Tile(5, 5)));
  const auto result = s.Plan();
  int builds = 0, roads = 0;
  for (const auto& event : result.PhaseEvents) {
    // A failed cast gives null and adds 0, a match adds 1. Counting by type keeps the test
    // independent of other kinds of event in the result.
    builds += dynamic_cast<const BuildPhaseEvent*>(event.get()) != nullptr;
    roads += dynamic_cast<const CreateRoadPhaseEvent*>(event.get()) != nullptr;
  }
  EXPECT_EQ(builds, 1);
  // Two road orders were queued, but only A's produces an event.
  EXPECT_EQ(roads, 1);
  EXPECT_EQ(s.LastRefusal(), "NoTechnology");
  EXPECT_EQ(s.capitalA->Buildings.Count(), 1);
}

}  // namespace
}  // namespace TurnEngineTests
