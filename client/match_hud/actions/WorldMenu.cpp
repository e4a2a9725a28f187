/*
 * Offers a harvest on the selected tile and keeps its button over that tile. A selection change
 * runs OnSelectedTile, which drops the old offer, looks for a harvest that can be made now and
 * stores it; Place then turns the tile into a screen position and shows the button. The stored
 * action and the showing flag are set and cleared together, and the click sends whatever action is
 * stored at that moment.
 */
#include "match_hud/actions/WorldMenu.h"

#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::Quarn::Game::Ui {

namespace Rules = CoreGameLogic::CoreRules;
using Gathering = CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;

void WorldMenu::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void WorldMenu::OnBind() {
  if (!Live()) return;
  // Clears an offer left from an earlier bind before the new match's events arrive.
  Hide();
  BindEvent(Play().ScrollMapEvent, [this](const MatchClient::CameraShift&) {
    if (showingcollectResButton_) Place();
  });
  BindHolderEventNotify(&Play().Selection->SelectedTile, [this](auto&, const CommonsEntity::CoreGame::Tile& tile, const auto&) {
    OnSelectedTile(tile);
  });
  BindClick(collectResButton, [this] {
    if (tileResourceGatheringAction_ && Play().Interaction) Play().Interaction->HarvestResources(*tileResourceGatheringAction_);
  });
}

// Resets the flag as well as the button, because LateUpdate would otherwise call Place and switch
// the button on again.
void WorldMenu::Hide() {
  showingcollectResButton_ = false;
  tileResourceGatheringAction_.reset();
  if (collectResButton != nullptr) collectResButton->Object().SetActive(false);
}

// Takes the first action that passes all the checks and returns, so at most one harvest is offered
// even if the tile allows several. With no match the menu stays hidden.
void WorldMenu::OnSelectedTile(const CommonsEntity::CoreGame::Tile& tile) {
  Hide();
  if (tile == CommonsEntity::CoreGame::Tile::None) return;
  const auto& state = *Play().GameState;
  for (const auto& action : Rules::TileActionFactory::GetPossibleActionsOnTile(state, Play().PlayerId, tile)) {
    if (!action || action->Action != Rules::TileAvailableActionsEnum::ResourceGatheringResource) continue;
    auto harvest = std::dynamic_pointer_cast<Rules::TileResourceGatheringAction>(action);
    if (!harvest) continue;
    const auto type = harvest->ResourceGatheringType;
    // Other kinds of gathering are skipped here and get no quick button.
    if (type != Gathering::HarvestFruit && type != Gathering::HarvestFish && type != Gathering::HarvestAnimals && type != Gathering::HarvestWhales) {
      continue;
    }
    // The checker needs somewhere to write its reason; only its yes or no is used here, since a
    // blocked harvest is simply not offered.
    Rules::ActionBlockReason reason = Rules::ActionBlockReason::None;
    if (!Rules::TileActionAvailableChecker::IsAvailableAction(*harvest, state, Play().PlayerId, reason, true)) continue;
    tileResourceGatheringAction_ = harvest;
    showingcollectResButton_ = true;
    if (collectResValue != nullptr) collectResValue->SetText("<sprite name=\"coin\">" + std::to_string(harvest->Cost));
    if (collectResIcon != nullptr) {
      const auto& cell = *Play().MapData()->MapCells.Get(tile);
      const auto& icons = ActionsBar::HudIcons();
      try {
        // The resource's own icon comes first; a cell without a resource falls back to the picture
        // of its terrain. If the icon table throws, the picture is cleared and the offer still
        // stands.
        collectResIcon->SetSprite(cell.ResourceType != CommonsEntity::Map::ResourceTypeEnum::None
                                      ? icons.GetResourceIcon(cell.ResourceType)
                                      : icons.GetTileIcon(cell.TerrainTypeCell, cell.EnviromentResourceType));
      } catch (const std::invalid_argument&) {
        collectResIcon->SetSprite(nullptr);  // a tile the icon table has no picture for
      }
    }
    Place();
    return;
  }
}

// Reads the selected tile anew on each call, so it needs no stored position. Until the screen has
// set the map and the camera it leaves the button hidden, and LateUpdate tries again while an
// offer stands.
void WorldMenu::Place() {
  if (collectResButton == nullptr || mapDimension == nullptr || camera == nullptr) return;
  const auto tile = Play().Selection->SelectedTile.Get();
  const auto p = camera->CurrentCamera().WorldToScreenPoint(mapDimension->GetTilePosition(tile.X, tile.Y));
  // The offset is added after the projection, so it is in screen units: with the default margin a
  // tile at (400, 300) puts the button at (400, 470).
  collectResButton->GetTransform().SetPosition({p.x + marginCollectRes.x, p.y + marginCollectRes.y, 0});
  collectResButton->Object().SetActive(true);
}

void WorldMenu::LateUpdate() {
  if (IsBound() && showingcollectResButton_) Place();
}

}  // namespace Torvane::Quarn::Game::Ui
