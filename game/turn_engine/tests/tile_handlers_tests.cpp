/*
 * These tests run the build, gathering, terraforming and road handlers one intent at a time and
 * compare the event, the exact log text, the refusal reason and the state. Building, gathering and
 * roads are settled within the handler call. Terraforming is paid for and prepared by the handler,
 * and the tile changes only when the registered upkeep step runs. Refused intents return no
 * events, and their reason is read from the scene.
 */
#include <gtest/gtest.h>

#include "TileHandlerScene.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "turn_engine/handlers/tiles/BuildPhaseEventFactory.h"
#include "turn_engine/handlers/tiles/CreateRoadHandler.h"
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

// The sender chooses the building's id, and the event must return that same id along with the city
// found for the tile. The farm's food also raises the city's level, and this is logged ahead of
// the building itself.
TEST(TileHandlers, BuildEventAndLevelUpLineFirst) {
  Builds s;
  const Guid id = Guid::NewGuid();
  const auto events =
      s.Perform<BuildPhaseEventFactory>(*s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 1), id));
  const auto event = Only<BuildPhaseEvent>(events);
  EXPECT_EQ(event->PlayerId, s.a->Id);
  EXPECT_EQ(event->TypeBuildingEnum, BuildingTypeEnum::Farm);
  EXPECT_EQ(event->Position, Tile(1, 1));
  EXPECT_EQ(event->CityId, s.capitalA->Id());
  EXPECT_EQ(event->BuildingId, id);
  const std::string city = s.capitalA->Id().ToString();
  const std::string levelLine = "[Handler:BuildPhaseEventFactory]City " + city + " add Level now to 1";
  const std::string buildLine = "[Handler:BuildPhaseEventFactory]Player A cityId " + city + " buildingId " +
                                id.ToString() +
                                " buildingTile Tile 1,1 BuildingType Farm foodPerCreate 6 coinPerCreate 0";
  // Both lines must be known to exist before their places are compared. A missing build line would
  // give npos, the largest possible value, and the order check below would pass by mistake.
  ASSERT_TRUE(s.Logged(levelLine));
  ASSERT_TRUE(s.Logged(buildLine));
  EXPECT_LT(s.logText.find(levelLine), s.logText.find(buildLine));
  EXPECT_TRUE(s.refused.empty());
}

// Two different refusals are tried, and at the end A must still have its 10 coins and no building.
// A check made after paying or placing would show up here.
TEST(TileHandlers, BuildRefusalsChangeNothing) {
  Builds s;
  const auto existing = s.b.AddBuilding(*s.capitalE, BuildingTypeEnum::Farm, {5, 5});
  EXPECT_TRUE(s.Perform<BuildPhaseEventFactory>(
                   *s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 2), Guid::NewGuid()))
                  .empty());
  EXPECT_EQ(s.LastRefusal(), "NoFitAction");
  // The new building's id is created inside the call and not kept, so the line is checked in two
  // pieces, one on each side of that id.
  EXPECT_NE(s.logText.find("[Handler:BuildPhaseEventFactory][NotValid]NotValid building: player A buildingId "),
            std::string::npos);
  EXPECT_NE(s.logText.find(" buildingTile Tile 1,2 BuildingType Farm - NoFitAction"), std::string::npos);
  // The sender picks the new building's id: one already in the match is refused, not thrown on.
  EXPECT_TRUE(s.Perform<BuildPhaseEventFactory>(
                   *s.a, std::make_shared<BuildIntent>(BuildingTypeEnum::Farm, Tile(1, 1), existing->Id))
                  .empty());
  // A farm on (1,1) is accepted in the test above, so the id is the only thing wrong here. It
  // belongs to a building of the other player, which means ids must be unique in the whole match
  // and not just within one player.
  EXPECT_EQ(s.LastRefusal(), "DuplicateBuildingId");
  EXPECT_EQ(s.refused.back().Type, Intents::IntentEnum::Build);
  EXPECT_EQ(s.capitalA->Buildings.Count(), 0);
  EXPECT_EQ(s.a->Coins.GetValue(), 10);
}

