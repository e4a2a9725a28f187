#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "rules/scripted/PreDefinedBehaviourRules.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "EngineFixture.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "rules/scripted/PreDefinedBehaviourRules.h"
#include "turn_engine/CalculateAIFactory.h"
#include "turn_engine/controller/BotsController.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/ForceFinishPhaseController.h"
#include "turn_engine/controller/IntentsController.h"
#include "turn_engine/controller/PhaseController.h"
#include "turn_engine/controller/RewardSeeds.h"

namespace TurnEngineTests {
namespace {

namespace CGC = Torvane::CoreGameLogic::CoreRules::CoreGameController;
using Controller = CGC::CoreGameController;
using CGC::CoreGameControllerOptions;
using CGC::PlayerEndGameEventEntity;
using CoreGameEnums::CompleteStatusEnum;
using Enums::ResultGameActionTypeEnum;
using ::Common::IO::Serialize::EnumName;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A match of two humans (A1, B2) and optionally a bot, its clock, AI and recording tables, and
// one trace line per event the controller fires.
class Engine : public ::testing::Test {
 protected:
  Match m;
  RecordingTables t;
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::shared_ptr<FakeAI> ai = std::make_shared<FakeAI>();
  std::shared_ptr<Player> a = m.AddPlayer("A1", TypePlayerEnum::User, Tile(1, 1));
  std::shared_ptr<Player> b = m.AddPlayer("B2", TypePlayerEnum::User, Tile(4, 4));
  std::unique_ptr<Controller> c;
  std::vector<std::string> trace;
  std::vector<std::shared_ptr<PhaseEvents::BasePhaseEvent>> lastResult;
  std::vector<NotValidIntentEventArgs> refused;
  std::vector<PlayerEndGameEventEntity> ended;
  std::vector<std::string> logs;

  void Build(std::optional<std::int32_t> seed = std::nullopt) {
    CoreGameControllerOptions options;
    options.Clock = clock;
    options.AI = ai;
    options.Setup = t.Setup();
    options.Seed = seed;
    c = std::make_unique<Controller>(m.b.StatePtr(), options);
    c->Phase.AddListener([this](auto&, const PhaseBattleEnum& now, const PhaseBattleEnum&) {
      trace.push_back("holder " + EnumName(now));
    });
    c->OnRoomChangePhaseEvent.AddListener([this](const auto& e) {
      trace.push_back("change " + EnumName(e.PhaseData->Phase) + " " + std::to_string(e.StepNumber));
    });
    c->BeforeResultPhaseEvent.AddListener([this](const StepIntents&) { trace.push_back("before"); });
    c->OnResultPhaseEvent.AddListener([this](const auto& e) {
      lastResult = e.Data.Unpack()->PhaseEvents;
      trace.push_back("result " + std::to_string(lastResult.size()));
    });
    c->OnLog.AddListener([this](const PhaseLog& l) {
      logs.push_back(l.Log().value_or(""));
      trace.push_back("log " + EnumName(l.Phase()));
    });
    c->OnNotValidIntent.AddListener([this](const NotValidIntentEventArgs& e) {
      refused.push_back(e);
      trace.push_back("refused " + e.Data);
    });
    c->OnPlayerEndGame.AddListener([this](const PlayerEndGameEventEntity& e) {
      ended.push_back(e);
      trace.push_back("ended " + e.Player.ToString());
    });
    c->OnError.AddListener([this](const std::exception& e) { trace.push_back(std::string("error ") + e.what()); });
  }
  ServerGameState& S() { return m.State(); }
  // Moves the clock on and ticks once.
  void TickPast(double seconds) {
    clock->Advance(seconds);
    c->OnTick();
  }
};

TEST_F(Engine, StartAndDeadlines) {
  Build();
  c->StartGame();
  EXPECT_EQ(S().TurnInfo->TurnNumber, 0);
  EXPECT_EQ(S().PhaseData->TimeEndPhase, clock->Now + TimeSpan::FromSeconds(30));
  EXPECT_THAT(trace, ElementsAre("change Planning 0"));  // the holder already held Planning

  TickPast(30);  // exactly at the deadline: no switch
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Planning);
  TickPast(0.001);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::MoveAndSync);
  EXPECT_EQ(S().PhaseData->TimeEndPhase, clock->Now + TimeSpan::FromSeconds(5));

