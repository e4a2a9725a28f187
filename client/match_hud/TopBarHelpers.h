#pragma once
// Helpers that several of the views beside this header share.
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"
#include "match_hud/TopBar.h"

namespace Torvane::Quarn::Game::Ui {

namespace TopBarHelpers {

namespace Tw = Platform::Tweening;
inline Tw::TweenManager& TopBarTweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }

}  // namespace TopBarHelpers

}  // namespace Torvane::Quarn::Game::Ui
