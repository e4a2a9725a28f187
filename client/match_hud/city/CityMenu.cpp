/*
 * Computes two things the city menu's views share: the key that gathers tile actions into
 * development cards, and the local positions of the buttons on the second ring. Both functions
 * depend on their arguments alone and keep no state.
 */
#include "match_hud/city/CityMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CityMenuController.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoundData.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/economy/CoinRules.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::Game::Ui {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;

std::string GetGroupId(const TileAction& action) {
  const std::string kind = Common::IO::Serialize::EnumName(action.Action);
  // The type is part of the key, so two building types get separate keys while the same building
  // on several tiles shares one.
  if (const auto* b = action.As<TileBuildAction>()) return kind + Common::IO::Serialize::EnumName(b->BuildingType);
  if (const auto* g = action.As<TileResourceGatheringAction>()) return kind + Common::IO::Serialize::EnumName(g->ResourceGatheringType);
  if (const auto* t = action.As<TileTerraformingAction>()) return kind + Common::IO::Serialize::EnumName(t->TerraformingType);
  // A road is one kind of development wherever it is laid.
  if (action.As<DisassembleBuildingAction>() != nullptr || action.As<TileRoadAction>() != nullptr) return kind;
  // A new kind of tile action needs its own branch above before it can be grouped.
  throw std::invalid_argument("not supported tileAction");
}

RingLayout LayOutRing(int items, float distance, float distanceForAbove5, float distanceForAbove9) {
  RingLayout ring;
  // A negative count is treated as zero, which leaves the back button alone on the ring.
  const int n = std::max(items, 0);
  // Integer division drops the remainder: 6 items give 51 degrees, and the gap between the last
  // item and the back button takes up the rest, 54 degrees.
  ring.StepDegrees = 360 / (n + 1);
  // The larger limit is tested first. Up to 4 items use distance, 5 to 8 the second radius, 9 or
  // more the third.
  ring.Radius = n >= 9 ? distanceForAbove9 : n >= 5 ? distanceForAbove5 : distance;
  for (int i = 0; i <= n; ++i) {
    // Three items give steps of 90 degrees and angles of -90, 0, 90 and 180: back button below,
    // then items right, above and left.
    const double angle = (-90.0 + static_cast<double>(i * ring.StepDegrees)) * std::numbers::pi / 180.0;
    ring.Positions.push_back({ring.Radius * static_cast<float>(std::cos(angle)), ring.Radius * static_cast<float>(std::sin(angle)), 0});
  }
  return ring;
}

}  // namespace Torvane::Quarn::Game::Ui
