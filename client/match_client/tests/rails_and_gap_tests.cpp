/*
 * Follows the rails bar, which lines up the units and cities still to be handled, and the
 * gap-phase pass that offers ranged units one after another. Start builds the chains from what was
 * placed before it. FinishTurn and SkipAllAction end the step through the bar: while a chain holds
 * something, EndStep waits until the bar reports StopClearChainSpace, a state the tests set by
 * hand. Time is manual too: Scheduler.Advance runs the delayed passes and Frames.NextFrame the
 * work put off by a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/state/city/City.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::City;

// Takes units and cities alike, since it needs nothing but pointers to something with a Position.
// Chain order is kept, so comparing the vectors also checks the sequence.
std::vector<Tile> Positions(const auto& chain) {
  std::vector<Tile> tiles;
  for (const auto& item : chain) tiles.push_back(item->Position);
  return tiles;
}

TEST(RailsChains, TheChainStartsWithTheHealthiestAndGoesToTheNearestTakingTheLaterOfATie) {
  ActionMatch m;
  m.b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10});
  m.b.UnitKind(UnitTypeEnum::Archer, {.Health = 5});
  m.Mine(UnitTypeEnum::Warrior, {1, 1});
  m.Mine(UnitTypeEnum::Warrior, {5, 5});  // equal health: the later one starts
  m.Mine(UnitTypeEnum::Archer, {3, 3});   // 2 from (5, 5) truncated ...
  m.Mine(UnitTypeEnum::Archer, {7, 5});   // ... and 2 as well: the later one is next
  m.b.AddCity(*m.me, {8, 8}, 1);
  auto big = m.b.AddCity(*m.me, {2, 8}, 1);
  // Raised after both cities exist, so that the later one leads by its level.
  big->Level.Set(3);
  m.Start();
  // From (5, 5) the distance to (3, 3) is 2.83, cut to 2, and to (7, 5) it is 2: a tie, which the
  // later unit wins. From (7, 5) it is 4 to (3, 3) and 7 to (1, 1), which gives the rest of the
  // order.
  EXPECT_EQ(Positions(m.play.RailsChains->PlaningChain), (std::vector<Tile>{{5, 5}, {7, 5}, {3, 3}, {1, 1}}));
  EXPECT_EQ(Positions(m.play.RailsChains->CitiesChain), (std::vector<Tile>{{2, 8}, {8, 8}}));
}

// An empty unit chain mustn't keep the city chain from being built, nor the other way round.
TEST(RailsChains, APlayerWithoutUnitsStillHasACityChainAndOneWithoutCitiesNone) {
  for (const bool cities : {false, true}) {
    ActionMatch m;
    if (cities) {
      m.b.AddCity(*m.me, {2, 2});
    } else {
      m.Mine(UnitTypeEnum::Warrior, {2, 2});
    }
    m.Start();
    EXPECT_EQ(m.play.RailsChains->PlaningChain.Count(), cities ? 0 : 1);
    EXPECT_EQ(m.play.RailsChains->CitiesChain.Count(), cities ? 1 : 0);
  }
}

TEST(RailsChains, FinishingWithEmptyChainsEndsTheStepAtOnceAndOtherwiseAfterTheBarHasCleared) {
  for (const bool units : {false, true}) {
    ActionMatch m;
    if (units) m.Mine(UnitTypeEnum::Warrior, {2, 2});
    m.Start();
    int clears = 0;
    m.play.AnimationController->AnimationStartEvent.AddListener(
        [&](const AnimationsEventType& t) { clears += t == AnimationsEventType::ClearRails; });
    // With both chains empty there is nothing to animate, so EndStep goes out inside this call.
    // With a unit in the chain the call just asks the bar to clear.
    m.play.RailsChains->FinishTurn();
    EXPECT_EQ(m.transport->Count("EndStep"), units ? 0 : 1);
    EXPECT_EQ(clears, units ? 1 : 0);
    if (!units) continue;
    auto& bar = m.play.RailsChains->RailsAnimationState;
    // The start of the clearing isn't enough; the step ends, and the chain is emptied, when the
    // clearing stops.
    bar.Set(RailsAnimationStateEnum::StartClearChainSpace);
    EXPECT_EQ(m.transport->Count("EndStep"), 0);
    bar.Set(RailsAnimationStateEnum::StopClearChainSpace);
    EXPECT_EQ(m.transport->Count("EndStep"), 1);
    EXPECT_EQ(m.play.RailsChains->PlaningChain.Count(), 0);
  }
}

TEST(RailsChains, SkippingTwiceInAPhaseEndsTheStepOnceAndTheSecondPressOnlyRestsWhoIsStillIdle) {
  ActionMatch m;
  auto idle = m.Mine(UnitTypeEnum::Warrior, {2, 2});
  auto moved = m.Mine(UnitTypeEnum::Warrior, {6, 6});
  m.Start();
  m.Act().MoveUnit(moved, {6, 7});
  // Counted after the move, so the comparisons below see just what the skips send.
  const auto before = m.transport->Sent.size();
  m.play.RailsChains->SkipAllAction();
  ASSERT_EQ(m.transport->Sent.size(), before + 1);
  // The unit that moved has already acted, so a rest is sent for the idle one alone.
  EXPECT_EQ(m.Last<Torvane::CommonsEntity::Intents::Items::HealUnitIntent>()->UnitId, idle->Id);
  m.play.RailsChains->RailsAnimationState.Set(RailsAnimationStateEnum::StopClearChainSpace);
  EXPECT_EQ(m.transport->Count("EndStep"), 1);
  // The first press rested the last idle unit and its EndStep is out. A second EndStep in the same
  // phase would be one too many, so the count must stay at 1.
  m.play.RailsChains->SkipAllAction();
  EXPECT_EQ(m.transport->Sent.size(), before + 1);  // everyone has acted now
  EXPECT_EQ(m.transport->Count("EndStep"), 1);
  EXPECT_TRUE(m.play.RailsChains->IsUnitDidAction(*moved));
}

TEST(RailsChains, InTheGapARangedUnitIsDoneOnlyWhenItsShotsAreSpentAndTheChainHoldsOnlyWhoCanShoot) {
  ActionMatch m;
  m.ArcherKind();
  auto ready = m.Mine(UnitTypeEnum::Archer, {2, 2});
  auto born = m.Mine(UnitTypeEnum::Archer, {2, 3});
  born->RoundData->IsBorn = true;
  auto fighting = m.Mine(UnitTypeEnum::Archer, {7, 7});
  m.Mine(UnitTypeEnum::Warrior, {3, 2});
  m.Theirs(UnitTypeEnum::Warrior, {4, 2});
  m.Theirs(UnitTypeEnum::Warrior, {7, 7});  // a melee on its tile
  m.Start(CorePlayState::GapPhase);
  // Four own units, one entry: the unit born this round, the one sharing its tile with a rival and
  // the warrior without a ranged attack are all left out.
  EXPECT_EQ(Positions(m.play.RailsChains->GapChain), (std::vector<Tile>{{2, 2}}));
  EXPECT_FALSE(m.play.RailsChains->IsUnitDidAction(*ready));
  ready->RoundData->IsTakingPartInRangedBattle = true;
  // Taking part in a ranged battle doesn't finish the unit; the count of its shots does, as the
  // next step shows.
  EXPECT_FALSE(m.play.RailsChains->IsUnitDidAction(*ready));
  ready->RoundData->RangeAttackCount = 1;
  EXPECT_TRUE(m.play.RailsChains->IsUnitDidAction(*ready));
  // Being left out of the chain isn't the same as having acted: the unit in the melee has still
  // done nothing.
  EXPECT_FALSE(m.play.RailsChains->IsUnitDidAction(*fighting));
}

// ---- gap-phase targeting ----

TEST(GapTargeting, WithNoUnitToShootTheSelectionIsClearedAfterHalfASecondAndTheStepEndsOnTheNextFrame) {
  for (const bool leaves : {false, true}) {
    ActionMatch m;
    m.Mine(UnitTypeEnum::Warrior, {2, 2});
    m.Start(CorePlayState::GapPhase);
    m.Selection().SelectUnit(m.me->Units.begin()->second);
    m.services.Scheduler.Advance(0.4f);
    EXPECT_FALSE(m.Selection().SelectedUnit.Get() == Unit::None());
    m.services.Scheduler.Advance(0.1f);
    EXPECT_TRUE(m.Selection().SelectedUnit.Get() == Unit::None());
    // The phase changes between the clearing of the selection and the next frame. The postponed
    // finish must notice that and leave the new phase's step alone.
    if (leaves) m.play.State.Set(CorePlayState::RangePhase);
    EXPECT_EQ(m.transport->Count("EndStep"), 0);
    m.services.Frames.NextFrame();
    // No chain holds anything: FinishTurn ends the step at once, unless the phase went on.
    EXPECT_EQ(m.transport->Count("EndStep"), leaves ? 0 : 1);
  }
}

TEST(GapTargeting, UnitsAreOfferedNearestTheCapitalFirstInUnitOrderForATieAndWithoutACapitalInUnitOrder) {
  for (const bool capital : {true, false}) {
    ActionMatch m;
    m.ArcherKind();
    if (capital) m.b.AddCity(*m.me, {0, 9}, 0);
    auto far = m.Mine(UnitTypeEnum::Archer, {6, 2});
    auto nearA = m.Mine(UnitTypeEnum::Archer, {3, 5});
    auto nearB = m.Mine(UnitTypeEnum::Archer, {5, 8});  // 5 from (0, 9) truncated, as nearA
    m.Theirs(UnitTypeEnum::Warrior, {4, 3});
    m.Theirs(UnitTypeEnum::Warrior, {4, 6});
    m.Start(CorePlayState::GapPhase);
    // From (0, 9) to (3, 5) is 3 and 4 tiles, so 5. (5, 8) is 5.1 away, cut to 5, and ties; (6, 2)
    // is 9. Without a capital the distance is 0, so the first unit placed wins.
    EXPECT_EQ(m.play.GAPPhaseController->DistanceToCapital(*nearA), capital ? 5 : 0);
    EXPECT_EQ(m.play.GAPPhaseController->GetFirstAvailableUnitForGap(), capital ? nearA : far);
    (void)nearB;
  }
}

// Plays one whole pass by hand: the delay, the camera's flight, the selection on arrival, the
// shot, and the next pass that finds nobody left.
TEST(GapTargeting, ThePassFliesTheCameraOverTheTargetsSelectsOnArrivalAndEachShotSchedulesTheNextPass) {
  ActionMatch m(10, /*withCamera=*/true);
  m.ArcherKind();
  auto archer = m.Mine(UnitTypeEnum::Archer, {4, 4});
  m.Theirs(UnitTypeEnum::Warrior, {6, 4});
  m.Start(CorePlayState::GapPhase);
  m.services.Scheduler.Advance(0.5f);
  ASSERT_EQ(m.camera.Flights.size(), 1u);
  const auto& flight = m.camera.Flights[0];
  EXPECT_FLOAT_EQ(flight.SpanX, 2);  // the archer's tile and its one target
  EXPECT_FLOAT_EQ(flight.SpanY, 0);
  EXPECT_TRUE(m.Selection().SelectedUnit.Get() == Unit::None());
  // The test acts as the camera here. Until this callback runs nothing is selected, as the check
  // before it shows.
  flight.Arrived();
  EXPECT_EQ(m.Selection().SelectedUnit.Get(), archer);
  EXPECT_TRUE(m.Tiles().SelectedUnitAvailableRangeTiles.Contains(Tile(6, 4)));

  // The tap on the target; the map then plays the shot and announces it.
  m.Act().RangeAttack(archer, {6, 4});
  // Fired by the test in the map's place; this event, not the order, schedules the next pass.
  m.play.UnitEvents.Fire(UnitsEventType::RangeAttack, archer);
  m.services.Scheduler.Advance(0.5f);
  // Its only shot is spent and nobody else can shoot: the step ends.
  EXPECT_EQ(m.camera.Flights.size(), 1u);
  m.services.Frames.NextFrame();
  EXPECT_EQ(m.transport->Count("EndStep"), 0);  // the chain held the archer: the bar clears first
  m.play.RailsChains->RailsAnimationState.Set(RailsAnimationStateEnum::StopClearChainSpace);
  EXPECT_EQ(m.transport->Count("EndStep"), 1);
}

TEST(GapTargeting, AQuitCancelsAPassStillWaiting) {
  ActionMatch m;
  m.Start(CorePlayState::GapPhase);
  // The one waiting task is the pass that entering the gap phase scheduled. Quitting must remove
  // it from the scheduler, or it would run on a match that has ended.
  EXPECT_EQ(m.play.Tasks().Pending(), 1);
  m.play.QuitGame();
  EXPECT_EQ(m.services.Scheduler.Pending(), 0);
}

}  // namespace
}  // namespace MatchClientTests
