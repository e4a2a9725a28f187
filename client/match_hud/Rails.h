#pragma once
// The rails bar: the turn order of the user's units and cities and one icon per playback phase.
// The match's AnimationController plays its phase transitions here; every show or hide it
// starts is answered exactly once on AnimationRailsBarPhaseEndEvent (by the phase's icon, or at
// once when the bar holds no icon for it), and the items' exit at the end of the player's step
// reports StopClearChainSpace, on which the rails chains end the step.
//
// Each view of the bar has its own header beside this one (RailsView.h, RailsPhaseIconView.h,
// RailsAnimationView.h, RailsUnitView.h, RailsCityView.h, RailsCityEnergyBar.h, RailsChainView.h,
// RailsSkipUnitButton.h); this one keeps the slide they share.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "data_keepers/Holder.h"
#include "match_client/CorePlayEnums.h"
#include "match_hud/HudView.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Color.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"

namespace Torvane::Quarn::Game::Ui {
class WaitingView;

}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::RailsBar {

using Ui::CorePlay;
using Ui::CorePlayState;
using MatchClient::AnimationsRailsStateEventType;

// The slide state of a HUD element that slides out of view and back.
enum class GameUiElementAnimationState : std::int32_t { None = 0, Shown = 1, MovingForShow = 2, MovingForHide = 3, Hided = 4 };

// The slide of a HUD element out of view and back. A hide request while shown starts the hide;
// a show request while hidden starts the show; a request against the running slide jumps that
// slide to its end (without its end step) and starts the other. Anything else does nothing.
class ElementSlide {
 public:
  Common::DataKeepers::Holder<GameUiElementAnimationState> currentState{GameUiElementAnimationState::Shown};
  // The slides; each ends by calling the given end step (which the slide places last).
  std::function<Platform::Tweening::TweenPtr(std::function<void()> ended)> makeHide, makeShow;
  // Puts the element where it rests when shown (none: it stays where it is).
  std::function<void()> placeAtRest;

  void Request(bool show);
  // Completes a running slide at once.
  void CompleteRunning();
  // Completes a running slide and leaves the element shown, where it rests (an unbind: the view
  // may be bound again for the next match, which takes it as shown).
  void LeaveAtRest();
  // Completes the running show (hide) slide at once, when one runs.
  void CompleteShowing();
  void CompleteHiding();
  // Forgets the slides without touching them (their objects are gone).
  void Reset();

 private:
  void Start(bool show);
  Platform::Tweening::TweenPtr showing_, hiding_;
};

}  // namespace Torvane::Quarn::Game::RailsBar
