/*
 * The unit handlers are driven here through a scene whose Perform takes only the intent, so the
 * sender has to be written into the intent first. Two small scenes extend it: one with a unit that
 * can teleport, one with a city, a port and coins for recruiting. The scene's log text covers the
 * latest Perform, while its refusals pile up until a test clears them. One test queues intents for
 * a whole planning run to see that a refused order does not hold up the others.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UnitHandlerScene.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "turn_engine/handlers/units/CreateUnitHandler.h"
#include "turn_engine/handlers/units/HealUnitHandler.h"
#include "turn_engine/handlers/units/SelectFirstUnitHandler.h"
#include "turn_engine/handlers/units/TeleportUnitHandler.h"

namespace TurnEngineTests {
namespace {

using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::UnitTypeEnum;
using Intents::Items::CreateUnitIntent;
using Intents::Items::SelectFirstUnitIntent;
using Intents::Items::TeleportIntent;
using ::testing::HasSubstr;

// Stamps the sender on the intent and returns the same pointer, so it can wrap make_shared
// directly inside a call. The intent passed in is changed, not copied.
template <class I>
std::shared_ptr<I> From(const Player& p, std::shared_ptr<I> intent) {
  intent->PlayerId = p.Id;
  return intent;
}

// Checks the name as well as the presence, so that a kind registered with another kind's handler
// is caught too.
TEST(UnitHandlersTable, EachUnitKindHasItsHandler) {
  const auto& table = IntentHandlerTable::Registered();
  const std::pair<Intents::IntentEnum, const char*> expected[] = {
      {Intents::IntentEnum::MoveIntent, "MoveUnitHandler"},
      {Intents::IntentEnum::Teleport, "TeleportUnitHandler"},
      {Intents::IntentEnum::CreateUnit, "CreateUnitHandler"},
      {Intents::IntentEnum::HealUnit, "HealUnitHandler"},
      {Intents::IntentEnum::SelectFirstUnit, "SelectFirstUnitHandler"},
  };
  for (const auto& [kind, name] : expected) {
    const auto* entry = table.Find(kind);
    // Stops the test on a missing entry, because the next line reads through the pointer.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->Name, name);
  }
  EXPECT_TRUE(PhaseSteps::Registered().Has(PhaseStep::PlanningExchangeTiles));
}

// A unit on (2,2) that walks 1 tile but teleports 2. The two numbers differ so that a jump judged
// by walking speed would fail.
struct Jumpers : UnitHandlerScene {
  Jumpers() {
    b.UnitKind(UnitTypeEnum::JumpMage, {.Speed = 1});
    // UnitKind has to come first, since this changes the settings row of the kind it sets up.
    auto& row = *b.Settings().Units->Settings.At(UnitTypeEnum::JumpMage)->InitSettings.front();
    row.Core->Teleportaion = true;
    row.Ability->TeleportSpeed = 2;
    jumper = b.AddUnit(*a, UnitTypeEnum::JumpMage, {2, 2});
    // No round is started in this scene, so the position and kind the unit had at the start of the
    // round are filled in by hand.
    jumper->RoundData->StartRoundPosition = {2, 2};
    jumper->RoundData->StartRoundTypeUnit = UnitTypeEnum::JumpMage;
  }
  std::shared_ptr<TeleportIntent> Jump(const Tile& to) {
    return From(*a, std::make_shared<TeleportIntent>(jumper->Id, to, CoreGame::Enums::TypeTeleportEnum{}));
  }
  std::shared_ptr<Unit> jumper;
};

// From (2,2) to (4,4) is two tiles on both axes and just within the teleport speed of 2, so a
// diagonal step counts as one. The event must keep the old tile although the unit has already
// moved when it is checked.
TEST(TeleportUnitHandler, AJumpAnswersItsEventAndLogLine) {
  Jumpers s;
  const auto events = s.Perform<TeleportUnitHandler>(s.Jump({4, 4}));
  ASSERT_EQ(events.size(), 1u);
  // A cast to a reference throws if the event is of another type, so a wrong event fails the test
  // here.
  const auto& jump = dynamic_cast<const PhaseEvents::Items::TeleportPhaseEvent&>(*events[0]);
  EXPECT_EQ(jump.UnitId, s.jumper->Id);
  EXPECT_EQ(jump.StartTile, Tile(2, 2));
  EXPECT_EQ(jump.TargetTile, Tile(4, 4));
  EXPECT_EQ(s.jumper->Position, Tile(4, 4));
  EXPECT_THAT(s.logText, HasSubstr("[Handler:TeleportUnitHandler]Teleport: player A; Unit " + s.jumper->Id.ToString() +
                                   "; from Tile 2,2 to Tile 4,4;\n"));
}

// A jump to (5,5) is three tiles and goes beyond the speed of 2. The second half covers a
// different outcome: a unit that was pushed back has its order dropped without an event, a refusal
// or a log line.
TEST(TeleportUnitHandler, RefusalsAndThePushedBackUnit) {
  Jumpers s;
  auto far = s.Jump({5, 5});
  EXPECT_TRUE(s.Perform<TeleportUnitHandler>(far).empty());
  EXPECT_EQ(s.RefusedData(), std::vector<std::string>{"NoExistPath"});
  EXPECT_THAT(s.logText, HasSubstr("[Handler:TeleportUnitHandler][NotValid]NotValid  teleportation! player A; Unit " +
                                   s.jumper->Id.ToString() + "; to Tile 5,5\n"));

  // Refusals are kept across calls, so the one from the long jump must be removed before checking
  // that the next call adds none.
  s.refused.clear();
  s.jumper->RoundData->IsWasPushedBack = true;
  // The target (3,3) is one tile away and within reach, so the push is the only thing that can
  // stop this jump.
  EXPECT_TRUE(s.Perform<TeleportUnitHandler>(s.Jump({3, 3})).empty());
  EXPECT_TRUE(s.refused.empty());
  EXPECT_EQ(s.logText.find("[Handler:TeleportUnitHandler]"), std::string::npos);
  EXPECT_EQ(s.jumper->Position, Tile(2, 2));
}

// Player A's city at (1, 1) with a port at (2, 0) on the water of row 0, and 10 coins.
struct Recruits : UnitHandlerScene {
  // The boat needs water and costs 4, so one purchase leaves 6 of the 10 coins. The city stands on
  // land, which makes the port the only place here where a boat can be recruited.
  Recruits() {
    b.Terrain({0, 0}, {6, 0}, Map::TerrainTypeEnum::ShallowWater);
    city = b.AddCity(*a, {1, 1});
    b.BuildingKind(BuildingTypeEnum::Port);
    port = b.AddBuilding(*city, BuildingTypeEnum::Port, {2, 0});
    b.UnitKind(UnitTypeEnum::Boat, {.Cost = 4, .Path = UnitPathTypeEnum::Water});
    a->Coins.SetValue(10);
  }
  std::shared_ptr<City> city;
  std::shared_ptr<Building> port;
};

// Two tiles must not be mixed up: the unit is placed on the port's tile (2,0), while the event
// reports the city's tile (1,1). The last argument of the intent is what selects the port.
TEST(CreateUnitHandler, APortUnitStandsAtThePortAndTheEventNamesTheCity) {
  Recruits s;
  const Guid id = Guid::NewGuid();
  const auto events = s.Perform<CreateUnitHandler>(From(*s.a, std::make_shared<CreateUnitIntent>(
                                                                 s.city->Id(), id, UnitTypeEnum::Boat, s.port->Id)));
  ASSERT_EQ(events.size(), 1u);
  const auto& made = dynamic_cast<const PhaseEvents::Items::CreateUnitPhaseEvent&>(*events[0]);
  EXPECT_EQ(made.PlayerId, s.a->Id);
  EXPECT_EQ(made.CityId, s.city->Id());
  EXPECT_EQ(made.Tile, Tile(1, 1));
  EXPECT_EQ(made.UnitType, UnitTypeEnum::Boat);
  EXPECT_EQ(made.UnitId, id);
  const auto& unit = s.a->Units.Get(id);
  EXPECT_EQ(unit->Position, Tile(2, 0));
  EXPECT_TRUE(unit->RoundData->IsBorn);
  EXPECT_EQ(s.a->Coins.GetValue(), 6);
  EXPECT_THAT(s.logText, HasSubstr("[Handler:CreateUnitHandler]Player A(A) City id " + s.city->Id().ToString() +
                                   " created Boat unit id " + id.ToString() + "\n"));
}

// Three refused orders in a row must leave the coins, the player's units and the city's units
// untouched.
TEST(CreateUnitHandler, RefusalsCarryTheReasonAndTakenIdsAreRefused) {
  Recruits s;
  // Without a port id the boat would have to stand on the city's own land tile, hence the refusal
  // for the wrong type of tile.
  auto blocked = From(*s.a, std::make_shared<CreateUnitIntent>(s.city->Id(), Guid::NewGuid(), UnitTypeEnum::Boat));
  EXPECT_TRUE(s.Perform<CreateUnitHandler>(blocked).empty());
  EXPECT_THAT(s.logText, HasSubstr("[Handler:CreateUnitHandler][NotValid]Player A(A) City id " + s.city->Id().ToString() +
                                   " reject created Boat - WrongTypeUnitForTile\n"));

  // An id some unit of the match already has, or the empty id, is refused without a change.
  const auto enemy = s.Warrior(*s.e, {5, 5});
  for (const Guid& id : {enemy->Id, Guid::Empty()}) {
    // A warrior can stand in the city, so the id is the only fault left. The empty id is answered
    // with the same reason as one that is in use.
    auto taken = From(*s.a, std::make_shared<CreateUnitIntent>(s.city->Id(), id, UnitTypeEnum::Warrior));
    EXPECT_TRUE(s.Perform<CreateUnitHandler>(taken).empty());
  }
  EXPECT_EQ(s.RefusedData(), (std::vector<std::string>{"WrongTypeUnitForTile", "UnitIdIsTaken", "UnitIdIsTaken"}));
  EXPECT_EQ(s.a->Units.Count(), 0);
  EXPECT_EQ(s.a->Coins.GetValue(), 10);
  EXPECT_EQ(s.city->Units.Count(), 0);
}

// A bad id from one player must not cost another player their turn: the refusal is recorded and
// the enemy's queued move from (5,5) to (5,4) is still carried out in the same planning.
TEST(CreateUnitHandler, ATakenIdInTheQueueDoesNotStopTheCalculation) {
  Recruits s;
  const auto enemy = s.Warrior(*s.e, {5, 5});
  s.Queue(*s.a, std::make_shared<CreateUnitIntent>(s.city->Id(), enemy->Id, UnitTypeEnum::Warrior));
  auto move = s.QueueMove(*s.e, *enemy, {5, 4});
  const auto result = s.Plan();
  EXPECT_EQ(result.Log.find("Exception"), std::string::npos);
  EXPECT_EQ(enemy->Position, Tile(5, 4));
  EXPECT_EQ(s.RefusedData(), std::vector<std::string>{"UnitIdIsTaken"});
}

// The order only sets the rested mark, and health stays at 4. The points are added at upkeep,
// where HealEventFactory looks for that mark.
TEST(HealUnitHandler, OnlyMarksTheUnitAsRested) {
  UnitHandlerScene s;
  auto unit = s.Warrior(*s.a, {1, 1}, 4);
  auto heal = From(*s.a, std::make_shared<Intents::Items::HealUnitIntent>(*unit));
  EXPECT_TRUE(s.Perform<HealUnitHandler>(heal).empty());
  EXPECT_TRUE(unit->RoundData->IsRested);
  EXPECT_EQ(unit->RealAttribute->Health, 4);
  EXPECT_TRUE(s.refused.empty());
}

TEST(SelectFirstUnitHandler, PlacesTheUnitOnCityGroundOrRefusesWithEmptyData) {
  Recruits s;
  s.b.EnvResource({2, 2}, Map::EnviromentResourceTypeEnum::Mountain);
  // The default id is evaluated anew for each call, so no attempt fails because of an id used by
  // an earlier one.
  auto select = [&](const Tile& at, Guid id = Guid::NewGuid()) {
    return s.Perform<SelectFirstUnitHandler>(
        From(*s.a, std::make_shared<SelectFirstUnitIntent>(s.city->Id(), id, UnitTypeEnum::Warrior, at)));
  };
  const auto enemy = s.Warrior(*s.e, {0, 1});
  // One fault per tile: a mountain, a tile held by an enemy, a tile away from the city, and one
  // off the map. The next call has a good tile but an id already in use, which makes five
  // refusals.
  for (const Tile& bad : {Tile(2, 2), Tile(0, 1), Tile(4, 4), Tile(-1, 1)}) EXPECT_TRUE(select(bad).empty());
  EXPECT_TRUE(select({1, 2}, enemy->Id).empty());
  // These refusals carry no reason, so only their number shows that each attempt was turned down.
  EXPECT_EQ(s.RefusedData(), std::vector<std::string>(5, ""));
  EXPECT_THAT(s.logText, HasSubstr("[Handler:SelectFirstUnitHandler][NotValid]Player A(A) City id " +
                                   s.city->Id().ToString() + " reject created Warrior \n"));
  EXPECT_EQ(s.a->Units.Count(), 0);

  s.refused.clear();
  const Guid id = Guid::NewGuid();
  // An accepted choice returns no event either. Success is seen only from the absence of a refusal
  // and from the unit itself.
  EXPECT_TRUE(select({1, 2}, id).empty());
  EXPECT_TRUE(s.refused.empty());
  const auto& unit = s.a->Units.Get(id);
  EXPECT_EQ(unit->Position, Tile(1, 2));
  // A first unit is not marked as born this round, unlike one made by CreateUnitHandler.
  EXPECT_FALSE(unit->RoundData->IsBorn);
  EXPECT_THAT(s.logText, HasSubstr("[Handler:SelectFirstUnitHandler]Player A(A) City id " + s.city->Id().ToString() +
                                   " created Warrior unit id in pos Tile 1,2\n"));

  // A second first unit, or any in a multiplayer match, is refused.
  EXPECT_TRUE(select({1, 1}).empty());
  // Removing the first unit leaves the kind of match as the only reason for the next refusal.
  s.a->Units.Clear();
  s.S().GameInfo->TypeGame = CoreGame::Enums::GameTypeEnum::Multiplayer;
  EXPECT_TRUE(select({1, 1}).empty());
  EXPECT_EQ(s.RefusedData(), std::vector<std::string>(2, ""));
}

}  // namespace
}  // namespace TurnEngineTests
