// The HUD parts a battle tutorial step hides: a step's visibility events hide the technology
// and end-turn buttons and the coin counter of a running match's HUD from the next frame, and
// showing them again brings them back; the tutorial may go before the HUD does. The next-unit
// button, which shows and hides itself, is held hidden and then given back to its own rule.
#include <gtest/gtest.h>

#include "ActionsTap.h"
#include "HudFixture.h"
#include "match_client/Selection.h"
#include "match_hud/BattleFooterView.h"
#include "match_hud/EconomyParametersView.h"
#include "model/state/player/Player.h"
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

TEST(TutorialHudParts, TheNextUnitButtonIsHeldHiddenAndThenShowsWhatItsOwnRuleSaysNow) {
  HudProcess client;
  auto owned = std::make_unique<Tut::BattleTutorial>(client.views, client.play, std::filesystem::path(), nullptr, nullptr);
  client.Start({.Seed = 9, .Turns = 6});
  ASSERT_TRUE(WaitForPlanning(client));
  client.Frames(3);
  auto* footer = static_cast<Torvane::Quarn::Game::Ui::BattleFooterView*>(client.Hud()->battleFooterView);
  ASSERT_NE(footer, nullptr);
  auto& button = footer->nextUnitButton->Object();
  const auto unit = client.play.UserPlayer().Units.begin()->second;
  struct Case {
    const char* what;
    bool selectMeanwhile;  // the footer's rule hides the button while a unit is selected
  };
  for (const Case c : {Case{"nothing selected", false}, Case{"a unit selected meanwhile", true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(button.ActiveSelf());
    owned->Controller.ScenarioEvents.Fire(Event::NextUnitButtonVisibility, std::any(false));
    client.Frames(1);
    EXPECT_FALSE(button.ActiveSelf());
    // Shown again by the HUD meanwhile (as its rule does on a new phase): still held hidden.
    button.SetActive(true);
    if (c.selectMeanwhile) client.play.Selection->SelectedUnit.Set(unit);
    client.Frames(1);
    EXPECT_FALSE(button.ActiveSelf());
    owned->Controller.ScenarioEvents.Fire(Event::NextUnitButtonVisibility, std::any(true));
    client.Frames(1);
    EXPECT_EQ(button.ActiveSelf(), !c.selectMeanwhile);
    client.play.Selection->DeSelectAll();
    client.Frames(1);
  }
  owned.reset();
  client.Frames(1);
}

}  // namespace
}  // namespace MatchHudTests