  // A loaded match keeps its turn.
  Match loaded;
  loaded.State().TurnInfo->TurnNumber = 7;
  CoreGameControllerOptions options;
  options.Clock = clock;
  Controller other(loaded.b.StatePtr(), options);
  other.StartGame();
  EXPECT_EQ(loaded.State().TurnInfo->TurnNumber, 7);
}

TEST_F(Engine, AWholeTurnFiresItsEventsInOrder) {
  Build();
  c->StartGame();
  ASSERT_TRUE(c->AddIntent(a->Id, Move(*a, clock->Now)));
  ASSERT_TRUE(c->AddIntent(b->Id, Shot(*b)));
  auto dead = Move(*b, clock->Now);
  Match::FirstUnit(*b)->RealAttribute->Health = 0;  // B's move is refused by its handler
  ASSERT_TRUE(c->AddIntent(b->Id, dead));
  trace.clear();

  for (double seconds : {31, 6, 11, 6}) TickPast(seconds);

  EXPECT_THAT(trace, ElementsAre("before", "refused UnitDead", "log Planning", "result 1", "holder MoveAndSync",
                                 "change MoveAndSync 0", "holder Gap", "change Gap 0", "before", "refused UnitDead",
                                 "log GapReceiveAndMeleeAndUpkeep",
                                 "result 0", "holder GapReceiveAndMeleeAndUpkeep", "change GapReceiveAndMeleeAndUpkeep 0",
                                 "holder Planning", "change Planning 1"));
  // B's shot is refused at gap too (its unit has no health), so the gap result is empty; the queue
  // is empty after upkeep and the published gap log holds three headed sections.
  EXPECT_TRUE(S().StepIntents->Items.empty());
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_THAT(logs[0], HasSubstr("[Handler:RecordingHandler]performed"));
  size_t headers = 0;
  for (size_t at = logs[1].find("Calculate log: battle"); at != std::string::npos; at = logs[1].find("Calculate log: battle", at + 1)) ++headers;
  EXPECT_EQ(headers, 3u);
}

// Each computed phase's result reaches every player in seat order, or only the players the host
// names: the others' are not made at all.
TEST_F(Engine, PlayerResultsGoToTheNamedReceiversOnly) {
  for (const bool onlyB : {false, true}) {
    SCOPED_TRACE(onlyB);
    Build();
    std::vector<std::string> delivered;
    c->OnPlayerResultPhaseEvent.AddListener(
        [&](const PlayerId& id, const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& e) {
          ASSERT_NE(e.Data.Unpack(), nullptr);
          delivered.push_back(id.ToString());
        });
    if (onlyB) c->ResultReceivers = [this](const Player& p) { return p.Id == b->Id; };
    c->StartGame();
    for (double seconds : {31, 6, 11, 6}) TickPast(seconds);
    if (onlyB) {
      EXPECT_THAT(delivered, ElementsAre("B2", "B2"));
    } else {
      EXPECT_THAT(delivered, ElementsAre("A1", "B2", "A1", "B2"));
    }
  }
}

// A first unit may act in the phase that makes it: a move of the unit a player's queued
// first-unit intent creates is taken; a move of an id nobody's queue creates, or of the unit
// another player's queue creates, is refused.
TEST_F(Engine, AMoveOfTheFirstUnitTheSendersQueueCreatesIsTaken) {
  Build();
  c->StartGame();
  const auto firstOf = [](const Player& p) {
    auto i = std::make_shared<Intents::Items::SelectFirstUnitIntent>(p.Cities.begin()->second->Id(), Common::Guid::NewGuid(),
                                                                     CoreGameEnums::UnitTypeEnum::Warrior, Tile(0, 0));
    i->PlayerId = p.Id;
    return i;
  };
  const auto moveOf = [this](const Common::Guid& unit) {
    auto move = Move(*a, clock->Now);
    move->UnitId = unit;
    return move;
  };
  EXPECT_FALSE(c->AddIntent(a->Id, moveOf(Common::Guid::NewGuid())));
  const auto mine = firstOf(*a);
  const auto theirs = firstOf(*b);
  ASSERT_TRUE(c->AddIntent(a->Id, mine));
  ASSERT_TRUE(c->AddIntent(b->Id, theirs));
  EXPECT_TRUE(c->AddIntent(a->Id, moveOf(mine->UnitId)));
  EXPECT_FALSE(c->AddIntent(a->Id, moveOf(theirs->UnitId)));
  EXPECT_FALSE(c->AddIntent(a->Id, moveOf(Common::Guid::NewGuid())));
  EXPECT_THAT(trace, ElementsAre("change Planning 0", "refused UnknownUnit", "refused UnknownUnit", "refused UnknownUnit"));
}

