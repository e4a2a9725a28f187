#pragma once
// Helpers that several of the views beside this header share.
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_hud/TopBar.h"
#include "match_hud/actions/ActionsBar.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"
#include "match_hud/RewardFly.h"

namespace Torvane::Quarn::Game::Ui {

namespace RewardFlyHelpers {

// The icons under `root` still flying (not yet going).
inline int LiveChildren(const Platform::SceneObject* root) {
  int n = 0;
  if (root == nullptr) return 0;
  for (auto* t : root->GetTransform().Children()) n += !t->Object().PendingDestroy();
  return n;
}

}  // namespace RewardFlyHelpers

}  // namespace Torvane::Quarn::Game::Ui
