#include <gtest/gtest.h>

#include <memory>

#include "ActionsTap.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/SelectionController.h"
#include "match_hud/overlays/IntroParallax.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "platform_anim/AnimatorController.h"
#include "match_hud/overlays/FpsView.h"
#include "match_hud/overlays/SelectedDebugIndicator.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::Platform::Animation::Animator;
using Torvane::Platform::Animation::AnimatorController;
using Torvane::Quarn::Game::Ui::IIntroController;
using Torvane::Quarn::Game::Ui::IntroParallaxView;

TEST(DeveloperLabels, BothStayHiddenThroughTheMatchAndTheSelectionLabelHidesAgainAtATileSelection) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client, 2));
  auto* fps = client.Hud()->fpsView;
  auto* selected = client.Hud()->selectedDebugIndicator;
  ASSERT_NE(fps, nullptr);
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(fps->IsBound());
  EXPECT_TRUE(selected->IsBound());
  EXPECT_FALSE(fps->Object().ActiveSelf());
  EXPECT_FALSE(selected->Object().ActiveSelf());

  // Shown by someone else, the selection label goes again at the next tile the player taps (a
  // tile of the capital's land beside the town, which the city's badge does not cover).
  selected->Object().SetActive(true);
  client.LookAtCapital();
  client.Frames(12);
  auto* screen = client.Screen();
  const auto& capital = *client.play.UserPlayer().Cities.begin()->second;
  // The map's tap chain is still to come: its stand-in selects the tapped tile.
  screen->selectionController->OnTap = [&client](const Tile& t) { client.play.Selection->SelectTile(t); };
  Tile tapped = Tile::None;
  for (const Tile& t : capital.Territory) {
    if (t == capital.Position) continue;
    const auto at = screen->cameraNavigation->CurrentCamera().WorldToScreenPoint(
        screen->mapRender->mapDimension.GetTilePosition(t.X, t.Y));
    Pointer{client}.Tap({at.x, at.y});
    if (client.play.Selection->SelectedTile.Get() == t) {
      tapped = t;
      break;
    }
  }
  screen->selectionController->OnTap = nullptr;
  ASSERT_NE(tapped, Tile::None);
  EXPECT_FALSE(selected->Object().ActiveSelf());

  client.Frames(30);
  EXPECT_FALSE(fps->Object().ActiveSelf());
  EXPECT_FALSE(selected->Object().ActiveSelf());
}

// The intro's animation: the parallax plays for 0.5 s, then the animator moves on to the idle
// state; the behaviour is attached to the parallax state by name in the data.
constexpr const char* kIntro = R"({
  "parameters": [],
  "layers": [ { "name": "Base Layer", "default": "Parallax",
    "states": [
      { "name": "Parallax", "length": 0.5, "behaviours": [ "IntroParallaxStateMachineBehaviour" ] },
      { "name": "Idle", "length": 1.0, "loop": true }
    ],
    "transitions": [ { "from": "Parallax", "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] } ]
})";

struct IntroStarts : IIntroController {
  int starts = 0;
  void OnStartClick() override { ++starts; }
};

struct Intro {
  Torvane::Platform::Engine engine{HudEngineOptions()};
  IntroStarts controller;

  // An object playing the intro's animation, with the parallax view when `withView`.
  Animator& Make(const char* name, bool withView) {
    auto& o = engine.NewObject(name);
    if (withView) o.AddComponent<IntroParallaxView>().introController = &controller;
    auto& animator = o.AddComponent<Animator>();
    animator.SetController(AnimatorController::FromJson(kIntro));
    return animator;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
};

TEST(IntroParallax, LeavingTheParallaxStateStartsTheGameOnceAndEnteringItDoesNothing) {
  Intro intro;
  Animator& animator = intro.Make("IntroParallax", true);
  intro.Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Parallax");
  EXPECT_EQ(intro.controller.starts, 0);
  intro.Frames(6);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(intro.controller.starts, 1);
  intro.Frames(20);
  EXPECT_EQ(intro.controller.starts, 1);

  // Played again from code: entering is silent, leaving starts once more.
  animator.Play("Parallax");
  EXPECT_EQ(intro.controller.starts, 1);
  animator.Play("Idle");
  EXPECT_EQ(intro.controller.starts, 2);
}

TEST(IntroParallax, AnAnimatorWithoutTheViewOrAViewWithoutAControllerStartsNothing) {
  Intro intro;
  Animator& bare = intro.Make("OtherAnimation", false);
  Animator& unlinked = intro.Make("UnlinkedParallax", true);
  unlinked.Object().GetComponent<IntroParallaxView>()->introController = nullptr;
  intro.Frames(8);
  EXPECT_EQ(bare.CurrentState(), "Idle");
  EXPECT_EQ(unlinked.CurrentState(), "Idle");
  EXPECT_EQ(intro.controller.starts, 0);
}

}  // namespace
}  // namespace MatchHudTests