TEST_F(Engine, IntentsAreRefusedInActionPhasesAndFromStrangers) {
  Build();
  c->StartGame();
  // A move of B's unit sent by A is refused at once, so A is never told it was taken.
  auto foreign = Move(*b, clock->Now);
  EXPECT_FALSE(c->AddIntent(a->Id, foreign));
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(refused.back().Data, "UnknownUnit");
  EXPECT_EQ(refused.back().IntentId, foreign->Id);
  auto own = Move(*a, clock->Now);
  own->PlayerId = b->Id;  // names B as its sender
  EXPECT_TRUE(c->AddIntent(a->Id, own));
  EXPECT_EQ(own->PlayerId, a->Id);  // stamped with the sending player
  EXPECT_FALSE(c->AddIntent(PlayerId("C3"), Move(*a, clock->Now)));
  EXPECT_FALSE(c->AddIntent(a->Id, nullptr));
  EXPECT_THAT(trace, ElementsAre("change Planning 0", "refused UnknownUnit", "refused UnknownPlayer", "refused NoIntent"));

  c->PhaseController->SwitchToNextPhase();  // to MoveAndSync
  EXPECT_EQ(t.record.Performed.size(), 1u);

  EXPECT_FALSE(c->AddIntent(a->Id, Move(*a, clock->Now)));
  EXPECT_EQ(S().StepIntents->Items.At(a->Id).size(), 1u);
  // The gap takes ranged attacks only: anything else sent then would never be carried out.
  c->PhaseController->SwitchToNextPhase();
  ASSERT_EQ(c->Phase.Get(), PhaseBattleEnum::Gap);
  EXPECT_FALSE(c->AddIntent(a->Id, Move(*a, clock->Now)));
  EXPECT_TRUE(c->AddIntent(a->Id, Shot(*a)));
  EXPECT_EQ(S().StepIntents->Items.At(a->Id).size(), 2u);
  c->PhaseController->SwitchToNextPhase();  // GapReceiveAndMeleeAndUpkeep: upkeep emptied the queue
  EXPECT_FALSE(c->AddIntent(a->Id, Move(*a, clock->Now)));
  EXPECT_TRUE(S().StepIntents->Items.empty());

  // A player whose match ended is refused, except in raids.
  c->PhaseController->SwitchToNextPhase();
  a->ResultGameData->ResultGame = ResultGameActionTypeEnum::Defeat;
  EXPECT_FALSE(c->AddIntent(a->Id, Move(*a, clock->Now)));
  S().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  EXPECT_TRUE(c->AddIntent(a->Id, Move(*a, clock->Now)));
}

TEST_F(Engine, Cancellations) {
  Build();
  c->StartGame();
  trace.clear();
  const Guid stranger = Guid::NewGuid();
  EXPECT_FALSE(c->CancelIntent(a->Id, stranger));  // no queue: nothing recorded
  EXPECT_TRUE(trace.empty());

  auto move = Move(*a, clock->Now);
  c->AddIntent(a->Id, move);
  c->AddIntent(a->Id, move);  // queued twice
  EXPECT_FALSE(c->CancelIntent(a->Id, stranger));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "CancelIntent: no intent");
  EXPECT_EQ(refused[0].Type, Intents::IntentEnum::None);
  EXPECT_EQ(refused[0].IntentId, stranger);

  EXPECT_TRUE(c->CancelIntent(a->Id, move->Id));
  EXPECT_EQ(S().StepIntents->Items.At(a->Id).size(), 1u);

  // A state that has no queue at all answers the same.
  S().StepIntents = nullptr;
  EXPECT_FALSE(c->CancelIntent(a->Id, move->Id));
}

