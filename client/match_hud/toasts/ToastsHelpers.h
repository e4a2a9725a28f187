#pragma once
// Helpers that several of the views beside this header share.
#include "map_scene/MapCommonRenderer.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/toasts/Toasts.h"

namespace Torvane::Quarn::Game::Ui {

namespace ToastsHelpers {

namespace Tw = Platform::Tweening;

inline Tw::TweenManager& Tweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }

inline void Kill(Tw::TweenPtr& tween) {
  if (tween) tween->Kill();
  tween.reset();
}

}  // namespace ToastsHelpers

}  // namespace Torvane::Quarn::Game::Ui
