/*
 * Works out why an action is refused, once, when the wrapper is built. The constructor runs both
 * checks for any action; each leaves early when the action is not of its kind and then does not
 * touch its reason. IsAvailable reads the one reason that belongs to the action's class. The
 * answer is a snapshot of the game state and selection at construction, and nothing here refreshes
 * it later.
 */
#include "match_hud/actions/UserActions.h"

#include "app/LangIds.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CityActionFactory.h"
#include "rules/units/CreateUnitAction.h"

namespace Torvane::Quarn::Game::Ui {

using namespace CoreGameLogic::CoreRules;
using CommonsEntity::CoreGame::Building;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::GameStateExtention;

UserActionWithBlockReason::UserActionWithBlockReason(const CorePlay& corePlay, std::shared_ptr<UserAction> userAction)
    : userAction_(std::move(userAction)) {
  SetActionBlockReason(corePlay);
  SetActionBlockReasonCreateUnit(corePlay);
}

bool UserActionWithBlockReason::IsAvailable() const {
  if (dynamic_cast<const CreateUnitAction*>(userAction_.get()) != nullptr) {
    return actionBlockReasonCreateUnit_ == ActionBlockReasonCreateUnit::None;
  }
  return actionBlockReason_ == ActionBlockReason::None;
}

void UserActionWithBlockReason::SetActionBlockReason(const CorePlay& play) {
  const auto* tile = dynamic_cast<const TileAction*>(userAction_.get());
  if (tile == nullptr) return;
  const auto kind = tile->ActionClass();
  if (kind != TileAction::Class::ResourceGathering && kind != TileAction::Class::Build && kind != TileAction::Class::Terraforming &&
      kind != TileAction::Class::Road) {
    // Other tile actions skip the rules check and keep the reason they started with.
    return;
  }
  TileActionAvailableChecker::IsAvailableAction(*tile, *play.GameState, play.PlayerId, actionBlockReason_, true);
}

void UserActionWithBlockReason::SetActionBlockReasonCreateUnit(const CorePlay& play) {
  const auto* recruit = dynamic_cast<const CreateUnitAction*>(userAction_.get());
  if (recruit == nullptr) return;
  std::shared_ptr<City> city;
  std::optional<Common::Guid> buildingId;
  // The recruiting place comes from the selection, and a building wins over a city. Both null and
  // Building::None() mean no building is selected; then buildingId stays empty and the selected
  // city is used. With a building, the city is looked up from the tile it stands on.
  if (const auto building = play.Selection->SelectedBuilding.Get(); building && building != Building::None()) {
    city = GameStateExtention::GetCityByCityTerritoryTile(*play.GameState, play.PlayerId, building->Position);
    buildingId = building->Id;
  } else {
    city = play.Selection->SelectedCity.Get();
  }
  // The rules take the city by reference, so a failed lookup or an empty selection is replaced
  // with City::None() before the pointer is dereferenced.
  if (!city) city = City::None();
  CityActionFactory::IsCreateUnitActionAvailable(*recruit, *play.GameState, play.PlayerId, *city, buildingId,
                                                 actionBlockReasonCreateUnit_);
}

}  // namespace Torvane::Quarn::Game::Ui