TEST_F(Engine, EachPlanningIssuesEveryPlayerItsOwnRewardSeed) {
  using CGC::RewardSeeds;
  Build(11);
  // Each player hears its own seed, once per planning, before the planning is announced.
  c->OnPlayerRewardSeedEvent.AddListener(
      [this](const PlayerId& id, const Torvane::CommonsEntity::NetworkCommunication::OnRewardSeedResponse& e) {
        EXPECT_EQ(e.SeedReward, S().Players.At(id)->RoundData->SeedReward);
        trace.push_back("seed " + id.ToString() + " " + std::to_string(e.StepNumber) + " " +
                        std::to_string(e.SeedReward));
      });
  const auto seed = [](const std::shared_ptr<Player>& p, int turn) {
    return "seed " + p->Id.ToString() + " " + std::to_string(turn) + " " +
           std::to_string(RewardSeeds::For(11, p->Id, turn));
  };
  c->StartGame();
  EXPECT_THAT(trace, ElementsAre(seed(a, 0), seed(b, 0), "change Planning 0"));
  EXPECT_EQ(a->RoundData->SeedReward, RewardSeeds::For(11, a->Id, 0));
  EXPECT_EQ(b->RoundData->SeedReward, RewardSeeds::For(11, b->Id, 0));
  EXPECT_NE(a->RoundData->SeedReward, b->RoundData->SeedReward);
  trace.clear();
  for (int i = 0; i < 4; ++i) c->PhaseController->SwitchToNextPhase();
  ASSERT_EQ(S().TurnInfo->TurnNumber, 1);
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return l.starts_with("seed"); }), 2);
  EXPECT_THAT(std::vector(trace.end() - 3, trace.end()), ElementsAre(seed(a, 1), seed(b, 1), "change Planning 1"));
  EXPECT_EQ(a->RoundData->SeedReward, RewardSeeds::For(11, a->Id, 1));
  EXPECT_NE(RewardSeeds::For(11, a->Id, 1), RewardSeeds::For(11, a->Id, 0));
  EXPECT_NE(RewardSeeds::For(12, a->Id, 1), RewardSeeds::For(11, a->Id, 1));
  EXPECT_GE(RewardSeeds::For(-5, a->Id, 1), 0);
}

TEST_F(Engine, OnePlayersQueueIsBoundedPerPhase) {
  Build();
  c->StartGame();
  const std::size_t bound = CGC::IntentsController::MaxIntentsPerPhase;
  for (std::size_t i = 0; i < bound; ++i) ASSERT_TRUE(c->AddIntent(a->Id, Move(*a, clock->Now)));
  EXPECT_FALSE(c->AddIntent(a->Id, Move(*a, clock->Now)));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "TooManyIntents");
  EXPECT_TRUE(c->AddIntent(b->Id, Move(*b, clock->Now)));  // the bound is each player's own
  EXPECT_EQ(S().StepIntents->Items.At(a->Id).size(), bound);
  // The next phase that takes intents starts a fresh count.
  c->PhaseController->SwitchToNextPhase();
  c->PhaseController->SwitchToNextPhase();
  ASSERT_EQ(c->Phase.Get(), PhaseBattleEnum::Gap);
  EXPECT_TRUE(c->AddIntent(a->Id, Shot(*a)));
}

// The bound counts what the intents hold too: one cheat carrying a text of megabytes (a room
// payload unpacks to 16 MiB) is refused, and so is the intent that would pass the phase's budget.
TEST_F(Engine, OnePlayersQueueIsBoundedInBytesPerPhase) {
  Build();
  S().GameInfo->IsTestRoom = true;  // cheats are taken
  c->StartGame();
  const auto cheat = [](std::size_t bytes) {
    auto i = std::make_shared<Intents::Items::CoreCheatIntent>();
    i->Value.assign(bytes, 'x');
    return i;
  };
  EXPECT_FALSE(c->AddIntent(a->Id, cheat(16u << 20)));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "TooManyIntents");
  const std::size_t quarter = CGC::IntentsController::MaxIntentBytesPerPhase / 4;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(c->AddIntent(a->Id, cheat(quarter)));
  EXPECT_FALSE(c->AddIntent(a->Id, cheat(quarter)));
  EXPECT_TRUE(c->AddIntent(a->Id, Move(*a, clock->Now)));  // small ones still fit
  EXPECT_TRUE(c->AddIntent(b->Id, cheat(quarter)));        // the budget is each player's own
  EXPECT_EQ(S().StepIntents->Items.At(a->Id).size(), 4u);
}

