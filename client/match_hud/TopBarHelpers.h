#pragma once
// Helpers that several of the views beside this header share.
#include <map>
#include "app/LangIds.h"
#include "match_client/PhaseSequencer.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"
#include "rules/economy/CoinRules.h"
#include "ui_toolkit/IViews.h"
#include "match_hud/TopBar.h"

namespace Torvane::Quarn::Game::Ui {

namespace TopBarHelpers {

namespace Tw = Platform::Tweening;
inline Tw::TweenManager& TopBarTweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }

}  // namespace TopBarHelpers

}  // namespace Torvane::Quarn::Game::Ui
