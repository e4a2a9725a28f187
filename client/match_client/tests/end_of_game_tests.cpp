/*
 * Drives matches to their end and checks what follows. Result records go straight into
 * FinishGameHandler, which stores the results, removes the units of defeated players, raises game
 * and meta events, queues the popups and reports raids. The other way out is EndGameController,
 * which aborts a room whose planning never begins or a match past its turn limit. The tests run on
 * a built match and use a manual clock and frames, so delays can be checked to fractions of a
 * second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "match_client/EndOfGame.h"
#include "meta_wire/LandRecords.h"
#include "model/enums/CompleteStatusEnum.h"
#include "model/enums/ReasonPlayerEndGameEnum.h"
#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/player/Player.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::PlayerId;
using Torvane::CommonsEntity::CoreGame::EndGame::PlayerEndGame;
using Torvane::CommonsEntity::CoreGame::EndGame::ReasonPlayerEndGameEnum;
using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
using Torvane::CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum;
using Torvane::CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent;
using Status = ResultGameActionTypeEnum;
using Reason = ReasonPlayerEndGameEnum;

// The fields no test looks at get fixed values. The returned pointer matters, as popups and meta
// events are later compared with the very record that was put into the event.
std::shared_ptr<PlayerEndGame> Record(const PlayerId& id, Status status, Reason reason) {
  return std::make_shared<PlayerEndGame>(id, status, reason, 1, nullptr, 0);
}

// Two more players with units, so that several can be defeated in one phase.
struct EndOfMatch : ScriptedMatch {
  PlayerId bot, third{"77AA"};
  // Takes as bot a player who is neither the local one nor the city bot, then adds a serialized
  // copy under a second id, so the two share no units. The copy's own id has to be changed to
  // match its key. The client state is made again after that, since the match would otherwise
  // start without the third player.
  EndOfMatch() {
    for (const auto& [id, player] : server->Players) {
      if (id != LocalPlayer() && id != PlayerId::CityBot()) bot = id;
    }
    auto copy = Torvane::Utils::Serializable::BinarySerialization::GetCopy(server->Players.At(bot));
    copy->Id = third;
    server->Players.Add(third, copy);
    transport->Prepared = Client();
    StartAndBuild();
  }
  int Units(const PlayerId& id) const { return play.GameState->Players.At(id)->Units.Count(); }
  Status Result(const PlayerId& id) const { return play.GameState->Players.At(id)->ResultGameData->ResultGame; }
};

TEST(FinishGame, RecordsAfterTheLocalPlayersAreHandledTooAndThePopupsComeInOrder) {
  EndOfMatch m;
  ASSERT_GT(m.Units(m.bot), 0);
  ASSERT_GT(m.Units(m.third), 0);
  // Listening begins after the match was started, so the list holds nothing but what the handling
  // itself raises.
  std::vector<GameEventType> game;
  m.play.GameEvents.AddListener([&](const GameEventType& e) { game.push_back(e); });
  int destroyed = 0;
  m.play.UnitEvents.AddListener([&](const UnitsEventType& e, const auto&) { destroyed += e == UnitsEventType::DestroyUnit; });
  // The counts are taken before the event because the handling empties these players' units, and
  // the number of destroy events is compared with them afterwards.
  const int thirdUnits = m.Units(m.third), botUnits = m.Units(m.bot), localUnits = m.Units(LocalPlayer());

  PlayerResultGamePhaseEvent event;
  // The local player's record stands in the middle, so a handler that stopped at it would never
  // reach the third player.
  event.Players = {Record(m.bot, Status::Defeat, Reason::LostCapital), Record(LocalPlayer(), Status::Defeat, Reason::LostAllUnits),
                   Record(m.third, Status::Defeat, Reason::LostAllCities)};
  m.play.FinishGameHandler->Handle(event);

  EXPECT_TRUE(m.play.Finished.Get());
  // Three players are defeated, but one game event is raised, the one for the local player.
  EXPECT_EQ(game, std::vector<GameEventType>{GameEventType::Defeat});
  EXPECT_EQ(m.services.Meta.Fired, std::vector<MetaGameEventType>{MetaGameEventType::DefeatGame});
  EXPECT_EQ(m.Result(m.bot), Status::Defeat);
  EXPECT_EQ(m.Result(m.third), Status::Defeat);  // behind the local player's record
  EXPECT_EQ(m.Units(m.bot), 0);
  EXPECT_EQ(m.Units(m.third), 0);
  EXPECT_EQ(destroyed, botUnits + thirdUnits + localUnits);  // every defeated player's, the local one's too

  // Popups: each eliminated player in list order, then the local player's result.
  auto shown = [&] { return m.services.Views.ShownViews.back(); };
  EXPECT_EQ(shown().Type, ViewType::Popup_PlayerEliminatedPopup);
  EXPECT_EQ(shown().Model, event.Players[0]);
  m.services.Views.Close(ViewType::Popup_PlayerEliminatedPopup);
  EXPECT_EQ(shown().Model, event.Players[2]);
  m.services.Views.Close(ViewType::Popup_PlayerEliminatedPopup);
  EXPECT_EQ(shown().Type, ViewType::Game_BattleResultsTransitionScreen);
  EXPECT_EQ(shown().Model, event.Players[1]);
  // The result screen is still open and counts as queued until it is closed. Quitting has to empty
  // the queue, or the popup would carry over into the next match.
  EXPECT_EQ(m.play.EndGamePopupsController->PopupsToOpen().Count(), 1);
  m.play.QuitGame();
  EXPECT_EQ(m.play.EndGamePopupsController->PopupsToOpen().Count(), 0);
}

TEST(FinishGame, AnotherPlayerDefeatedWhileTheLocalOnePlaysOn) {
  EndOfMatch m;
  PlayerResultGamePhaseEvent event;
  // The second id belongs to no player of the match. There are no units to remove for it, and the
  // handling must pass over that without failing.
  event.Players = {Record(m.bot, Status::Defeat, Reason::LostCapital), Record(PlayerId("0000"), Status::Defeat, Reason::LostCapital)};
  m.play.FinishGameHandler->Handle(event);
  EXPECT_FALSE(m.play.Finished.Get());
  EXPECT_EQ(m.Result(m.bot), Status::Defeat);
  EXPECT_EQ(m.Units(m.bot), 0);
  EXPECT_GT(m.Units(m.third), 0);
  EXPECT_EQ(m.services.Views.ShownViews.back().Model, event.Players[0]);
  // The first popup is open and the second waits behind it, so both are counted.
  EXPECT_EQ(m.play.EndGamePopupsController->PopupsToOpen().Count(), 2);  // unknown players get theirs too
}

TEST(FinishGame, WinsAndTurnLimitsCountForTheGameTypesMetaEvents) {
  struct Row {
    GameTypeEnum type;
    Status status;
    GameEventType game;
    std::vector<MetaGameEventType> meta;
  };
  // A win raises two meta events, the win and then the survival, in that order. Reaching the turn
  // limit counts as survival alone.
  const Row rows[] = {
      {GameTypeEnum::Tutorial, Status::Win, GameEventType::Win, {MetaGameEventType::WinSandboxGame, MetaGameEventType::SurviveSandboxGame}},
      {GameTypeEnum::Singleplayer, Status::EndStep, GameEventType::EndStep, {MetaGameEventType::SurviveSingleGame}},
      {GameTypeEnum::Journey, Status::Win, GameEventType::Win, {MetaGameEventType::WinJourneyGame, MetaGameEventType::SurviveJourneyGame}},
  };
  for (const Row& row : rows) {
    EndOfMatch m;
    // The game type is changed on the client's state after the match was built, which works
    // because the handler reads it when the result arrives.
    m.play.GameState->GameInfo->TypeGame = row.type;
    std::vector<GameEventType> game;
    m.play.GameEvents.AddListener([&](const GameEventType& e) { game.push_back(e); });
    PlayerResultGamePhaseEvent event;
    event.Players = {Record(LocalPlayer(), row.status, Reason::Winner)};
    m.play.FinishGameHandler->Handle(event);
    EXPECT_EQ(game, std::vector<GameEventType>{row.game});
    EXPECT_EQ(m.services.Meta.Fired, row.meta);
    // Every result event, the survive one too, carries the local player's line (quests read it).
    for (const auto& record : m.services.Meta.Records) EXPECT_EQ(record, event.Players[0]);
  }
  EndOfMatch m;
  // A game type without meta events of its own makes the handler throw instead of silently
  // reporting nothing, so a new type has to be added there too.
  m.play.GameState->GameInfo->TypeGame = static_cast<GameTypeEnum>(9);
  PlayerResultGamePhaseEvent event;
  event.Players = {Record(LocalPlayer(), Status::Win, Reason::Winner)};
  EXPECT_THROW(m.play.FinishGameHandler->Handle(event), std::invalid_argument);
}

// A raid's end sends the report built from the match (the land destroyed when the player won);
// only an accepted report brings the battle's sacks and reward back, also after the match was
// left. Other matches report nothing.
TEST(FinishGame, ARaidReportsItsResultAndKeepsTheBattlesRewardsOnlyWhenAccepted) {
  using Wire = Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::ResultAttackRaidLandResultEnum;
  struct Row {
    GameTypeEnum type;
    Status status;
    Reason reason;
    Wire answer;
  };
  // The second row ends by the turn limit: the land is reported as not destroyed, yet the rewards
  // are kept because the report is accepted. The third is a win whose report is turned down, so
  // nothing is kept. The last is no raid and sends no report.
  const Row rows[] = {
      {GameTypeEnum::AttackLand, Status::Win, Reason::Winner, Wire::Ok},
      {GameTypeEnum::AttackLand, Status::EndStep, Reason::EndTurn, Wire::Ok},
      {GameTypeEnum::AttackLand, Status::Win, Reason::Winner, Wire::AlreadyCompletedBattleDestroy},
      {GameTypeEnum::Singleplayer, Status::Win, Reason::Winner, Wire::Ok},
  };
  for (const Row& row : rows) {
    EndOfMatch m;
    m.play.GameState->GameInfo->TypeGame = row.type;
    // A fresh id is set and remembered here, because the match is left before the answer comes and
    // the rewards must still be booked under this battle.
    m.play.GameState->IdBattle = ::Common::Guid::NewGuid();
    const auto battle = m.play.GameState->IdBattle;
    PlayerResultGamePhaseEvent event;
    event.Players = {Record(LocalPlayer(), row.status, row.reason)};
    m.play.FinishGameHandler->Handle(event);
    auto& raids = m.services.Raids;
    if (row.type != GameTypeEnum::AttackLand) {
      EXPECT_TRUE(raids.Reports.empty());
      continue;
    }
    ASSERT_EQ(raids.Reports.size(), 1u);
    EXPECT_EQ(raids.Reports[0]->IsDestoyedLand, row.reason == Reason::Winner);
    EXPECT_TRUE(raids.BattleRewards.empty());  // not before the answer
    // The match is quit while the report is still waiting. The answer delivered below must
    // therefore work without the match's state.
    m.play.QuitGame();
    Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::ResultAttackRaidLandResponse answer;
    answer.Result = row.answer;
    raids.Pending(answer);
    // The expected list holds the battle once for an accepted report and is empty otherwise. The
    // same list serves both checks, as the raid's reward and the battle's sacks follow the same
    // answer.
    const auto kept = row.answer == Wire::Ok ? std::vector<::Common::Guid>{battle} : std::vector<::Common::Guid>{};
    EXPECT_EQ(raids.RaidRewards, kept);
    EXPECT_EQ(raids.BattleRewards, kept);
  }
}

TEST(EndGameController, APvpRoomWhosePlanningNeverBeginsIsAbortedFiveSecondsAfterThePhaseEnd) {
  for (const bool planningBegins : {false, true}) {
    ScriptedMatch m({.Type = GameTypeEnum::Multiplayer});
    // The fraction of the phase end is dropped: 10.7 seconds count as 10, and five more give 15.
    // The match therefore still runs at 14.9 and is gone at 15.1, while 15.7 would have left it
    // running at the second check.
    m.server->PhaseData->TimeEndPhase = m.transport->Now + ::Common::TimeSpan::FromSeconds(10.7);
    m.StartAndBuild();
    ASSERT_EQ(m.play.State.Get(), CorePlayState::WaitingOtherPlayer);
    // Once planning has begun the connection check is no longer needed, and the match stays open
    // past the same moment.
    if (planningBegins) m.play.State.Set(CorePlayState::PlaningPhase);
    m.services.Scheduler.Advance(14.9f);
    EXPECT_TRUE(m.play.Playing.Get());
    m.services.Scheduler.Advance(0.2f);
    EXPECT_EQ(m.play.Playing.Get(), planningBegins);
    if (!planningBegins) {
      EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Menu_MainMenuScreen);
      EXPECT_EQ(m.services.Toasts.Shown.size(), 1u);
    } else {
      EXPECT_FALSE(m.play.EndGameController->IsCheckingConnectionsExpireTimeNeeded());
    }
  }
}

TEST(EndGameController, ALocalMatchPastItsTurnLimitIsAbortedUnlessItGoesOnAfterAWin) {
  for (const bool afterWin : {false, true}) {
    ScriptedMatch m({.Turns = 3});
    m.StartAndBuild();
    if (afterWin) m.play.GameState->CompleteStatus = Torvane::CommonsEntity::CoreGame::CoreGameEnums::CompleteStatusEnum::AfterWin;
    // Turn 3 of 3 is still within the limit, and turn 4 is the first one past it. The limit is
    // checked on a frame, so one has to run after each change of the turn number.
    m.play.TurnNumber.Set(3);
    m.Frames(1);
    EXPECT_TRUE(m.play.Playing.Get());
    m.play.TurnNumber.Set(4);
    m.Frames(1);
    EXPECT_EQ(m.play.Playing.Get(), afterWin);
  }
}

}  // namespace
}  // namespace MatchClientTests
