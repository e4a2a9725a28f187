#include "ai/cities/CityDevelopmentActions.h"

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
  const auto kind = action.ActionClass();
  if (kind != TileAction::Class::Build && kind != TileAction::Class::ResourceGathering &&
      kind != TileAction::Class::Terraforming) {
    NotSupported();
  }
  return action.Cost;
}

bool CityDevelopmentActions::DoAction(City& city) {
  CoreRules::TileActionFactory::ActionList actions;
  {
    // Asking changes nothing: the buildings and cities stay where they are for all the tiles.
    // Kept from sweep to sweep, the index covers the whole state; else only the territory's
    // tiles, which are all that is asked about.
    std::optional<CommonsEntity::CoreGame::TileLookupScope> territoryLookups;
    if (!keep) {
      territoryLookups.emplace(gameState, city.Territory);
    } else if (!lookups) {
      lookups.emplace(gameState);
    }
    for (const auto& tile : city.Territory) {
      auto onTile = CoreRules::TileActionFactory::GetAvailableActionsOnTile(gameState, player.Id(), tile);
      actions.insert(actions.end(), onTile.begin(), onTile.end());
    }
  }
  if (actions.empty()) return false;
  // The first of the cheapest: the head of a stable sort by cost. Of two or more, every kind is
  // checked, as the sort's comparisons would (a lone action is checked when it is applied).
  std::size_t cheapest = 0;
  if (actions.size() > 1) {
    std::int32_t lowest = GetTileActionCost(*actions.front());
    for (std::size_t i = 1; i < actions.size(); ++i) {
      const std::int32_t cost = GetTileActionCost(*actions[i]);
      if (cost < lowest) {
        lowest = cost;
        cheapest = i;
      }
    }
  }
  const TileAction& action = *actions[cheapest];
  Core::AiLogger::Log(Source(city), "development " + Common::IO::Serialize::EnumName(action.Action));
  AddIntent(action);
  city.RoundData->DevelopedBuilding.SetTrue();
  return true;
}

void CityDevelopmentActions::AddIntent(const TileAction& action) {
  if (const auto* build = action.As<TileBuildAction>()) {
    lookups.reset();  // the new building is not in the index
    const auto detail = CoreRules::BuildingRules::CreateBuildingRules::CreateBuilding(
        gameState, player.Id(), build->BuildingType, build->Tile, Common::Guid::NewGuid());
    intents.push_back(std::make_shared<BuildIntent>(build->BuildingType, build->Tile, detail.Building->Id));
  } else if (const auto* gathering = action.As<TileResourceGatheringAction>()) {
    CoreRules::Terraforming::ResourceGatheringRules::ResourceGathering(
        gameState, player.Id(), gathering->ResourceGatheringType, gathering->Tile);
    auto intent = std::make_shared<ResourceGatheringIntent>();
    intent->Tile = gathering->Tile;
    intent->ResourceGatheringType = gathering->ResourceGatheringType;
    intents.push_back(std::move(intent));
  } else if (const auto* terraforming = action.As<TileTerraformingAction>()) {
    auto intent = std::make_shared<TerraformingIntent>();
    intent->Tile = terraforming->Tile;
    intent->TerraformingType = terraforming->TerraformingType;
    intents.push_back(intent);
    CoreRules::Terraforming::TerraformingRules::PrepareTerraforming(gameState, player.Id(), intent);
  } else {
    NotSupported();
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