TEST_F(Engine, AFinishedMatchComputesNoFurtherPhase) {
  Build();
  c->StartGame();
  S().CompleteStatus = CompleteStatusEnum::EndRounds;
  a->ResultGameData->ResultGame = ResultGameActionTypeEnum::Defeat;
  trace.clear();
  const auto turn = S().TurnInfo->TurnNumber;
  for (int i = 0; i < 8; ++i) {
    c->ForceFinishPhase(a->Id, S().TurnInfo->TurnNumber, S().PhaseData->Phase);
    c->ForceFinishPhase(b->Id, S().TurnInfo->TurnNumber, S().PhaseData->Phase);
    TickPast(60);
  }
  EXPECT_EQ(S().TurnInfo->TurnNumber, turn);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Planning);
  EXPECT_TRUE(trace.empty()) << trace.front();
}

TEST_F(Engine, EarlyFinishWaitsForEveryOnlineHumanOfTheCurrentPhase) {
  Build();
  c->StartGame();
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Planning);
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Planning);  // counted once
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Planning);
  c->ForceFinishPhase(b->Id, 3, PhaseBattleEnum::Planning);  // stale turn: ignored
  c->ForceFinishPhase(b->Id, 0, PhaseBattleEnum::Gap);       // stale phase: ignored
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Planning);
  c->ForceFinishPhase(b->Id, 0, PhaseBattleEnum::Planning);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::MoveAndSync);

  // The list is per phase; an offline human is not waited for; a cancelled finish is taken back.
  b->IsOnline.Set(false);
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::MoveAndSync);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Gap);
  b->IsOnline.Set(true);
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Gap);
  c->CancelForceFinishPhase(a->Id);
  c->ForceFinishPhase(b->Id, 0, PhaseBattleEnum::Gap);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Gap);
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Gap);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);

  // While somebody has won, finishes never switch.
  a->ResultGameData->ResultGame = ResultGameActionTypeEnum::Win;
  c->ForceFinishPhase(b->Id, 0, PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);
}

TEST_F(Engine, SpeedBonusEndTimesBelongToTheCurrentPlanningOnly) {
  Build();
  c->StartGame();
  auto& ends = S().TurnInfo->TimePlayersEndPhase;
  c->ForceFinishPhase(a->Id, 5, PhaseBattleEnum::Planning);  // stale: no end time
  EXPECT_FALSE(ends.ContainsKey(a->Id));
  clock->Advance(4);
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Planning);
  EXPECT_FLOAT_EQ(S().TurnInfo->GetTimePhasePlayer(a->Id), 4.0f);
  c->CancelForceFinishPhase(a->Id);
  EXPECT_FALSE(ends.ContainsKey(a->Id));
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Planning);
  c->PhaseController->SwitchToNextPhase();
  c->ForceFinishPhase(b->Id, 0, PhaseBattleEnum::MoveAndSync);  // not a planning finish
  EXPECT_FALSE(ends.ContainsKey(b->Id));
  for (int i = 0; i < 3; ++i) c->PhaseController->SwitchToNextPhase();
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Planning);
  EXPECT_TRUE(ends.empty());  // a new planning starts with no finishes
}

