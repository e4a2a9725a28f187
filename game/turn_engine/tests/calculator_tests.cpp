/*
 * Checks how the planning, gap and upkeep calculators order, filter and dispatch queued intents,
 * with recording tables in place of the real handlers and steps. Intents are queued per player in
 * the match state, Run computes one phase over it, and the result is read from the record, the
 * events, the log, the refusals and the state. Record and refusals add up over several runs in a
 * test unless it clears them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "model/intents/items/ChangeTypeIntent.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "turn_engine/calculators/GapPhaseCalculator.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"
#include "turn_engine/calculators/UpKeepPhaseCalculator.h"
#include "turn_engine/handlers/IntentHandlersPool.h"

namespace TurnEngineTests {
namespace {

using Intents::Items::ChangeTypeIntent;
using Intents::Items::CoreCheatIntent;
using Intents::Items::DisassembleBuildingIntent;
using Intents::Items::TeleportIntent;
using PhaseEvents::Items::ErrorServerPhaseEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Calculators : public ::testing::Test {
 protected:
  Match m;
  RecordingTables t;
  // Members are initialised in declaration order, so the match must stay above the players it
  // creates. A1 is added before B2, and this is the match order the tests expect.
  std::shared_ptr<Player> a = m.AddPlayer("A1", TypePlayerEnum::User, Tile(1, 1));
  std::shared_ptr<Player> b = m.AddPlayer("B2", TypePlayerEnum::User, Tile(4, 4));
  NotValidIntentChannel onNotValid;
  std::vector<NotValidIntentEventArgs> refused;
  DateTime t0 = DateTime(2026, 5, 1, 10, 0, 0);

  void SetUp() override {
    m.State().TurnInfo->TurnNumber = 2;
    onNotValid.AddListener([this](const NotValidIntentEventArgs& e) { refused.push_back(e); });
  }
  DateTime At(int second) { return t0 + TimeSpan::FromSeconds(second); }
  // Appends the intent unchanged, without setting sender or time, so a test can queue intents out
  // of order or under a wrong sender.
  void Queue(const Player& p, std::shared_ptr<Intents::IIntent> i) {
    auto& items = m.State().StepIntents->Items;
    if (!items.ContainsKey(p.Id)) items.Set(p.Id, {});
    items.At(p.Id).push_back(std::move(i));
  }
  // Leaves the queue as the phase left it, so a later run in the same test meets the same intents
  // again.
  template <class C>
  CalculateRoundResult Run() {
    C calculator(m.State(), t.Setup());
    return calculator.Calculate(onNotValid);
  }
};

// Time orders intents only within one player. B's intent is queued first and is older than two of
// A's, yet it runs last because A comes first in the match.
TEST_F(Calculators, PlayersInMatchOrderAndEachPlayersIntentsByCreationTime) {
  auto b1 = Move(*b, At(1));
  auto a3 = Move(*a, At(3)), a1 = Move(*a, At(1)), a2 = Move(*a, At(2));
  Queue(*b, b1);
  for (auto& i : {a3, a1, a2}) Queue(*a, i);

  const auto result = Run<PlaningPhaseCalculator>();

  EXPECT_THAT(t.record.Performed, ElementsAre(a1->Id, a2->Id, a3->Id, b1->Id));
  EXPECT_EQ(m.State().StepIntents->Items.At(a->Id).front(), a1);  // the queue is left sorted
  EXPECT_EQ(result.PhaseEvents.size(), 4u);
  EXPECT_EQ(t.record.HandlersMade, 1);  // one handler per kind and calculation
}

// Three lookups cover two kinds: the two moves share a handler and the teleport gets its own,
// hence a count of 2.
TEST_F(Calculators, PoolMakesOneHandlerPerKindAndRefusesKindsWithout) {
  CalculateLog log(m.State().IdBattle, 0, "");
  IntentHandlersPool pool(m.State(), log, PhaseBattleEnum::Planning, t.handlers);
  pool.GetFactory(*Move(*a, t0));
  pool.GetFactory(*Move(*b, t0));
  pool.GetFactory(TeleportIntent());
  EXPECT_EQ(pool.Count(), 2u);
  EXPECT_EQ(t.record.HandlersMade, 2);
  struct NoKindIntent : Intents::IIntent {};
  const ChangeTypeIntent changeType;
  const NoKindIntent none;
  // The casts give both pointers one type, which the braced list needs. One intent has a kind of
  // its own that the table lacks, the other adds no kind at all, and both must end in the same
  // exception.
  for (const Intents::IIntent* intent : {static_cast<const Intents::IIntent*>(&changeType),
                                         static_cast<const Intents::IIntent*>(&none)}) {
    try {
      pool.GetFactory(*intent);
      ADD_FAILURE() << "no exception for kind " << static_cast<int>(intent->GetType());
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "unsupported intent  type");
    }
  }
}

// Planning passes over the shot although it is first in the queue. Both intents are still queued
// when the gap phase runs, and it performs only the shot: the record, which spans both runs, holds
// the move once.
TEST_F(Calculators, RangeAttacksWaitForGap) {
  auto shot = Shot(*a);
  auto move = Move(*a, t0);
  Queue(*a, shot);
  Queue(*a, move);
  Run<PlaningPhaseCalculator>();
  EXPECT_THAT(t.record.Performed, ElementsAre(move->Id));
  Run<GapPhaseCalculator>();
  EXPECT_THAT(t.record.Performed, ElementsAre(move->Id, shot->Id));
}

TEST_F(Calculators, AThrowingHandlerEndsTheCalculationWithAnErrorEvent) {
  auto a1 = Move(*a, At(1)), b1 = Move(*b, At(1)), b2 = Move(*b, At(2)), b3 = Move(*b, At(3));
  Queue(*a, a1);
  for (auto& i : {b1, b2, b3}) Queue(*b, i);
  // The handler throws on B's second intent, so b2 is not recorded as performed and b3 is not
  // reached.
  t.record.ThrowOn = b2->Id;

  const auto result = Run<PlaningPhaseCalculator>();

  EXPECT_THAT(t.record.Performed, ElementsAre(a1->Id, b1->Id));
  // Events made before the failure are kept and the error comes last: two performed moves plus one
  // error make 3.
  ASSERT_EQ(result.PhaseEvents.size(), 3u);
  auto error = std::dynamic_pointer_cast<ErrorServerPhaseEvent>(result.PhaseEvents.back());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Error, "handler failed");
  EXPECT_THAT(result.Log, HasSubstr("Exception\n\n--------\n\n\nhandler failed\n"));
  // Steps after the intents did not run: only the per-player start steps of A and B.
  EXPECT_THAT(t.record.Steps, ElementsAre("0", "1:A1", "1:B2"));
}

// Each of A's five intents fails a different door check, and none of them reaches a handler. B's
// valid intent still runs although A's queue is worked through first.
TEST_F(Calculators, DoorRefusalsAreLoggedAndDoNotStopOtherPlayers) {
  auto ghostUnit = Move(*a, At(1));
  ghostUnit->UnitId = Guid::NewGuid();
  // A unit of another player gets the same answer as an id that nobody has.
  auto othersUnit = Move(*a, At(2));
  othersUnit->UnitId = Match::FirstUnit(*b)->Id;
  // The intent lies in A's queue but names a sender who is not in the match. The door checks the
  // sender in the intent itself, and the log line names queue and player separately.
  auto strangerSender = Move(*a, At(3));
  strangerSender->PlayerId = PlayerId("C3");
  auto cheat = std::make_shared<CoreCheatIntent>();
  cheat->PlayerId = a->Id;
  auto foreignBuilding = std::make_shared<DisassembleBuildingIntent>(Guid::NewGuid());
  foreignBuilding->PlayerId = a->Id;
  for (auto& i : std::vector<std::shared_ptr<Intents::IIntent>>{ghostUnit, othersUnit, strangerSender, cheat,
                                                                 foreignBuilding}) {
    Queue(*a, i);
  }
  auto good = Move(*b, At(1));
  Queue(*b, good);

  const auto result = Run<PlaningPhaseCalculator>();

  EXPECT_THAT(t.record.Performed, ElementsAre(good->Id));
  std::vector<std::string> reasons;
  for (const auto& r : refused) reasons.push_back(r.Data);
  EXPECT_THAT(reasons, ElementsAre("UnknownUnit", "UnknownUnit", "UnknownPlayer", "CheatNotAllowed", "UnknownBuilding"));
  EXPECT_EQ(refused[0].IntentId, ghostUnit->Id);
  EXPECT_EQ(refused[0].Type, Intents::IntentEnum::MoveIntent);
  EXPECT_THAT(result.Log, HasSubstr("[Handler:RecordingHandler][NotValid]UnknownUnit: queue A1; player A1; intent " +
                                    ghostUnit->Id.ToString()));

  // In a test room the cheat goes to its handler.
  refused.clear();
  t.record.Performed.clear();
  m.State().GameInfo->IsTestRoom = true;
  // Planning keeps refused intents in the queue, so the other four would be refused again if it
  // were not emptied.
  m.State().StepIntents->Items.Clear();
  Queue(*a, cheat);
  Run<PlaningPhaseCalculator>();
  EXPECT_THAT(t.record.Performed, ElementsAre(cheat->Id));
  EXPECT_TRUE(refused.empty());
}

// The door lets this intent through because A owns the unit, and the handler then refuses it. The
// channel gets the reason code while the log gets its own wording, and no event results.
TEST_F(Calculators, AHandlersRefusalChangesNothingAndNotifiesOnce) {
  Match::FirstUnit(*a)->RealAttribute->Health = 0;
  auto move = Move(*a, t0);
  Queue(*a, move);
  const auto result = Run<PlaningPhaseCalculator>();
  EXPECT_TRUE(result.PhaseEvents.empty());
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "UnitDead");
  EXPECT_THAT(result.Log, HasSubstr("[Handler:RecordingHandler][NotValid]dead unit\n"));
}

TEST_F(Calculators, UpkeepRunsItsStepsInOrderAndEmptiesTheQueue) {
  Queue(*a, Move(*a, t0));
  const auto result = Run<UpKeepPhaseCalculator>();
  using S = PhaseStep;
  // Builds a step's record entry: its number, followed by a colon and the player's id when the
  // step runs per player, as in "1:A1".
  auto n = [](S s, const char* player = nullptr) {
    return std::to_string(static_cast<int>(s)) + (player ? std::string(":") + player : std::string());
  };
  // A per-player step finishes for A1 and B2 before the next step begins, and entries without a
  // player are steps run once for the match.
  EXPECT_THAT(t.record.Steps,
              ElementsAre(n(S::UpkeepSeenTilesStart, "A1"), n(S::UpkeepSeenTilesStart, "B2"), n(S::UpkeepHeal, "A1"),
                          n(S::UpkeepHeal, "B2"), n(S::UpkeepCaptures), n(S::UpkeepTerraforming),
                          n(S::UpkeepDestroyBuildings), n(S::UpkeepMeetEnemyBonus), n(S::UpkeepPreDefinedBehaviour),
                          n(S::UpkeepAutoRoads), n(S::UpkeepFinishTurn), n(S::UpkeepSeenTilesEvent, "A1"),
                          n(S::UpkeepSeenTilesEvent, "B2")));
  EXPECT_TRUE(m.State().StepIntents->Items.empty());
  // The queued move was dropped with the queue, since upkeep performs no intents.
  EXPECT_TRUE(t.record.Performed.empty());
  EXPECT_THAT(result.Log, HasSubstr("#Calculate end game\n"));
}

// Nothing attacks in this test. A unit already at 0 health when the phase starts is removed all
// the same, and the healthy one stays.
TEST_F(Calculators, GapRemovesTheDeadAfterTheWildSwing) {
  Match::FirstUnit(*b)->RealAttribute->Health = 0;
  Run<GapPhaseCalculator>();
  EXPECT_EQ(b->Units.Count(), 0);
  EXPECT_EQ(a->Units.Count(), 1);
}

// Equal times count as ordered, so t0, t0, t0 + 1 s passes. Only an intent older than the one
// before it, as in t0 + 1 s then t0, is out of order.
TEST(PhaseCalculatorOrder, IsOutOfOrder) {
  Match m;
  auto p = m.AddPlayer("A1", TypePlayerEnum::User, Tile(1, 1));
  const DateTime t0(2026, 1, 1);
  EXPECT_FALSE(PhaseCalculator::IsOutOfOrder({}));
  EXPECT_FALSE(PhaseCalculator::IsOutOfOrder({Move(*p, t0), Move(*p, t0), Move(*p, t0 + TimeSpan::FromSeconds(1))}));
  EXPECT_TRUE(PhaseCalculator::IsOutOfOrder({Move(*p, t0 + TimeSpan::FromSeconds(1)), Move(*p, t0)}));
}

}  // namespace
}  // namespace TurnEngineTests
