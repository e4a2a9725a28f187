/*
 * Gives the tree and its elements one shared test for whether the tutorial blocks a control.
 */
#pragma once
// Helpers that several of the views beside this header share.
#include "match_client/PhaseSequencer.h"
#include "match_client/InspirationController.h"
#include "match_client/MatchServices.h"
#include "match_hud/TopBar.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/tech/TechTree.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace TechTreeHelpers {

// The scenario knows controls by their object name, so an object must have its final name before
// it is tapped. With no scenario or no component nothing is blocked, and the result is false.
inline bool BlockedByTutorial(const CorePlay& play, const Platform::Component* c) {
  const auto* scenario = play.Services().Scenario;
  return scenario != nullptr && c != nullptr && scenario->IsBlockedByTutorial(c->Object().Name());
}

}  // namespace TechTreeHelpers

}  // namespace Torvane::Quarn::Game::Ui
