// Seeded offline matches played through the real match screen: every rails animation the match
// controller starts is answered exactly once by the HUD (the phase icons, the new-turn banner,
// the rails items' exit), and a missing answer fails the test instead of stalling it.
#include <gtest/gtest.h>

#include <map>

#include "HudFixture.h"
#include "StandIns.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/RailsChains.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/Input.h"
#include "match_hud/RailsPhaseIconView.h"

namespace MatchHudTests {
namespace {

using Kind = AnimationsRailsStateEventType;
using Torvane::Quarn::Game::RailsBar::RailsPhaseIconView;

// What the HUD answered in one match.
struct Answers {
  std::map<Kind, int> started, ended;
  int clearRails = 0;           // the rails chains asked the items to leave
  int stopClearChainSpace = 0;  // an item's exit ended
  int bannersShown = 0;
  MatchPlayer player;

  // Counts on the match's channels (which live with the process: the answers outlive it).
  void Listen(HudProcess& client) {
    auto& animations = *client.play.AnimationController;
    animations.AnimationRailsBarPhaseStartEvent.AddListener([this](const Kind& k) { ++started[k]; });
    animations.AnimationRailsBarPhaseEndEvent.AddListener([this](const Kind& k) { ++ended[k]; });
    animations.AnimationStartEvent.AddListener([this](const AnimationsEventType& t) { clearRails += t == AnimationsEventType::ClearRails; });
    client.play.RailsChains->RailsAnimationState.AddListener([this](auto&, const RailsAnimationStateEnum& s, const auto&) {
      stopClearChainSpace += s == RailsAnimationStateEnum::StopClearChainSpace;
    });
    client.views.Events.AddListener([this](const Torvane::Core::View::ViewsEventType& e, const Torvane::Core::View::ViewType& v) {
      bannersShown += e == Torvane::Core::View::ViewsEventType::OpenView && v == Torvane::Core::View::ViewType::Popup_NewTurnPopup;
    });
  }
  ::testing::AssertionResult PlayThrough(HudProcess& client) {
    Listen(client);
    return player.PlayThrough(client);
  }
};

TEST(RailsAnswers, SeededMatchesGetExactlyOneAnswerToEveryRailsAnimation) {
  for (const int seed : {9, 21}) {
    SCOPED_TRACE(seed);
    Answers a;
    HudProcess client;
    client.Start({.Seed = seed, .Turns = 3});
    ASSERT_TRUE(a.PlayThrough(client));
    std::string trace;
    for (auto st : a.player.states) trace += std::to_string(static_cast<int>(st)) + " ";
    for (auto [k, n] : a.started) trace += " s" + std::to_string(static_cast<int>(k)) + "=" + std::to_string(n);
    SCOPED_TRACE(trace);

    // Each show and hide the controller started was answered once, with its own kind.
    for (const Kind k : {Kind::MoveShow, Kind::MoveHide, Kind::RangeShow, Kind::RangeHide, Kind::MeleeShow, Kind::MeleeHide,
                         Kind::UpkeepShow, Kind::UpkeepHide}) {
      EXPECT_EQ(a.ended[k], a.started[k]) << "kind " << static_cast<int>(k);
    }
    EXPECT_GE(a.started[Kind::UpkeepHide], 2);  // three turns: two new turns after the first
    // The banner answers every new turn with NewTurnHide; nothing else does.
    EXPECT_EQ(a.started[Kind::NewTurnShow], a.started[Kind::UpkeepHide]);
    EXPECT_EQ(a.ended[Kind::NewTurnHide], a.started[Kind::NewTurnShow]);
    EXPECT_EQ(a.bannersShown, a.started[Kind::NewTurnShow]);
    EXPECT_EQ(a.ended[Kind::NewTurnShow], 0);
    EXPECT_EQ(a.ended[Kind::PlaningPhaseEnded], 0);
    // Every clearing of the chains ended with an item's exit, which ended the step.
    EXPECT_GE(a.clearRails, 3);
    EXPECT_GE(a.stopClearChainSpace, a.clearRails);
    EXPECT_EQ(std::count(a.player.states.begin(), a.player.states.end(), CorePlayState::PlaningPhase), 3);
  }
}

// Escape closes the new-turn banner as soon as it shows: the banner still answers the new turn,
// once, and the match plays on to its end.
TEST(RailsAnswers, ABannerClosedByEscapeStillAnswersTheNewTurnOnce) {
  Answers a;
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 3});
  int escapes = 0;
  bool held = false;
  a.player.onFrame = [&](HudProcess& c, CorePlayState, int) {
    if (held) {
      c.window->PostKey(Torvane::Platform::KeyCode::Escape, false);
      held = false;
    } else if (c.views.IsShown(Torvane::Core::View::ViewType::Popup_NewTurnPopup)) {
      c.window->PostKey(Torvane::Platform::KeyCode::Escape, true);
      held = true;
      ++escapes;
    }
  };
  ASSERT_TRUE(a.PlayThrough(client));
  ASSERT_GE(a.started[Kind::NewTurnShow], 2);
  // One press closed each banner (it would have stayed some twenty frames).
  EXPECT_EQ(escapes, a.bannersShown);
  EXPECT_EQ(a.ended[Kind::NewTurnHide], a.started[Kind::NewTurnShow]);
  EXPECT_EQ(std::count(a.player.states.begin(), a.player.states.end(), CorePlayState::PlaningPhase), 3);
}

TEST(RailsAnswers, AStartForAPhaseTheBarHasNoIconForIsAnsweredAtOnce) {
  Answers a;
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 3});
  client.Frames(3);
  auto* hud = client.Hud();
  ASSERT_NE(hud, nullptr);
  auto& icons = hud->railsBar->phaseIconViews;
  // The upkeep is played every turn (an action phase without events is skipped).
  std::erase_if(icons, [](RailsPhaseIconView* icon) { return icon->GetState() == CorePlayState::Upkeep; });
  ASSERT_TRUE(a.PlayThrough(client));
  ASSERT_GT(a.started[Kind::UpkeepShow], 0);
  EXPECT_EQ(a.ended[Kind::UpkeepShow], a.started[Kind::UpkeepShow]);
  EXPECT_EQ(a.ended[Kind::UpkeepHide], a.started[Kind::UpkeepHide]);
}

}  // namespace
}  // namespace MatchHudTests
