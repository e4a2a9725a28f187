// The rails bar's waiting indicator: shown in a multiplayer match once the player has ended the
// step or the room reports the round ended, hidden by the next state and by the move playback,
// never shown outside multiplayer, and not left shown by a status present at bind.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/Rails.h"
#include "match_hud/WaitingView.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::Ui::WaitingView;
using GameType = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;

struct Waiting : BoundScreen {
  explicit Waiting(GameType type) {
    play.GameState->GameInfo->TypeGame = type;
    screen->Unbind();
    screen->BindRaw(Torvane::Core::View::ViewModel::Value(&play));
  }
  WaitingView& view() { return *screen->gameUiView->railsBar->waitingView; }
  float Alpha() { return view().mainContainer->Alpha; }
  void MyStatus() {
    play.PlayerStatuses.Add(PlayerStatus{play.PlayerId.ToString(), 0, true, true, false, "me", false});
  }
};

TEST(WaitingIndicator, ShowsOnceTheStepIsEndedAndGoesWithTheNextStateOrTheMovePlayback) {
  Waiting w(GameType::Multiplayer);
  EXPECT_EQ(w.Alpha(), 0);
  w.play.GameTurnEvents.Fire(GameTurnEventType::AfterEndPlaningPhase);
  w.Frames(4);
  EXPECT_NEAR(w.Alpha(), 1, 1e-3f);
  EXPECT_TRUE(w.view().Pulsing());
  w.play.State.Set(CorePlayState::WaitingOtherPlayer);
  w.Frames(4);
  EXPECT_NEAR(w.Alpha(), 0, 1e-3f);
  EXPECT_FALSE(w.view().Pulsing());

  w.MyStatus();  // the room says the player's round has ended
  w.Frames(4);
  EXPECT_NEAR(w.Alpha(), 1, 1e-3f);
  w.play.AnimationController->AnimationRailsBarPhaseStartEvent.Fire(AnimationsRailsStateEventType::MoveShow);
  w.Frames(4);
  EXPECT_NEAR(w.Alpha(), 0, 1e-3f);
}

TEST(WaitingIndicator, StaysHiddenOutsideMultiplayerAndAfterABindWithTheRoundAlreadyEnded) {
  {
    Waiting single(GameType::Singleplayer);
    single.play.GameTurnEvents.Fire(GameTurnEventType::AfterEndPlaningPhase);
    single.MyStatus();
    single.Frames(4);
    EXPECT_EQ(single.Alpha(), 0);
  }
  Waiting w(GameType::Multiplayer);
  w.MyStatus();
  w.screen->Unbind();
  w.screen->BindRaw(Torvane::Core::View::ViewModel::Value(&w.play));
  w.Frames(4);
  EXPECT_EQ(w.Alpha(), 0);
  EXPECT_FALSE(w.view().Pulsing());
}

}  // namespace
}  // namespace MatchHudTests
