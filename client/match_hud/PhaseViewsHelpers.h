/*
 * Small inline helpers through which the phase views reach the tween manager, switch linked
 * objects on and off, drop tweens and read the match's time.
 */
#pragma once
// Helpers that several of the views beside this header share.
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
#include "match_hud/PhaseViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace PhaseViewsHelpers {

namespace Tw = Platform::Tweening;
inline Tw::TweenManager& TweensFor(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }
// Switches the whole object that carries the component, so its other components go with it. Null
// is skipped, which suits optional links.
inline void SetShown(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
inline void SetShown(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
// The caller's handle is emptied after the kill, so a second call does nothing. A callback run by
// the kill still sees the old handle.
inline void KillTween(Tw::TweenPtr& tween) {
  if (tween) tween->Kill();
  tween.reset();
}
// The time comes from the match's controller, which must be set.
inline Common::DateTime Now(const CorePlay& play) { return play.CoreController->GetTimeNow(); }

}  // namespace PhaseViewsHelpers

}  // namespace Torvane::Quarn::Game::Ui