// The handler writes its announcement before it checks the order, so that line appears for refused
// and accepted orders alike. The one change between the two attempts is the technology.
TEST(TileHandlers, GatheringLinesAndEvent) {
  TileHandlerScene s;
  s.b.Resource({1, 1}, ResourceTypeEnum::Fruits);
  auto intent = std::make_shared<ResourceGatheringIntent>();
  intent->Tile = Tile(1, 1);
  intent->ResourceGatheringType = ResourceGatheringTypeEnum::HarvestFruit;
  EXPECT_TRUE(s.Perform<ResourceGatheringPhaseEventFactory>(*s.a, intent).empty());
  const std::string announce =
      "[Handler:ResourceGatheringPhaseEventFactory]ResourceGathering pl=A type=HarvestFruit tile=Tile 1,1";
  // The refusal line is indented by a tab under the announcement and contains the whole intent as
  // JSON. The same serialization flags are needed here, or the text will not match. The space at
  // its end is part of the line.
  const std::string refusal =
      "\t[Handler:ResourceGatheringPhaseEventFactory][NotValid]NotValid ResourceGathering " +
      ::Torvane::Utils::Serializable::JsonSerialization::Serialization(*intent, false, true, true) + " ";
  // Joining the two texts with a line break also checks that nothing is logged between them.
  EXPECT_NE(s.logText.find(announce + "\n" + refusal + "\n"), std::string::npos) << s.logText;
  EXPECT_EQ(s.LastRefusal(), "NoAvailableAction");

  s.Learn(*s.a, TechnologyEnum::Foraging);
  const auto event = Only<ResourceGatheringPhaseEvent>(s.Perform<ResourceGatheringPhaseEventFactory>(*s.a, intent));
  EXPECT_EQ(event->PlayerId, s.a->Id);
  EXPECT_EQ(event->ResourceGatheringType, ResourceGatheringTypeEnum::HarvestFruit);
  EXPECT_EQ(event->Tile, Tile(1, 1));
  // None means that the fruit is used up by the harvest and nothing takes its place on the tile.
  EXPECT_EQ(event->ResultResourceType, ResourceTypeEnum::None);
  EXPECT_FALSE(event->IsEnvironmentResource);
  EXPECT_TRUE(s.Logged(announce));
  EXPECT_TRUE(
      s.Logged("[Handler:ResourceGatheringPhaseEventFactory]ResourceGathering item: food=1 coin=3 cost=2 cityId=" +
               s.capitalA->Id().ToString()));
}

// The order passes through two stages, and the state is checked after each: first paid for but not
// yet visible on the map, then applied by the upkeep step.
TEST(TileHandlers, TerraformingIsPreparedThenAppliedAtUpkeep) {
  TileHandlerScene s;
  s.Learn(*s.a, TechnologyEnum::EarthMastery);
  auto intent = std::make_shared<TerraformingIntent>();
  intent->Tile = Tile(1, 1);
  intent->TerraformingType = TerraformingTypeEnum::RaiseHill;
  const auto prepared = Only<PrepareTerraformingPhaseEvent>(s.Perform<TerraformingPhaseEventHandler>(*s.a, intent));
  EXPECT_EQ(prepared->Tile, Tile(1, 1));
  // Despite the field's name, it holds the terraforming type in this event.
  EXPECT_EQ(prepared->ResourceGatheringType, TerraformingTypeEnum::RaiseHill);
  EXPECT_TRUE(s.Logged("[Handler:TerraformingPhaseEventHandler]Terraforming pl=A type=RaiseHill tile=Tile 1,1"));
  EXPECT_EQ(s.Cell({1, 1}).EnviromentResourceType, Map::EnviromentResourceTypeEnum::None);
  // The price is taken when the order is accepted, not when the hill appears: 10 coins less 2
  // leaves 8, while the tile is still unchanged.
  EXPECT_EQ(s.a->Coins.GetValue(), 8);

  // A second order for the tile is refused: the tile waits for the upkeep.
  EXPECT_TRUE(s.Perform<TerraformingPhaseEventHandler>(*s.a, intent).empty());
  // The tile still shows no hill at this point, so the refusal has to come from the pending
  // preparation and not from the look of the tile.
  EXPECT_TRUE(
      s.Logged("[Handler:TerraformingPhaseEventHandler][NotValid]NotValid terraforming pl=A type=RaiseHill tile=Tile "
               "1,1 intent " +
               intent->Id.ToString() + " - NoFitAction"));

  CalculateLog log(s.Server().IdBattle, 1, "");
  StepContext context(s.Server(), log);
  // Running this single step turns the prepared order into its result, without going through the
  // rest of the upkeep.
  const auto done = Only<TerraformingPhaseEvent>(PhaseSteps::Registered().Run(PhaseStep::UpkeepTerraforming, context));
  EXPECT_TRUE(done->IsSuccess);
  EXPECT_EQ(s.Cell({1, 1}).EnviromentResourceType, Map::EnviromentResourceTypeEnum::Hill);
}

// The road is on the tile as soon as the handler returns, with no upkeep stage. The second order
// comes from the same player with the same technology, so only the tile (4,4) can be the cause of
// its refusal.
TEST(TileHandlers, RoadEventAndRefusal) {
  TileHandlerScene s;
  s.Learn(*s.a, TechnologyEnum::Roads);
  const auto event =
      Only<CreateRoadPhaseEvent>(s.Perform<CreateRoadHandler>(*s.a, std::make_shared<CreateRoadIntent>(Tile(1, 1))));
  EXPECT_EQ(event->PlayerId, s.a->Id);
  EXPECT_EQ(event->Position, Tile(1, 1));
  EXPECT_TRUE(s.Cell({1, 1}).HaveRoad);
  EXPECT_TRUE(s.Logged("[Handler:CreateRoadHandler]Create road player A tile Tile 1,1"));
  EXPECT_TRUE(s.Perform<CreateRoadHandler>(*s.a, std::make_shared<CreateRoadIntent>(Tile(4, 4))).empty());
  // This log line does not give the reason, so the reason is checked separately through the
  // recorded refusal.
  EXPECT_TRUE(s.Logged("[Handler:CreateRoadHandler][NotValid]Create road validation failed player A tile Tile 4,4"));
  EXPECT_EQ(s.LastRefusal(), "UnVisibleTerritory");
}
}  // namespace
}  // namespace TurnEngineTests
