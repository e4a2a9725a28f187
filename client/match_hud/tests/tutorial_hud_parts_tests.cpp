// The HUD parts a battle tutorial step hides: a step's visibility events hide the technology
// and end-turn buttons and the coin counter of a running match's HUD from the next frame, and
// showing them again brings them back; the tutorial may go before the HUD does.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "match_hud/BattleFooterView.h"
#include "match_hud/EconomyParametersView.h"
#include "tutorial/BattleTutorial.h"

namespace MatchHudTests {
namespace {

namespace Tut = Project::Scripts::Torvane::Core::CorePlay;
using Event = Tut::Scenario::ScenarioController::ScenarioEvent;

TEST(TutorialHudParts, AStepsVisibilityEventsHideTheirPartsFromTheNextFrame) {
  HudProcess client;
  auto owned = std::make_unique<Tut::BattleTutorial>(client.views, client.play, std::filesystem::path(), nullptr, nullptr);
  auto& tutorial = *owned;
  client.Start({.Seed = 9, .Turns = 6});
  client.Frames(3);
  auto* hud = client.Hud();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->battleFooterView, nullptr);
  ASSERT_NE(hud->economyParametersView, nullptr);
  const std::pair<Event, Torvane::Platform::SceneObject*> parts[] = {
      {Event::TechButtonVisibility, &hud->techTreeButton->Object()},
      {Event::EndTurnButtonVisibility, &hud->phaseButtonView->Object()},
      {Event::CoinsBarVisibility, &hud->economyParametersView->coinsValue->Object()},
  };
  for (const auto& [event, object] : parts) {
    EXPECT_TRUE(object->ActiveSelf()) << static_cast<int>(event);
    tutorial.Controller.ScenarioEvents.Fire(event, std::any(false));
    client.Frames(1);
    EXPECT_FALSE(object->ActiveSelf()) << static_cast<int>(event);
  }
  for (const auto& [event, object] : parts) tutorial.Controller.ScenarioEvents.Fire(event, std::any(true));
  client.Frames(1);
  for (const auto& [event, object] : parts) EXPECT_TRUE(object->ActiveSelf()) << static_cast<int>(event);
  owned.reset();
  client.Frames(1);
}

}  // namespace
}  // namespace MatchHudTests
