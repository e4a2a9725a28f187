/*
 * DoAction collects the candidates of the whole territory and picks one, then AddIntent runs the
 * rules on gameState and appends the matching intent, so a later decision on the same state sees
 * the result. The kinds of action are told apart by dynamic_cast both when pricing and when
 * applying, so a new kind needs a branch in both places.
 */
#include "ai/cities/CityDevelopmentActions.h"

#include <algorithm>
#include <stdexcept>

#include "ai/core/AiLogger.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/TileLookupScope.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TerraformingRules.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::CoreGameLogic::AILogic::CityActions {

namespace {
using namespace CommonsEntity::Intents::Items;
using CommonsEntity::CoreGame::City;
using CoreRules::TileAction;
using CoreRules::TileBuildAction;
using CoreRules::TileResourceGatheringAction;
using CoreRules::TileTerraformingAction;

[[noreturn]] void NotSupported() { throw std::invalid_argument("not supported tileAction"); }
}  // namespace

std::int32_t CityDevelopmentActions::GetTileActionCost(const TileAction& action) {
  // The kind is tested before the cost is read. A list of one action is sorted without a
  // comparison, so an unknown kind standing alone is refused only later, by AddIntent.
  if (dynamic_cast<const TileBuildAction*>(&action) == nullptr &&
      dynamic_cast<const TileResourceGatheringAction*>(&action) == nullptr &&
      dynamic_cast<const TileTerraformingAction*>(&action) == nullptr) {
    NotSupported();
  }
  return action.Cost;
}

bool CityDevelopmentActions::DoAction(City& city) {
  // Declared outside the block because the actions outlive the lookups, whose scope has to end
  // before AddIntent changes the state.
  CoreRules::TileActionFactory::ActionList actions;
  {
    // Asking changes nothing: the buildings and cities stay where they are for all the tiles.
    const CommonsEntity::CoreGame::TileLookupScope lookups(gameState);
    for (const auto& tile : city.Territory) {
      auto onTile = CoreRules::TileActionFactory::GetAvailableActionsOnTile(gameState, player.Id(), tile);
      actions.insert(actions.end(), onTile.begin(), onTile.end());
    }
  }
  // Leaves DevelopedBuilding untouched, and keeps front() below from being called on an empty
  // list.
  if (actions.empty()) return false;
  // Stable, so equal costs keep the order of the territory and, within a tile, that of the
  // factory: costs 5, 3, 3 give the first 3.
  std::stable_sort(actions.begin(), actions.end(),
                   [](const auto& a, const auto& b) { return GetTileActionCost(*a) < GetTileActionCost(*b); });
  const TileAction& action = *actions.front();
  Core::AiLogger::Log(Source(city), "development " + Common::IO::Serialize::EnumName(action.Action));
  AddIntent(action);
  // Set for gathering and terraforming as well as for buildings, and only once AddIntent has
  // returned without throwing.
  city.RoundData->DevelopedBuilding.SetTrue();
  return true;
}

void CityDevelopmentActions::AddIntent(const TileAction& action) {
  if (const auto* build = dynamic_cast<const TileBuildAction*>(&action)) {
    // The building is created in the state first because the intent carries its id, so both name
    // the same building.
    const auto detail = CoreRules::BuildingRules::CreateBuildingRules::CreateBuilding(
        gameState, player.Id(), build->BuildingType, build->Tile, Common::Guid::NewGuid());
    intents.push_back(std::make_shared<BuildIntent>(build->BuildingType, build->Tile, detail.Building->Id));
  } else if (const auto* gathering = dynamic_cast<const TileResourceGatheringAction*>(&action)) {
    // The rules run before the intent is made: if they throw, nothing is added to the list.
    CoreRules::Terraforming::ResourceGatheringRules::ResourceGathering(
        gameState, player.Id(), gathering->ResourceGatheringType, gathering->Tile);
    auto intent = std::make_shared<ResourceGatheringIntent>();
    intent->Tile = gathering->Tile;
    intent->ResourceGatheringType = gathering->ResourceGatheringType;
    intents.push_back(std::move(intent));
  } else if (const auto* terraforming = dynamic_cast<const TileTerraformingAction*>(&action)) {
    auto intent = std::make_shared<TerraformingIntent>();
    intent->Tile = terraforming->Tile;
    intent->TerraformingType = terraforming->TerraformingType;
    // Here the order is reversed: the list already holds the very object that PrepareTerraforming
    // receives, so a change made to it there would show in the sent intent.
    intents.push_back(intent);
    CoreRules::Terraforming::TerraformingRules::PrepareTerraforming(gameState, player.Id(), intent);
  } else {
    NotSupported();
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