TEST_F(Engine, MultiplayerPlanningWithABotWaitsDrawnTicksFromTheMatchStream) {
  S().GameInfo->TypeGame = Enums::GameTypeEnum::Multiplayer;
  m.AddPlayer("C3", TypePlayerEnum::Bot, Tile(2, 4));
  auto ticksToSwitch = [&](std::int32_t seed) {
    Build(seed);
    c->StartGame();
    c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Planning);
    c->ForceFinishPhase(b->Id, 0, PhaseBattleEnum::Planning);
    EXPECT_TRUE(c->ForceFinishPhaseController->IsWaitingBotTurn());
    int ticks = 0;
    while (c->Phase.Get() == PhaseBattleEnum::Planning && ticks < 10) {
      ++ticks;
      c->OnTick();  // the clock stands still: only the delayed switch can end the phase
    }
    return ticks;
  };
  const int first = ticksToSwitch(77);
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 4);
  S().TurnInfo->TurnNumber = -1;
  EXPECT_EQ(ticksToSwitch(77), first);  // the same seed draws the same delay

  // In Gap the finish switches at once.
  c->PhaseController->SwitchToNextPhase();
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::Gap);
  c->ForceFinishPhase(b->Id, 0, PhaseBattleEnum::Gap);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);
}

TEST_F(Engine, EndByCapitalLossThenTheWinnerPlaysOn) {
  auto bot = m.AddPlayer("C3", TypePlayerEnum::Bot, Tile(2, 4));
  S().GameInfo->Rules->EndGameRules->IsLostCapital = true;
  Build();
  c->StartGame();
  bot->IdCapitalCity = Guid::NewGuid();
  b->IdCapitalCity = Guid::NewGuid();
  for (int i = 0; i < 3; ++i) c->PhaseController->SwitchToNextPhase();

  // B (human) and the bot fell, A won: the humans are told before the log, the bot never.
  EXPECT_THAT(trace, ::testing::IsSupersetOf({"ended B2", "ended A1"}));
  auto endedAt = std::find(trace.begin(), trace.end(), "ended B2");
  auto logAt = std::find(trace.begin(), trace.end(), "log GapReceiveAndMeleeAndUpkeep");
  EXPECT_LT(endedAt, logAt);
  ASSERT_EQ(ended.size(), 2u);
  const auto& entries = ended[0].PhaseEvent->Players;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]->Id, b->Id);
  EXPECT_EQ(entries[0]->Place, 2);
  EXPECT_EQ(entries[0]->ReasonEndGame, EndGame::ReasonPlayerEndGameEnum::LostCapital);
  EXPECT_EQ(entries[1]->Id, bot->Id);
  EXPECT_EQ(entries[1]->Place, 1);
  EXPECT_EQ(entries[2]->Status, ResultGameActionTypeEnum::Win);
  EXPECT_EQ(S().CompleteStatus, CompleteStatusEnum::ExistWinner);

  // A finished match is frozen: each tick moves the deadline one second on.
  const DateTime end = S().PhaseData->TimeEndPhase;
  for (int i = 0; i < 10; ++i) TickPast(60);
  EXPECT_EQ(S().PhaseData->TimeEndPhase, end + TimeSpan::FromSeconds(10));
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);

  EXPECT_FALSE(c->ContinueGameAfterWin(b->Id));            // not the winner
  EXPECT_FALSE(c->ContinueGameAfterWin(PlayerId("D4")));  // not in the match
  EXPECT_TRUE(c->ContinueGameAfterWin(a->Id));
  EXPECT_EQ(S().CompleteStatus, CompleteStatusEnum::AfterWin);
  EXPECT_EQ(S().TurnInfo->TurnNumber, 1);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Planning);
  EXPECT_FALSE(c->ContinueGameAfterWin(a->Id));  // AfterWin
}

TEST_F(Engine, EndByTurnLimitGivesPlacesByMatchOrder) {
  auto& info = *S().GameInfo;
  info.MaxCountStep = 1;
  info.Rules->EndGameRules->IsEndCountRounds = true;
  Build();
  c->StartGame();
  for (int i = 0; i < 3; ++i) c->PhaseController->SwitchToNextPhase();
  ASSERT_EQ(ended.size(), 2u);
  const auto& entries = ended[0].PhaseEvent->Players;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->Id, b->Id);
  EXPECT_EQ(entries[0]->Place, 1);
  EXPECT_EQ(entries[1]->Id, a->Id);
  EXPECT_EQ(entries[1]->Place, 0);
  EXPECT_EQ(entries[1]->ReasonEndGame, EndGame::ReasonPlayerEndGameEnum::EndTurn);
  EXPECT_EQ(S().CompleteStatus, CompleteStatusEnum::EndRounds);
  EXPECT_FALSE(c->ContinueGameAfterWin(a->Id));
  // Nobody has won and nobody is waited for, yet a finish no longer moves the ended match on.
  c->ForceFinishPhase(a->Id, 0, PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);
}

