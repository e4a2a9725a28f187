/*
 * Small shared steps for the rails views: reaching the tween manager, reporting an animation state
 * to the rails chains, and changing one component of a size or position. They are inline because
 * several source files include them.
 */
#pragma once
// Helpers that several of the views beside this header share.
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/WaitingView.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/city/City.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "match_client/CameraCinematic.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "match_hud/Rails.h"

namespace Torvane::Quarn::Game::RailsBar {

namespace RailsHelpers {

namespace Tw = Platform::Tweening;
using MatchClient::RailsAnimationStateEnum;
inline Tw::TweenManager& RailsTweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }
// A match without rails chains drops the report, so tween callbacks can call this without
// checking.
inline void SetRailsState(CorePlay& play, RailsAnimationStateEnum state) {
  if (play.RailsChains) play.RailsChains->RailsAnimationState.Set(state);
}
// Changes the width and keeps the current height.
inline void SetWidth(Platform::UI::RectTransform& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }
// Reads the position back first, so y and z keep their values while x is set.
inline void SetLocalX(Platform::Transform& t, float x) {
  auto p = t.LocalPosition();
  t.SetLocalPosition({x, p.y, p.z});
}

}  // namespace RailsHelpers

}  // namespace Torvane::Quarn::Game::RailsBar
