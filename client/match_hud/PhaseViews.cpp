/*
 * Turns the match state's phase window into the end time, the whole seconds left and the share
 * left. The seconds count goes through GetTimeEndPhase and so includes the planning buffer, while
 * ShareLeft works on whatever milliseconds its caller passes. The functions that take the match
 * need its GameState and PhaseData to be present.
 */
#include "match_hud/PhaseViews.h"

#include "match_hud/PhaseViewsHelpers.h"
#include <algorithm>
#include <cmath>
#include "app/LangIds.h"
#include "match_client/ICorePlayController.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/combat/RangeAttackRules.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {
using PhaseViewsHelpers::Now;

Common::DateTime EndingPhaseTimeConfig::GetTimeEndPhase(const CorePlay& play) const {
  const auto& phase = *play.GameState->PhaseData;
  // A timed planning phase ending at 12:00:30 with a buffer of 2 gives 12:00:28; an endless one
  // keeps the stored end.
  if (play.State.Get() == CorePlayState::PlaningPhase && !phase.IsInfinity) {
    return phase.TimeEndPhase - Common::TimeSpan::FromSeconds(bufferTimeInPlaningPhase);
  }
  return phase.TimeEndPhase;
}

bool EndingPhaseTimeConfig::IsInfinityTime(const CorePlay& play) { return play.GameState->PhaseData->IsInfinity; }

Common::DateTime EndingPhaseTimeConfig::GetTimeStartPhase(const CorePlay& play) {
  return play.GameState->PhaseData->TimeStartPhase;
}

std::int64_t EndingPhaseTimeConfig::GetTimeToEndPhaseInSeconds(const CorePlay& play) const {
  const double seconds = (GetTimeEndPhase(play) - Now(play)).TotalSeconds();
  // The cast drops the fraction, so 4.9 seconds left gives 4 and 0.9 gives 0. A passed end gives a
  // negative number, which is raised to 0.
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds));
}

float EndingPhaseTimeConfig::ShareLeft(double totalMilliseconds, double leftMilliseconds) {
  // Prevents a division by zero and keeps the bounds of the clamp below in order.
  if (totalMilliseconds <= 0) return 0;
  // 15000 left of 20000 gives 0.75; 25000 left is cut to 1 and -500 is raised to 0.
  return static_cast<float>(std::clamp(leftMilliseconds, 0.0, totalMilliseconds) / totalMilliseconds);
}

}  // namespace Torvane::Quarn::Game::Ui
