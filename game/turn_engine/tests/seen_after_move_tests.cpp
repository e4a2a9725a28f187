#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "rules/territories/TerritoriesRules.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/PhaseController.h"
#include "turn_engine/controller/SeenAfterMoveController.h"

namespace TurnEngineTests {
namespace {

namespace CGC = Torvane::CoreGameLogic::CoreRules::CoreGameController;
using CoreGameEnums::UnitTypeEnum;
using Intents::Items::MoveIntent;
using PhaseEvents::Items::SeenTilesContentsPhaseEvent;

// Two humans on a 6 x 6 grassland; warriors walk one tile and see one tile around them.
class SeenAfterMove : public ::testing::Test {
 protected:
  Match m;
  RecordingTables t;
  std::shared_ptr<Player> a = m.AddPlayer("A1", TypePlayerEnum::User, Tile(1, 1));
  std::shared_ptr<Player> b = m.AddPlayer("B2", TypePlayerEnum::User, Tile(4, 4));
  std::unique_ptr<CGC::CoreGameController> c;

  void SetUp() override {
    CGC::CoreGameControllerOptions options;
    options.Clock = std::make_shared<FakeClock>();
    options.AI = std::make_shared<FakeAI>();
    options.Setup = t.Setup();
    c = std::make_unique<CGC::CoreGameController>(m.b.StatePtr(), options);
    c->StartGame();
    Torvane::CoreGameLogic::CoreRules::TerritoriesRules::UpdateAllTerritories(m.State());
  }
  std::shared_ptr<MoveIntent> MoveTo(const Unit& unit, Tile target) {
    auto i = std::make_shared<MoveIntent>();
    i->PlayerId = unit.PlayerId;
    i->UnitId = unit.Id;
    i->Target = target;
    return i;
  }
  std::shared_ptr<SeenTilesContentsPhaseEvent> Preview(const Player& p, const std::shared_ptr<Intents::IIntent>& i) {
    return c->SeenAfterMoveController->CalculateSeen(p.Id, i);
  }
  const CGC::SeenAfterMoveController& Seen() { return *c->SeenAfterMoveController; }
};

TEST_F(SeenAfterMove, AMovePreviewShowsTheTargetsSurroundingsFromAPrivateCopy) {
  auto warrior = Match::FirstUnit(*a);
  auto second = m.b.AddUnit(*a, UnitTypeEnum::Warrior, Tile(1, 2));
  Torvane::CoreGameLogic::CoreRules::TerritoriesRules::UpdateAllTerritories(m.State());
  const auto first = Preview(*a, MoveTo(*warrior, Tile(2, 2)));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->PlayerId, a->Id);
  EXPECT_TRUE(first->VisibleTiles.Contains(Tile(3, 3)));
  EXPECT_EQ(warrior->Position, Tile(1, 1));  // the match itself is untouched
  EXPECT_FALSE(a->VisibleTerritory.Contains(Tile(3, 3)));
  ASSERT_EQ(Seen().CopiesState().size(), 1u);

  // A second unit's preview in the same phase keeps the first unit where its preview put it.
  const auto both = Preview(*a, MoveTo(*second, Tile(0, 3)));
  ASSERT_NE(both, nullptr);
  EXPECT_TRUE(both->VisibleTiles.Contains(Tile(3, 3)));
  EXPECT_FALSE(first->VisibleTiles.Contains(Tile(0, 4)));
  EXPECT_TRUE(both->VisibleTiles.Contains(Tile(0, 4)));
  EXPECT_EQ(Seen().CopiesState().size(), 1u);
  // A unit that joined the match after the copy was made is not in it.
  EXPECT_EQ(Preview(*a, MoveTo(*m.b.AddUnit(*a, UnitTypeEnum::Warrior, Tile(1, 1)), Tile(1, 0))), nullptr);

  // The next phase starts from a fresh copy.
  c->PhaseController->SwitchToNextPhase();
  EXPECT_EQ(Seen().CopiesState().size(), 0u);
}

TEST_F(SeenAfterMove, OnlyAMoveTheRulesWouldAcceptIsAnswered) {
  auto warrior = Match::FirstUnit(*a);
  auto teleport = std::make_shared<Intents::Items::TeleportIntent>(warrior->Id, Tile(2, 2),
                                                                   Enums::TypeTeleportEnum{});
  teleport->PlayerId = a->Id;
  EXPECT_EQ(Preview(*a, teleport), nullptr);
  EXPECT_EQ(Seen().CopiesState().size(), 0u);  // no copy for other kinds

  EXPECT_EQ(Preview(*a, MoveTo(*warrior, Tile(5, 5))), nullptr);  // out of reach: no look there
  EXPECT_EQ(Preview(*a, MoveTo(*Match::FirstUnit(*b), Tile(3, 3))), nullptr);  // not A's unit
  EXPECT_EQ(Seen().CopiesState().size(), 1u);  // the copy was made and stays until the phase ends
  EXPECT_NE(Preview(*a, MoveTo(*warrior, Tile(1, 2))), nullptr);
}

// Only a move the planning will carry out shows anything: a unit moves once a turn, and only
// the planning computes moves.
TEST_F(SeenAfterMove, AMoveThePlanningWillNotCarryOutShowsNothing) {
  auto warrior = Match::FirstUnit(*a);
  ASSERT_NE(Preview(*a, MoveTo(*warrior, Tile(2, 2))), nullptr);
  EXPECT_EQ(Preview(*a, MoveTo(*warrior, Tile(3, 3))), nullptr);  // already moved in the copy
  EXPECT_EQ(warrior->Position, Tile(1, 1));

  c->PhaseController->SwitchToNextPhase();  // MoveAndSync
  EXPECT_EQ(Preview(*a, MoveTo(*warrior, Tile(2, 2))), nullptr);
  c->PhaseController->SwitchToNextPhase();  // Gap
  ASSERT_EQ(c->Phase.Get(), PhaseBattleEnum::Gap);
  EXPECT_EQ(Preview(*a, MoveTo(*warrior, Tile(2, 2))), nullptr);
  EXPECT_EQ(Seen().CopiesState().size(), 0u);
}

TEST_F(SeenAfterMove, APushedBackUnitsPreviewShowsOnlyWhereItStays) {
  auto warrior = Match::FirstUnit(*a);
  warrior->RoundData->IsWasPushedBack = true;  // its move is accepted and keeps it in place
  const auto seen = Preview(*a, MoveTo(*warrior, Tile(5, 5)));
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen->VisibleTiles.Contains(Tile(2, 2)));
  EXPECT_FALSE(seen->VisibleTiles.Contains(Tile(4, 5)));
  EXPECT_FALSE(seen->VisibleTiles.Contains(Tile(5, 5)));
}

}  // namespace
}  // namespace TurnEngineTests
