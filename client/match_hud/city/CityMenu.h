#pragma once
// The radial menu around the selected own city in the planning phase. The first ring holds five
// buttons (deploy, develop, tax, summon, research); deploy, summon and develop open a second
// ring of cards around the same centre with a back button straight below it: the unit kinds the
// city can deploy or summon, or one card per kind of development on its land. What the cards
// offer and why a button is locked comes from the city menu controller of the match, rebuilt
// when the menu opens or a technology arrives (never per frame).
//
// The menu sits at the screen point of its city's tile and is hidden while the camera moves.
// The match screen keeps it in its template but does not bind it (the actions bar offers the
// same actions); whoever binds it sets the map geometry and the camera rig first.
//
// Each view has its own header beside this one (CityMenuView.h, CityBuildingIcon.h,
// CityUnitIcon.h, CitySummonIcon.h); this one keeps the ring layout and the grouping they share.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>
#include "match_client/CreateActions.h"
#include "match_hud/HudView.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/state/Tile.h"
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform_tween/Ease.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;

}  // namespace Torvane::CoreGameLogic::CoreRules

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;

}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

using MatchClient::CityCreateAction;
using MatchClient::UnitCreateAction;

class CityMenuView;

// The kind of development a card stands for: the action's name followed by its building,
// gathering or terraforming type ("BuildBuildingFarm"); a disassembly or a road by the action's
// name alone. std::invalid_argument "not supported tileAction" for any other kind.
std::string GetGroupId(const CoreGameLogic::CoreRules::TileAction& action);

// Where the second ring puts its buttons: the back button first, straight below the centre, then
// the n items counter-clockwise, 360 / (n + 1) degrees apart (whole degrees); the radius grows
// with the count.
struct RingLayout {
  int StepDegrees = 0;
  float Radius = 0;
  std::vector<Platform::Vector3> Positions;  // n + 1 local positions, the back button's first
};
RingLayout LayOutRing(int items, float distance, float distanceForAbove5, float distanceForAbove9);

}  // namespace Torvane::Quarn::Game::Ui
