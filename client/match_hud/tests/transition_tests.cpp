// The cloud transition over a running match as the player sees it: the cloud banks half-way in
// over the match, covering the match screen, and the splash with its "Loading" once the first
// pass has ended; the marks of the cloud animation through its companion, and the splash by the
// menus' game mode and the screen's orientation.
#include <gtest/gtest.h>

#include "ui_toolkit/view/MenuGameMode.h"

#include <cmath>

#include "HudFixture.h"
#include "platform_ui/Image.h"
#include "ui_toolkit/generic/LoadingTransitionView.h"

namespace MatchHudTests {
namespace {

TEST(HudScreens, TheCloudTransitionCoversTheMatchAndOpensOnTheSplash) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  client.Frames(3);
  client.LookAtCapital();
  int continued = 0;
  client.views.ShowLoadingWithTransition([&continued] { ++continued; });
  auto instance = client.views.GetViewManager().Find(Torvane::Core::View::ViewType::Menu_LoadingTransitionScreen);
  ASSERT_TRUE(instance);
  auto* clouds = dynamic_cast<Common::Quarn::Generic::LoadingTransitionView*>(client.adapter.ViewOf(instance));
  ASSERT_NE(clouds, nullptr);
  // Frames of 0.1 s: a quarter of the 1.2 s pass has the two banks half-way in, half of it
  // covers the screen.
  client.Frames(3);
  EXPECT_GT(clouds->Closed(), 0.3f);
  EXPECT_LT(clouds->Closed(), 0.7f);
  client.ExpectMatchesStored("cloud_closing");
  client.Frames(3);
  EXPECT_GT(clouds->Closed(), 0.95f);
  EXPECT_EQ(continued, 0);
  client.ExpectMatchesStored("cloud_covered");
  // The match's world is ready before the clouds have opened: its HideLoading runs the
  // continuation at once and the second pass starts from open clouds on the splash.
  for (int i = 0; i < 20 && continued == 0; ++i) client.Frames(1);
  client.Frames(1);
  EXPECT_LT(clouds->Closed(), 0.1f);
  EXPECT_TRUE(clouds->Splash->Object().ActiveSelf());
  EXPECT_EQ(continued, 1);
  client.ExpectMatchesStored("cloud_splash");
}

using Common::Quarn::Generic::LoadingTransitionView;
using MenuGameModeEnum = Torvane::Quarn::View::GameModeEnum;
using Torvane::Platform::ScreenOrientation;

LoadingTransitionView* ShownClouds(HudProcess& client) {
  auto instance = client.views.GetViewManager().Find(Torvane::Core::View::ViewType::Menu_LoadingTransitionScreen);
  return instance ? dynamic_cast<LoadingTransitionView*>(client.adapter.ViewOf(instance)) : nullptr;
}

TEST(CloudTransition, TheAnimationsMarksGoThroughTheCompanionToTheSplashAndTheContinuation) {
  HudProcess client;
  int continued = 0;
  client.views.ShowLoadingWithTransition([&continued] { ++continued; });
  auto* clouds = ShownClouds(client);
  ASSERT_NE(clouds, nullptr);
  ASSERT_NE(clouds->transitionView, nullptr);
  // Covered in the first pass: the splash shows; the end of the first pass continues the caller.
  clouds->transitionView->OnCloudClosing();
  EXPECT_TRUE(clouds->Splash->Object().ActiveSelf());
  clouds->transitionView->OnEndAnimationCloudOpening();
  EXPECT_EQ(continued, 1);
  // A companion whose actions are cleared passes nothing on.
  auto closing = clouds->transitionView->actionOnCloudClosing;
  clouds->transitionView->actionOnCloudClosing = nullptr;
  clouds->transitionView->OnCloudClosing();
  clouds->transitionView->actionOnCloudClosing = closing;
  // The second pass: covered hides the splash, the end hides the screen.
  client.views.HideLoading();
  EXPECT_TRUE(clouds->IsNowClosingCloud());
  clouds->transitionView->OnCloudClosing();
  EXPECT_FALSE(clouds->Splash->Object().ActiveSelf());
  clouds->transitionView->OnEndAnimationCloudOpening();
  EXPECT_FALSE(client.views.IsShownLoading());
  EXPECT_EQ(continued, 1);
}

TEST(CloudTransition, TheSplashIsTheGameModesPictureTheLandscapeOneOnALandscapeScreenTurnedWhenRotated) {
  HudProcess client;
  const struct {
    MenuGameModeEnum mode;
    ScreenOrientation orientation;
    Torvane::Platform::UI::SpriteRef LoadingTransitionView::*picture;
    bool turned;
  } cases[] = {
      {MenuGameModeEnum::PvP, ScreenOrientation::Portrait, &LoadingTransitionView::pvpBack, false},
      {MenuGameModeEnum::Conquest, ScreenOrientation::Portrait, &LoadingTransitionView::conquestBack, false},
      {MenuGameModeEnum::Raid, ScreenOrientation::Unknown, &LoadingTransitionView::raidBack, false},
      {MenuGameModeEnum::Journey, ScreenOrientation::AutoRotation, &LoadingTransitionView::journeyBack, false},
      {MenuGameModeEnum::Sandbox, ScreenOrientation::Portrait, &LoadingTransitionView::defaultBack, false},
      {MenuGameModeEnum::Singleplayer, ScreenOrientation::Portrait, &LoadingTransitionView::defaultBack, false},
      {MenuGameModeEnum::Raid, ScreenOrientation::PortraitUpsideDown, &LoadingTransitionView::raidBack, true},
      {MenuGameModeEnum::PvP, ScreenOrientation::LandscapeLeft, &LoadingTransitionView::backgroundSpriteHorizontal, false},
      {MenuGameModeEnum::PvP, ScreenOrientation::LandscapeRight, &LoadingTransitionView::backgroundSpriteHorizontal, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.orientation));
    Torvane::Core::View::MenuGameMode::Current().GameModeHolder.Set(c.mode);
    auto screen = client.engine.GetScreen();
    screen.Orientation = c.orientation;
    client.engine.SetScreen(screen);
    client.views.ShowLoadingWithTransition([] {});
    auto* clouds = ShownClouds(client);
    ASSERT_NE(clouds, nullptr);
    ASSERT_NE(clouds->SplashPicture, nullptr);
    ASSERT_NE(clouds->*c.picture, nullptr);
    EXPECT_EQ(clouds->SplashPicture->GetSprite(), clouds->*c.picture);
    // Turned by half a turn about the axis facing the viewer, or not at all.
    const float z = clouds->Splash->GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(std::fabs(z) + 360, 360), c.turned ? 180 : 0, 0.5f) << z;
    client.views.HideLoading();
    client.Frames(15);  // the second pass ends: the screen goes back to its pool and is shown again
    ASSERT_FALSE(client.views.IsShownLoading());
  }
  Torvane::Core::View::MenuGameMode::Current().GameModeHolder.Set(MenuGameModeEnum::Sandbox);
}

}  // namespace
}  // namespace MatchHudTests
