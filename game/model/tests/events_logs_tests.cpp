// Single-game logs filled turn by turn.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/logs/DebugSingleStoredGameState.h"
#include "model/logs/SingleGameLogsDataUtils.h"
#include "model/logs/StoredGameState.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::SingleGameLogger;
using CoreGame::PhaseBattleEnum;
using CoreGame::PlayerId;
using CoreGame::Tile;
using U = SingleGameLogsDataUtils;

// The text starts absent, not empty, and the first line creates it. Every line gets its own line
// end, the last included, so appending needs no separator.
TEST(EventsGameLogs, TextLogAppendsLinesFromAnEmptyStart) {
  SingleGameLogsData log;
  EXPECT_FALSE(log.TextLog.has_value());
  U::AddTextLog(log, "a");
  U::AddTextLog(log, "b");
  EXPECT_EQ(log.TextLog, "a\nb\n");
}

// No call opens a turn: adding anything to turn 7 makes its round with the other lists empty and
// the states null.
TEST(EventsGameLogs, FirstUseOfATurnCreatesItsRound) {
  SingleGameLogsData log;
  auto intent = std::make_shared<Intents::Items::CreateRoadIntent>(Tile(1, 1));
  U::AddIntent(log, 7, intent);
  ASSERT_EQ(log.TurnsData.size(), 1u);
  const auto round = log.TurnsData.At(7);
  EXPECT_EQ(round->Turn, 7);
  ASSERT_EQ(round->Intents.size(), 1u);
  EXPECT_EQ(round->Intents[0], intent);  // referenced, not copied
  EXPECT_TRUE(round->NotValidIntents.empty() && round->CancelIntents.empty() && round->PhasesGap.empty() &&
              round->DesyncsData.empty() && round->AiData.empty());
  EXPECT_EQ(round->PlanningServerState, nullptr);

  const auto guid = Common::Guid::NewGuid();
  U::AddCancelIntent(log, 7, guid);
  U::AddNotValidIntent(log, 7,
                       std::make_shared<NotValidIntentEventArgs>(PlayerId("1"), guid, Intents::IntentEnum::None,
                                                                 "CancelIntent: no intent"));
  // The later calls must find the round made by the first one. Since the log shares it by pointer,
  // the round fetched earlier also shows what was added afterwards.
  EXPECT_EQ(U::GetTurnData(log, 7), round);
  EXPECT_EQ(round->CancelIntents.at(0), guid);
  EXPECT_EQ(round->NotValidIntents.at(0)->Data, "CancelIntent: no intent");
}

// Unlike intents, which pile up, the events of a phase are set as a whole: the second call for Gap
// leaves one event, not two.
TEST(EventsGameLogs, PhaseSlotsAreReplacedAndUnknownPhasesFail) {
  SingleGameLogsData log;
  PhaseEventList first{std::make_shared<PhaseEvents::Items::CreateRoadPhaseEvent>(PlayerId("1"), Tile(0, 0))};
  PhaseEventList second{std::make_shared<PhaseEvents::Items::CreateRoadPhaseEvent>(PlayerId("1"), Tile(0, 1))};
  U::SetResultPhaseEvent(log, 2, PhaseBattleEnum::Gap, first);
  U::SetResultPhaseEvent(log, 2, PhaseBattleEnum::Gap, second);
  const auto round = log.TurnsData.At(2);
  EXPECT_EQ(round->PhasesGap, second);
  EXPECT_TRUE(round->PhasesPlanning.empty() && round->PhasesMoveAndSync.empty() &&
              round->PhasesGapReceiveAndMeleeAndUpkeep.empty());

  auto local = std::make_shared<CoreGame::GameState>();
  auto server = std::make_shared<CoreGame::ServerGameState>();
  U::SetGameStates(log, 2, PhaseBattleEnum::MoveAndSync, local, server);
  EXPECT_EQ(round->MoveAndSyncLocalState, local);
  EXPECT_EQ(round->MoveAndSyncServerState, server);
  EXPECT_EQ(round->GapLocalState, nullptr);

  // The unary plus turns each lambda into a plain function pointer, giving both the one type that
  // the braced list needs. The casts make phase values that have no slot.
  for (auto call : {+[](SingleGameLogsData& l) { U::SetGameStates(l, 9, PhaseBattleEnum(4), nullptr, nullptr); },
                    +[](SingleGameLogsData& l) { U::SetResultPhaseEvent(l, 9, PhaseBattleEnum(-1), {}); }}) {
    // Each call gets a new log, so a round for turn 9 can only come from the call under test.
    SingleGameLogsData fresh;
    try {
      call(fresh);
      ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("'phase'"), std::string::npos);
    }
    // The round is made before the phase is looked at, so a refused call still leaves a round
    // behind. Code that catches the failure must not take the presence of a turn as proof that
    // something was stored.
    EXPECT_TRUE(fresh.TurnsData.ContainsKey(9));  // the round exists already
  }
}

TEST(EventsGameLogs, DesyncAndPackedFormKeepSharedReferences) {
  SingleGameLogsData log;
  auto player = std::make_shared<CoreGame::Player>();
  player->Id = PlayerId("2A");
  // One player is passed for both sides on purpose, to give the graph a shared reference for the
  // packed form to keep.
  U::AddDesyncData(log, 1, player, player, {"coins 3 != 4"});
  const auto& desync = log.TurnsData.At(1)->DesyncsData.at(0);
  EXPECT_EQ(desync->LP, player);
  EXPECT_EQ(desync->Data->at(0), "coins 3 != 4");

  using Torvane::Utils::Serializable::BinarySerialization;
  const auto back =
      BinarySerialization::Deserialization<SingleGameLogsData>(BinarySerialization::Serialization(log, true), true);
  const auto& read = back.TurnsData.At(1)->DesyncsData.at(0);
  ASSERT_NE(read->LP, nullptr);
  // Pointer equality again: two equal players would not do. The null check above is needed, as two
  // lost references would also compare equal.
  EXPECT_EQ(read->LP, read->SP);  // the player referenced twice is one object again
  EXPECT_EQ(read->LP->Id, PlayerId("2A"));
}
