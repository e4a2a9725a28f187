/*
 * Fills the action bar's tile card with an icon and a name for the selected tile, and opens a
 * details popup on click. OnBind reads the building, the user's pending terraforming and the map
 * cell, then shows the first that applies. The card is a snapshot: what it shows and what the
 * click opens are settled at bind, so a later change to the tile appears after the next bind.
 */
#include "match_hud/actions/ActionBarTileCardView.h"

#include "match_hud/actions/BarPart.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/ActionsBarHelpers.h"
#include <cctype>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/StringHelper.h"
#include "data_keepers/Guid.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_hud/units/UnitInfo.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::ActionsBar {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using ActionsBarHelpers::Localized;
using ActionsBarHelpers::SetSprite;

ViewModel ActionBarTileCardView::SampleModel() const { return ViewModel::Value(Tile::None); }

void ActionBarTileCardView::OnBind() {
  // Everything below reads the match, so without one the card keeps its current content and gets
  // no click handler.
  if (corePlay == nullptr) return;
  const CorePlay& play = *corePlay;
  const Tile tile = Model();
  const auto& icons = Icons();
  const auto building = GameStateExtention::GetBuildingInTile(*play.GameState, tile);
  const auto& cell = play.MapData()->MapCells.Get(tile);
  std::shared_ptr<CommonsEntity::Intents::Items::TerraformingIntent> pending;
  // Takes the first intent for this tile and skips null entries. These are the user's own orders
  // for the round, so other players' plans do not show here.
  for (const auto& intent : play.UserPlayer().RoundData->TerraformingTiles) {
    if (intent && intent->Tile == tile) {
      pending = intent;
      break;
    }
  }
  // No building can come back as a null pointer or as the Building::None() object, so both are
  // tested.
  const bool hasBuilding = building && building != Building::None();
  // The order of the branches is the priority. A tile with a building, a pending terraforming and
  // a resource shows the building; without the building it shows the terraforming, and the
  // resource comes after that. If there is no cell either, icon and name stay untouched.
  if (hasBuilding) {
    SetSprite(icon, icons.GetBuildingIcon(building->TypeBuilding));
    SetText(nameLabel, Localized(play, building->TypeBuilding));
  } else if (pending) {
    SetSprite(icon, icons.GetTerraformingIcon(pending->TerraformingType));
    SetText(nameLabel, Localized(play, pending->TerraformingType));
  } else if (cell && cell->ResourceType != CommonsEntity::Map::ResourceTypeEnum::None) {
    SetSprite(icon, icons.GetResourceIcon(cell->ResourceType));
    SetText(nameLabel, Localized(play, cell->ResourceType));
  } else if (cell) {
    // The icon lookup can throw invalid_argument for a terrain and environment pair. Catching it
    // here keeps the bind going, so the name and the click handler are still set.
    try {
      SetSprite(icon, icons.GetTileIcon(cell->TerrainTypeCell, cell->EnviromentResourceType));
    } catch (const std::invalid_argument&) {
      SetSprite(icon, icons.unknown);
    }
    // The environment names the tile when there is one; the bare terrain type is the fallback.
    SetText(nameLabel, cell->EnviromentResourceType != CommonsEntity::Map::EnviromentResourceTypeEnum::None
                           ? Localized(play, cell->EnviromentResourceType)
                           : Localized(play, cell->TerrainTypeCell));
  }
  // The building and tile are captured by value, so the click does not depend on locals of this
  // call. The captured pointer also keeps the building alive for the popup.
  BindClick(tileCardButton, [this, building, hasBuilding, tile] {
    auto* views = corePlay->Services().Views;
    if (hasBuilding) {
      views->Show(ViewType::Popup_BuildingInfoPopup, building, ViewLayer::Popups, true);
    } else {
      // Tiles showing a pending terraforming or a resource come here too, since the choice rests
      // on hasBuilding alone.
      views->Show(ViewType::Popup_TileInfoPopup, ViewModel::Value(tile), ViewLayer::Popups, true);
    }
  });
}

}  // namespace Torvane::Quarn::Game::ActionsBar