// An upkeep step that fails after the end of the match keeps what the steps before it made: the
// match result is sent and announced, with the failure; a failed scripted action's units too.
TEST(EngineFailures, AStepFailingAfterTheEndOfTheMatchStillSendsAndAnnouncesTheResult) {
  struct Case {
    const char* What;
    PhaseStep Slot;
    std::function<PhaseEventList(StepContext&)> Step;
    bool CarriesUnit;
  };
  const auto made = std::make_shared<PhaseEvents::Items::CreateUnitPhaseEvent>();
  const std::vector<Case> cases = {
      {"a step that throws", PhaseStep::UpkeepMeetEnemyBonus,
       [](StepContext&) -> PhaseEventList { throw std::runtime_error("bonus step broke"); }, false},
      {"a scripted action that fails", PhaseStep::UpkeepPreDefinedBehaviour,
       [made](StepContext&) -> PhaseEventList { throw PreDefinedBehaviourError("scripted action broke", {made}); },
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.What);
    Match m;
    RecordingTables t;
    m.AddPlayer("A1", TypePlayerEnum::User, Tile(1, 1));
    m.AddPlayer("B2", TypePlayerEnum::User, Tile(4, 4));
    auto& info = *m.State().GameInfo;
    info.MaxCountStep = 1;
    info.Rules->EndGameRules->IsEndCountRounds = true;
    t.steps.Replace(k.Slot, k.Step);
    CoreGameControllerOptions options;
    options.Clock = std::make_shared<FakeClock>();
    options.AI = std::make_shared<FakeAI>();
    options.Setup = t.Setup();
    Controller c(m.b.StatePtr(), options);
    std::vector<std::shared_ptr<PhaseEvents::BasePhaseEvent>> lastResult;
    int ended = 0;
    c.OnResultPhaseEvent.AddListener([&](const auto& e) { lastResult = e.Data.Unpack()->PhaseEvents; });
    c.OnPlayerEndGame.AddListener([&](const PlayerEndGameEventEntity&) { ++ended; });
    c.StartGame();
    for (int i = 0; i < 3; ++i) c.PhaseController->SwitchToNextPhase();
    EXPECT_EQ(m.State().CompleteStatus, CompleteStatusEnum::EndRounds);
    EXPECT_EQ(ended, 2) << "the end of the match is announced to both players";
    int results = 0, errors = 0, units = 0;
    for (const auto& e : lastResult) {
      results += e->GetType() == PhaseEvents::PhaseEventEnum::ResultGame;
      errors += e->GetType() == PhaseEvents::PhaseEventEnum::Error;
      units += e->GetType() == PhaseEvents::PhaseEventEnum::CreateUnit;
    }
    EXPECT_EQ(results, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(units, k.CarriesUnit ? 1 : 0);
  }
}

TEST_F(Engine, AFailingListenerEndsTheComputationButNotThePhaseChange) {
  Build();
  c->OnLog.AddListener([](const PhaseLog&) { throw std::runtime_error("log listener failed"); });
  c->StartGame();
  trace.clear();
  c->PhaseController->SwitchToNextPhase();
  EXPECT_THAT(trace, ElementsAre("before", "log Planning", "error log listener failed", "holder MoveAndSync",
                                 "change MoveAndSync 0"));
}

TEST_F(Engine, BotsQueueThroughTheDoorAndKeepTheirNotes) {
  auto bot = m.AddPlayer("C3", TypePlayerEnum::Bot, Tile(2, 4));
  ai->Planning["C3"] = [&](const ServerGameState&) { return ICalculateAI::IntentList{Move(*bot, clock->Now)}; };
  Build();
  c->StartGame();
  c->AddIntent(a->Id, Move(*a, clock->Now));
  std::vector<std::string> queued;
  c->BeforeResultPhaseEvent.AddListener([&](const StepIntents& q) {
    for (const auto& [id, list] : q.Items) queued.push_back(id.ToString() + ":" + std::to_string(list.size()));
  });
  c->PhaseController->SwitchToNextPhase();
  EXPECT_THAT(queued, ElementsAre("A1:1", "C3:1"));
  EXPECT_EQ(t.record.Performed.size(), 2u);
  c->PhaseController->SwitchToNextPhase();
  c->PhaseController->SwitchToNextPhase();  // gap appends to the planning notes
  const auto& notes = *c->BotsController->aiLogs.GetLogForPlayer(*bot);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[1]->Message, "gap");

  // A defeated bot's intents are dropped outside raids.
  bot->ResultGameData->ResultGame = ResultGameActionTypeEnum::Defeat;
  c->PhaseController->SwitchToNextPhase();
  t.record.Performed.clear();
  c->PhaseController->SwitchToNextPhase();
  EXPECT_TRUE(t.record.Performed.empty());
}

