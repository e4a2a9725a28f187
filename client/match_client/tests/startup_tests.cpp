#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MatchFixture.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"

namespace MatchClientTests {
namespace {

struct StartUp : ScriptedMatch {
  int inits = 0;
  StartUp() {
    play.MapEvents.AddListener([this](const MapEventType& t, const std::any&) { inits += t == MapEventType::Init; });
  }
  int Hides() const {
    return static_cast<int>(std::count(services.Views.Calls.begin(), services.Views.Calls.end(), std::string("HideLoading")));
  }
};

TEST(StartUp, WalksTheStatesAndReportsThePreparedMapOnce) {
  StartUp m;
  m.Start();
  EXPECT_EQ(m.play.State.Get(), CorePlayState::Initialize);
  EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Game_CoreGameScreen);
  m.Frames(1);
  EXPECT_EQ(m.play.State.Get(), CorePlayState::LoadingScreen);
  EXPECT_TRUE(m.play.Loading.Get());
  EXPECT_EQ(m.inits, 0);  // the first build starts a frame after the screen is up
  m.Frames(3);
  EXPECT_EQ(m.inits, 1);
  EXPECT_EQ(m.play.State.Get(), CorePlayState::WaitingOtherPlayer);
  EXPECT_FALSE(m.play.Loading.Get());
  EXPECT_EQ(m.Hides(), 1);
  EXPECT_EQ(m.transport->Count("FinishedPrepareGame"), 1);
}

TEST(StartUp, APreparedStateBeforeTheFirstBuildEndsRebuildsOnceAfterIt) {
  StartUp m;
  m.transport->Prepared->Players.At(LocalPlayer())->PlayerStartData->Technologies.clear();
  m.Start();
  m.Frames(3);  // the layers are building
  m.transport->FirePrepared();
  EXPECT_EQ(m.inits, 1);
  EXPECT_TRUE(m.play.UserPlayer().PlayerStartData->Technologies.empty());
  m.Frames(1);  // the first build ends: the rebuild follows
  EXPECT_EQ(m.inits, 2);
  EXPECT_TRUE(m.play.Loading.Get());
  m.Frames(2);
  EXPECT_FALSE(m.play.Loading.Get());
  EXPECT_EQ(m.inits, 2);
  EXPECT_EQ(m.transport->Count("FinishedPrepareGame"), 1);
}

TEST(StartUp, APreparedStateAfterTheFirstBuildRebuildsAtOnce) {
  StartUp m;
  m.StartAndBuild();
  m.transport->FirePrepared();
  EXPECT_EQ(m.inits, 2);
  EXPECT_TRUE(m.play.Loading.Get());
  m.Frames(2);
  EXPECT_FALSE(m.play.Loading.Get());
  EXPECT_EQ(m.transport->Count("FinishedPrepareGame"), 1);
}

// A transport that answers FinishedPrepareGame at once starts the rebuild inside the end of the
// first build: the loading screen stays until the rebuilt layers are done.
TEST(StartUp, ARebuildStartedInsideTheFirstBuildsEndKeepsTheLoadingScreenUntilItsLayersAreDone) {
  StartUp m;
  m.transport->PrepareAnswersAtOnce = true;
  m.StartAndBuild();
  EXPECT_EQ(m.inits, 2);
  EXPECT_EQ(m.play.State.Get(), CorePlayState::WaitingOtherPlayer);
  EXPECT_TRUE(m.play.Loading.Get());
  EXPECT_EQ(m.Hides(), 0);
  m.Frames(1);  // the rebuilt layers start
  EXPECT_TRUE(m.play.Loading.Get());
  m.Frames(1);  // and end
  EXPECT_FALSE(m.play.Loading.Get());
  EXPECT_EQ(m.Hides(), 1);
  EXPECT_EQ(m.transport->Count("FinishedPrepareGame"), 1);
}

TEST(StartUp, AFailureWhileShowingTheScreenTellsThePlayerAndTheStartGoesOn) {
  StartUp m;
  m.services.MapScene.Fail = true;
  m.Start();
  m.services.MapScene.Fail = false;
  ASSERT_EQ(m.services.Views.InfoPopups.size(), 1u);
  EXPECT_EQ(m.services.Views.InfoPopups[0].Title, "Can't run core play");
  EXPECT_EQ(m.services.Views.InfoPopups[0].Description, "no map scene");
  EXPECT_TRUE(m.services.Views.InfoPopups[0].Closable);
  EXPECT_TRUE(m.play.Playing.Get());
  EXPECT_EQ(m.transport->Count("OnStartGame"), 1);  // the implementers after it and the transport started
}

TEST(StartUp, AMapSceneThatReportsNoLayerLeavesTheLoadingScreen) {
  StartUp m;
  m.screens.Layers = 0;
  m.StartAndBuild();
  EXPECT_EQ(m.play.State.Get(), CorePlayState::LoadingScreen);
  EXPECT_EQ(m.transport->Count("FinishedPrepareGame"), 0);
  // A layer that reports its end without a start drives the count below zero: nothing happens
  // until a whole bracket ends at zero again.
  m.play.InitLogic->EndGeneratedRenderer();
  m.play.InitLogic->StartGeneratedRenderer();
  EXPECT_EQ(m.play.InitLogic->InitialisingRendererCount(), 0);
  EXPECT_EQ(m.transport->Count("FinishedPrepareGame"), 0);
}

}  // namespace
}  // namespace MatchClientTests
