#pragma once
// The phase widgets of the match screen: the phase clock (EndingPhaseTimeConfig), the end-phase
// button with its timer and fill, the last-seconds countdown of the planning phase, the turn
// timer's dial, and the phase colouring with the last-turns warning and the phase wheel.
//
// Each view has its own header beside this one (PhaseButtonView.h, EndingPhaseAnimationView.h,
// TurnTimerView.h, SwitchPhaseView.h); this one keeps the phase clock they share.
#include <deque>
#include <memory>
#include <string>
#include "data_keepers/serialize/DateTime.h"
#include "match_hud/HudView.h"
#include "platform/Color.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

// The client's reading of the current phase's time window.
class EndingPhaseTimeConfig {
 public:
  // How much earlier than the match state's end the planning phase ends on this client.
  float bufferTimeInPlaningPhase = 2;

  // The end of the phase; in a timed planning phase `bufferTimeInPlaningPhase` earlier.
  Common::DateTime GetTimeEndPhase(const CorePlay& play) const;
  static bool IsInfinityTime(const CorePlay& play);
  static Common::DateTime GetTimeStartPhase(const CorePlay& play);
  // Whole seconds from now to the end, at least 0.
  std::int64_t GetTimeToEndPhaseInSeconds(const CorePlay& play) const;
  // The share of a phase left: left / total, 0 for a phase of no length (its end is its start).
  static float ShareLeft(double totalMilliseconds, double leftMilliseconds);
};

}  // namespace Torvane::Quarn::Game::Ui
