#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MatchFakes.h"
#include "MatchStates.h"
#include "SceneAnswers.h"
#include "StandIns.h"
#include "match_client/EndOfGame.h"
#include "match_client/InProcessCorePlayController.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "turn_engine/controller/CoreGameController.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
using Torvane::CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent;

// One client process: a CorePlay for its whole life, its screens, and stand-ins for the parts of
// the match client that come later: the player who ends every planning and gap phase and the
// reader of the round results that hands the end-of-match lines to the end-of-game handler; the
// map scene's answers to the playback come from SceneAnswers.
class ClientProcess {
 public:
  Services services;
  CorePlay play{services.Wiring()};
  ClientScreens screens{play, services};
  SceneAnswers scene{play, services.Frames};
  std::vector<GameEventType> gameEvents;
  std::vector<CorePlayState> states;
  int resultsRead = 0;

  ClientProcess() {
    screens.Bind();
    play.GameEvents.AddListener([this](const GameEventType& e) { gameEvents.push_back(e); });
    play.State.AddListener([this](auto&, const CorePlayState& state, const CorePlayState&) {
      states.push_back(state);
      OnState(state);
    });
  }

  // Starts an offline match on the in-process engine. The transport is kept only by the match.
  void Start(const MatchStateOptions& options, bool developerActions = false) {
    auto server = MatchState(options);
    play.StartOfflineGame(server, LocalPlayer(), [this, developerActions](auto state) {
      InProcessCorePlayController::Options o;
      o.DeveloperActions = developerActions;
      auto transport = std::make_shared<InProcessCorePlayController>(state, LocalPlayer(), services.Frames, o);
      transport->GetResultRoundEvent().AddListener(
          [this](const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) { Read(r); });
      return transport;
    });
  }
  InProcessCorePlayController& Transport() { return static_cast<InProcessCorePlayController&>(*play.CoreController); }

  // Plays frames until the match has ended for the local player, ticking the engine whenever
  // the client has nothing left to do; false when `maxFrames` were not enough.
  bool PlayToTheEnd(int maxFrames = 5000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      services.Frames.NextFrame();
      services.Scheduler.Advance(0.1f);
      if (play.Finished.Get()) return true;
      if (services.Frames.Queued() == 0 && play.Tasks().Pending() == 0 && Transport().Started()) {
        Transport().PassPhaseDeadline();
      }
    }
    return false;
  }

 private:
  void OnState(CorePlayState state) {
    if (state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase) {
      play.RunNextFrame([this] { play.PhaseController->FinishStep(); });
    }
  }
  void Read(const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& response) {
    ++resultsRead;
    ReadEndOfMatch(play, response);
  }
};

// What one process holds of its listeners: every channel of the match and the implementers'.
struct Listeners {
  int implementers, channels;
  bool operator==(const Listeners&) const = default;
};
Listeners Count(const CorePlay& play) {
  const int channels = play.MapEvents.Size() + play.UnitEvents.Size() + play.GameEvents.Size() +
                       play.FinishedDrawUIState.Size() + play.ActionPhaseEvent.Size() + play.GameTurnEvents.Size() +
                       play.AnimationController->AnimationRailsBarPhaseStartEvent.Size() +
                       play.AnimationController->AnimationRailsBarPhaseEndEvent.Size();
  return {play.SubscriptionCount(), channels};
}