TEST_F(Engine, BotIntentsCarryTheMatchClockOneTickApartInQueueOrder) {
  auto c3 = m.AddPlayer("C3", TypePlayerEnum::Bot, Tile(2, 4));
  auto c4 = m.AddPlayer("C4", TypePlayerEnum::Bot, Tile(4, 2));
  // Times a bot might stamp from the wall clock: later and earlier than the match's.
  ai->Planning["C3"] = [&](const ServerGameState&) {
    return ICalculateAI::IntentList{Move(*c3, DateTime(2099, 1, 1)), Shot(*c3)};
  };
  ai->Planning["C4"] = [&](const ServerGameState&) { return ICalculateAI::IntentList{Move(*c4, DateTime(2001, 1, 1))}; };
  Build();
  c->StartGame();
  std::vector<std::int64_t> stamps;
  c->BeforeResultPhaseEvent.AddListener([&](const StepIntents& q) {
    for (const auto& [id, list] : q.Items) {
      for (const auto& intent : list) stamps.push_back(intent->TimeCreateIntent.Ticks() - clock->Now.Ticks());
    }
  });
  c->PhaseController->SwitchToNextPhase();
  EXPECT_THAT(stamps, ElementsAre(1, 2, 3));
}

TEST_F(Engine, TwoControllersKeepTheirBotsApart) {
  m.AddPlayer("C3", TypePlayerEnum::Bot, Tile(2, 4));
  Build();
  c->StartGame();
  c->PhaseController->SwitchToNextPhase();
  EXPECT_EQ(ai->Brains["C3"], 1);

  // A second match in the same process, with a bot of the same id, built from the installed maker.
  std::vector<std::shared_ptr<FakeAI>> made;
  CalculateAIFactory::Install([&] {
    made.push_back(std::make_shared<FakeAI>());
    return made.back();
  });
  Match other;
  other.AddPlayer("C3", TypePlayerEnum::Bot, Tile(2, 2));
  CoreGameControllerOptions options;
  options.Clock = clock;
  options.Setup = t.Setup();
  Controller second(other.b.StatePtr(), options);
  CalculateAIFactory::Install(nullptr);
  second.StartGame();
  second.PhaseController->SwitchToNextPhase();

  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->Brains["C3"], 1);
  EXPECT_EQ(ai->Clears, 1);  // building the second controller did not reset the first one's bots
  EXPECT_EQ(ai->Brains["C3"], 1);
}

TEST_F(Engine, ForceDebugFinishAnnouncesADefeatInAOneHumanMatch) {
  b->TypePlayer = TypePlayerEnum::Bot;
  b->PlayerStartData->EloRating = 1500;
  Build();
  c->StartGame();
  trace.clear();
  c->ForceDebugFinish(false);
  EXPECT_THAT(trace, ElementsAre("ended A1", "result 1", "change GapReceiveAndMeleeAndUpkeep 1"));
  const auto& entry = ended[0].PhaseEvent->Players.at(0);
  EXPECT_EQ(entry->Status, ResultGameActionTypeEnum::Defeat);
  EXPECT_EQ(entry->Place, 1);
  EXPECT_EQ(entry->ReasonEndGame, EndGame::ReasonPlayerEndGameEnum::LostLeader);
  EXPECT_EQ(entry->EleminatedByPlayerWithRating, 1500);
  EXPECT_EQ(c->Phase.Get(), PhaseBattleEnum::Planning);  // the holder is not touched
}

}  // namespace
}  // namespace TurnEngineTests
