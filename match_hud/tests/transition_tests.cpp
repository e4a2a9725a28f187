// The cloud transition over a running match as the player sees it: the clouds covering the
// match screen, and the splash with its "Loading" once the first pass has ended.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "ui_toolkit/generic/GenericViews.h"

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
  // Frames of 0.1 s: half of the 1.2 s pass covers the screen.
  client.Frames(6);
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

}  // namespace
}  // namespace MatchHudTests