TEST(WholeMatch, TwoSeededMatchesInOneProcessPlayToTheirResultsAndLeaveNothingOfTheFirstBehind) {
  ClientProcess client;
  const Listeners before = Count(client.play);
  int unrelated = 0;
  client.services.Scheduler.ScheduleAfterSec([&] { ++unrelated; }, 1000);

  client.Start({.Seed = 9, .Turns = 3});
  std::weak_ptr<Torvane::CommonsEntity::CoreGame::GameState> firstState = client.play.GameState;
  std::weak_ptr<ICorePlayController> firstTransport = client.play.CoreController;
  ASSERT_TRUE(client.PlayToTheEnd());
  const Listeners during = Count(client.play);
  EXPECT_GT(during.implementers, 0);

  // Every phase of every turn was shown, and the match ended at its turn limit for the player.
  for (const CorePlayState s : {CorePlayState::LoadingScreen, CorePlayState::WaitingOtherPlayer, CorePlayState::PlaningPhase,
                                CorePlayState::MovePhase, CorePlayState::GapPhase, CorePlayState::RangePhase,
                                CorePlayState::MeleePhase, CorePlayState::Upkeep}) {
    EXPECT_NE(std::find(client.states.begin(), client.states.end(), s), client.states.end()) << static_cast<int>(s);
  }
  EXPECT_EQ(std::count(client.states.begin(), client.states.end(), CorePlayState::PlaningPhase), 3);  // one a turn
  EXPECT_GE(client.resultsRead, 6);  // two computed phases a turn
  EXPECT_EQ(client.gameEvents.front(), GameEventType::StartGame);
  EXPECT_EQ(client.gameEvents.back(), GameEventType::EndStep);  // the turn limit ended it
  EXPECT_EQ(client.services.Views.ShownViews.back().Type, ViewType::Game_BattleResultsTransitionScreen);
  EXPECT_EQ(client.services.Meta.Fired, std::vector<MetaGameEventType>{MetaGameEventType::SurviveSingleGame});

  client.play.QuitGame();
  EXPECT_EQ(Count(client.play), before);
  EXPECT_EQ(client.Transport().EngineSubscriptions(), 0);
  EXPECT_EQ(client.play.Tasks().Pending(), 0);
  EXPECT_EQ(client.services.Scheduler.Pending(), 1);  // the application's own task stays
  for (int i = 0; i < 5; ++i) client.services.Frames.NextFrame();  // late actions of the first match do nothing
  EXPECT_EQ(client.play.State.Get(), client.states.back());

  const std::size_t firstEvents = client.gameEvents.size();
  client.Start({.Seed = 21, .Turns = 3});
  EXPECT_TRUE(firstState.expired());
  EXPECT_TRUE(firstTransport.expired());
  ASSERT_TRUE(client.PlayToTheEnd());
  EXPECT_EQ(client.gameEvents[firstEvents], GameEventType::StartGame);
  EXPECT_EQ(client.gameEvents.back(), GameEventType::EndStep);
  EXPECT_EQ(client.services.Meta.Fired.size(), 2u);
  EXPECT_EQ(client.services.Views.ShownViews.back().Type, ViewType::Game_BattleResultsTransitionScreen);
  EXPECT_EQ(Count(client.play), during);  // the second match subscribed exactly as the first
  client.play.QuitGame();
  EXPECT_EQ(Count(client.play), before);
  client.services.Scheduler.Advance(2000);
  EXPECT_EQ(unrelated, 1);
}

TEST(InProcessTransport, EachPlanningTheClientHoldsItsOwnRewardSeedOfTheTurn) {
  ClientProcess client;
  client.Start({.Seed = 9, .Turns = 3});
  std::vector<std::int32_t> seeds;
  client.play.State.AddListener([&](auto&, const CorePlayState& state, const CorePlayState&) {
    if (state != CorePlayState::PlaningPhase) return;
    const auto& engine = *client.Transport().Engine().ServerGameState;
    const std::int32_t issued = engine.Players.At(LocalPlayer())->RoundData->SeedReward;
    EXPECT_EQ(client.play.UserPlayer().RoundData->SeedReward, issued) << "turn " << engine.TurnInfo->TurnNumber;
    seeds.push_back(issued);
  });
  ASSERT_TRUE(client.PlayToTheEnd());
  ASSERT_EQ(seeds.size(), 3u);
  EXPECT_NE(seeds[0], seeds[1]);  // a new seed each turn, not the start state's kept
  EXPECT_NE(seeds[1], seeds[2]);
}

TEST(InProcessTransport, StartsWithoutRoomStatusesTakesBackAStepAtOnceAndOffersTheDebugFinishOnlyToDevelopers) {
  for (const bool developer : {false, true}) {
    ClientProcess client;
    client.play.PlayerStatuses.Add(PlayerStatus{"77AA", 1, true, false, false, "left from a room", false});
    client.Start({.Seed = 5, .Turns = 10}, developer);
    EXPECT_EQ(client.play.PlayerStatuses.Count(), 0);
    int answered = 0;
    client.play.CoreController->CancelEndStep([&] { ++answered; });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(client.play.CoreController->AllowsDeveloperActions(), developer);
    for (int i = 0; i < 6; ++i) client.services.Frames.NextFrame();
    ASSERT_TRUE(client.Transport().Started());
    if (!developer) {
      EXPECT_THROW(client.play.CoreController->ForceDebugFinish(true), std::logic_error);
      continue;
    }
    client.play.CoreController->ForceDebugFinish(true);
    ASSERT_TRUE(client.PlayToTheEnd(20));
    EXPECT_EQ(client.gameEvents.back(), GameEventType::Win);
  }
}

}  // namespace
}  // namespace MatchClientTests
