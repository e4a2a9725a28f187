#pragma once
// Summon tokens flying into the economy bar's token counter: tokens the player is granted (a
// city's pillage reward, and after the upkeep the tokens the counter still lags behind) fly one
// after another from the middle of the screen, and a unit the player killed sends a glowing
// token from its tile. Each token that lands fires SummonTokenCompleteAction, on which the
// counter counts one up. The match waits for none of it.
// In a raid, sacks of loot the player gains fly the same way from the middle into the loot
// indicator (RaidLootRewardAnimationView); they report nothing.
//
// Each view has its own header beside this one (TokenRewardAnimationView.h,
// RaidLootRewardAnimationView.h); this one keeps the token's flight effect.
#include <memory>
#include <string>
#include <vector>
#include "match_hud/HudView.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform_tween/EaseCurve.h"

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;

}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

class EconomyParametersView;

// Holds the template of a token effect; nothing reads it yet.
class TokenRewardEffect final : public Platform::Component {
 public:
  std::string Prefab;
};

}  // namespace Torvane::Quarn::Game::Ui
