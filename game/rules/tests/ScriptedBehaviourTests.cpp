/*
 * Checks that scripted actions of a player create units in the turn they are due. Tests queue
 * actions on a player, run the rules once over the whole state and compare the returned events
 * with the units now in that state. A failure is reported by an error that carries the events
 * finished before it, and unit ids come from the match's random stream.
 */
#include <gtest/gtest.h>

#include <string>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/scripted/PreDefinedBehaviourRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {
namespace {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::Items::CreateUnitPhaseEvent;
using CoreGameEnums::UnitTypeEnum;

// Red is the bot with two cities and no units; Blue has a single warrior at (2, 2), which occupies
// the tile that several scripts aim at.
struct ScriptWorld {
  CommonsEntity::Testing::TestStateBuilder b{6, 6};
  std::shared_ptr<Player> red, blue;
  std::shared_ptr<City> home;
  CalculateLog log{Common::Guid(), 3, "test"};

  ScriptWorld() {
    // Turn 3 is what makes actions for round 3 due and those for rounds 2 and 4 not.
    b.State().TurnInfo->TurnNumber = 3;
    red = b.AddPlayer("Red", TypePlayerEnum::Bot);
    blue = b.AddPlayer("Blue");
    home = b.AddCity(*red, {1, 1});
    b.AddCity(*red, {4, 4});
    b.AddUnit(*blue, UnitTypeEnum::Warrior, {2, 2});
  }
  void Script(Player& p, int round, UnitTypeEnum type, Tile tile) {
    p.PlayerPreDefinedBehaviourCollection.push_back(PlayerPreDefinedBehaviour::CreateUnit(round, type, tile));
  }
  // A missing event or one of another type throws here, so the test fails instead of reading a
  // wrong object.
  const CreateUnitPhaseEvent& At(const PreDefinedBehaviourRules::Events& events, std::size_t i) {
    return dynamic_cast<const CreateUnitPhaseEvent&>(*events.at(i));
  }
};

TEST(ScriptedBehaviour, DueActionsCreateUnitsInOrderOnTheirTiles) {
  ScriptWorld w;
  w.Script(*w.red, 2, UnitTypeEnum::Guard, {0, 0});     // its turn is over
  // Blue's warrior stands here, yet the unit is created on this very tile and not moved to a free
  // one.
  w.Script(*w.red, 3, UnitTypeEnum::Archer, {2, 2});    // on an occupied tile
  w.Script(*w.red, 3, UnitTypeEnum::Warrior, {5, 0});
  w.Script(*w.red, 4, UnitTypeEnum::Guard, {0, 0});     // not yet

  const auto events = PreDefinedBehaviourRules::Calculate(w.b.State(), w.log);
  ASSERT_EQ(events.size(), 2u);
  const auto& first = w.At(events, 0);
  EXPECT_EQ(first.PlayerId, w.red->Id);
  // Red owns two cities; the new unit is assigned to home, the one added first.
  EXPECT_EQ(first.CityId, w.home->Id());
  EXPECT_EQ(first.Tile, Tile(2, 2));
  EXPECT_EQ(first.UnitType, UnitTypeEnum::Archer);
  EXPECT_EQ(w.At(events, 1).UnitType, UnitTypeEnum::Warrior);
  ASSERT_EQ(w.red->Units.Count(), 2);
  const auto& unit = *w.red->Units.Get(first.UnitId);
  EXPECT_EQ(unit.Position, Tile(2, 2));
  EXPECT_TRUE(unit.RoundData->IsBorn);
  EXPECT_TRUE(w.home->Units.Contains(first.UnitId));
  EXPECT_EQ(w.blue->Units.Count(), 1);  // a player without a script gets nothing
}

TEST(ScriptedBehaviour, UnitIdsFollowTheMatchStreamAndAHomelessPlayerStillGetsItsUnit) {
  // Each run builds a new world before the stream is put in place, so the seed is the only
  // difference and building the world takes no draws from it.
  const auto run = [](std::int32_t seed) {
    ScriptWorld w;
    PlayersCitiesManagment::RemoveCity(*w.red, *w.home);
    PlayersCitiesManagment::RemoveCity(*w.red, *w.red->Cities.begin()->second);
    w.Script(*w.red, 3, UnitTypeEnum::Archer, {2, 2});
    Torvane::Core::RandomExtension stream(seed);
    Torvane::Core::MatchRandom::Scope scope(stream);
    const auto events = PreDefinedBehaviourRules::Calculate(w.b.State(), w.log);
    // Without any city the event and the unit both carry the default id, and the unit still
    // exists.
    EXPECT_EQ(w.At(events, 0).CityId, Common::Guid());
    EXPECT_EQ(w.red->Units.Get(w.At(events, 0).UnitId)->CityId, Common::Guid());
    return w.At(events, 0).UnitId;
  };
  EXPECT_EQ(run(11), run(11));
  EXPECT_NE(run(11), run(12));
}

TEST(ScriptedBehaviour, AFailedActionKeepsAndNamesTheUnitsCreatedBeforeIt) {
  ScriptWorld w;
  w.Script(*w.red, 3, UnitTypeEnum::Archer, {2, 2});
  auto broken = PlayerPreDefinedBehaviour::CreateUnit(3, UnitTypeEnum::Archer, {3, 3});
  // Swaps the filled parameters for an empty base object, so this action fails after the archer
  // queued before it was created.
  broken->actionParameter = std::make_shared<PlayerPreDefinedBehaviourParams>();
  w.red->PlayerPreDefinedBehaviourCollection.push_back(broken);
  try {
    PreDefinedBehaviourRules::Calculate(w.b.State(), w.log);
    FAIL() << "the broken action must fail";
  } catch (const PreDefinedBehaviourError& e) {
    // Nothing is rolled back: the first archer stays in the state, its event travels in the error,
    // and the message names its id.
    ASSERT_EQ(e.Created.size(), 1u);
    const auto id = w.At(e.Created, 0).UnitId;
    EXPECT_TRUE(w.red->Units.ContainsKey(id));
    EXPECT_NE(std::string(e.what()).find(id.ToString()), std::string::npos);
  }
  // Another action type on the same entry must end in the same error class.
  broken->actionType = static_cast<PlayerPreDefinedBehaviourActionType>(7);
  EXPECT_THROW(PreDefinedBehaviourRules::Calculate(w.b.State(), w.log), PreDefinedBehaviourError);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules
