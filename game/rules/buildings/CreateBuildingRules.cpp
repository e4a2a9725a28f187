/*
 * Decides whether a building may go on a tile, applies its effects to the game state, or works out
 * the same yields without applying them. Validation searches the tile's offered actions, while
 * construction and preview look up the player and the city owning the tile, gather the
 * surroundings and pass them to the same creation formulas. Construction changes the player's
 * coins, the city's food and the map cell in place, and it relies on validation having run first.
 * The preview leaves those untouched and adds the per-turn yields.
 */
#include "rules/buildings/CreateBuildingRules.h"

#include "model/queries/BuildingExtention.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/TileCityFood.h"
#include "rules/tiles/TileSettings.h"
#include "rules/tiles/UserAction.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules::BuildingRules {

namespace {
using namespace CommonsEntity::CoreGame;

// Inputs shared by the coin and food formulas, gathered once per call so that each formula sees
// the same surroundings.
struct Neighbours {
  BuildingExtention::AroundBuildings Buildings;
  BuildingExtention::AroundCells Resources;
};

Neighbours NeighboursOf(const GameState& state, const Player& player, const Tile& tile) {
  return {CalculateUtils::GetAroundBuildings(tile, player, *state.Map),
          CalculateUtils::GetAroundResources(tile, state)};
}

// GenerateBuilding draws a fresh id that is then overwritten by the caller's. The draw still
// happens, in the preview too, so removing it would shift the ids drawn afterwards from the same
// source.
std::shared_ptr<Building> MakeBuilding(const PlayerId& playerId, CreateBuildingRules::BuildingTypeEnum type,
                                       const Tile& tile, const Common::Guid& buildingId) {
  auto building = CreateBuildingRules::GenerateBuilding(type, tile);
  building->PlayerId = playerId;
  building->Id = buildingId;
  return building;
}
}  // namespace

// The first build action of the requested type settles the answer, and later ones are not looked
// at. Actions of another kind give a null cast and are skipped.
bool CreateBuildingRules::ValidateBuilding(const GameState& state, const PlayerId& playerId, BuildingTypeEnum type,
                                           const Tile& tile, ActionBlockReason& reason) {
  for (const auto& action : TileActionFactory::GetBuildingActions(state, playerId, tile)) {
    const auto* build = action->As<TileBuildAction>();
    if (build == nullptr || build->Action != TileAvailableActionsEnum::BuildBuilding || build->BuildingType != type) {
      continue;
    }
    return TileActionAvailableChecker::IsAvailableAction(*build, state, playerId, reason, false);
  }
  // Reached only when no offered action matched, so this reason never replaces one set by the
  // availability check.
  reason = ActionBlockReason::NoFitAction;
  return false;
}

CreateBuildingRules::CreateBuildingDetail CreateBuildingRules::CreateBuilding(GameState& state,
                                                                              const PlayerId& playerId,
                                                                              BuildingTypeEnum type, const Tile& tile,
                                                                              const Common::Guid& buildingId) {
  Player& player = *GameStateExtention::GetPlayer(state, playerId);
  const auto city = PlayerExtention::GetCityForTile(player, tile);
  const auto building = MakeBuilding(playerId, type, tile, buildingId);
  CityBuildingExtension::AddBuilding(*city, building);
  const BuildingAttribute& attribute = TileSettings::Building(state, type);
  const auto& settings = *state.GameSettings;
  // The cost is taken without checking the balance here. With a cost of 5 and 2 creation coins,
  // the two Add calls change the coins by -5 and then +2, a net -3.
  player.Coins.Add(-attribute.Cost);

  // Read before the tile's resources are cleared below, so the yields reflect the map as it stood
  // when building began. Clearing first could change them.
  const Neighbours around = NeighboursOf(state, player, tile);
  CreateBuildingDetail detail;
  detail.CoinsForCreate = BuildingExtention::GetCoinForCreate(type, around.Buildings, around.Resources, settings);
  player.Coins.Add(detail.CoinsForCreate);
  detail.FoodForCreate = BuildingExtention::GetFoodForCreate(type, around.Buildings, around.Resources, settings);
  // Keeps the granted amount on the building itself, so it can be read later without recomputing
  // it from surroundings that may have changed.
  building->FoodPerCreate = detail.FoodForCreate;
  // AddFood both changes the city and reports whether it levelled up. The round flag is only ever
  // raised here, so a level-up earlier in the round is not erased by a building that causes none.
  if (TileCityFood::AddFood(*city, detail.FoodForCreate, settings, tile)) {
    city->RoundData->LevelUpInRound.Set(true);
    detail.CityLevelUp = true;
  }
  auto& cell = *state.Map->MapCells.Get(tile);
  // The two removals are independent: a type may clear either resource, both or neither, and the
  // detail flags tell the caller which were cleared.
  if (attribute.IsRemoveResourceOnBuild) {
    cell.ResourceType = CommonsEntity::Map::ResourceTypeEnum::None;
    detail.RemoveResource = true;
  }
  if (attribute.IsRemoveEnvResourceOnBuild) {
    cell.EnviromentResourceType = CommonsEntity::Map::EnviromentResourceTypeEnum::None;
    detail.RemoveEnvResource = true;
  }
  detail.Building = building;
  detail.City = city;
  return detail;
}

CreateBuildingRules::CreateBuildingDetail CreateBuildingRules::GetPotentialBenefits(const GameState& state,
                                                                                    const PlayerId& playerId,
                                                                                    BuildingTypeEnum type,
                                                                                    const Tile& tile,
                                                                                    const Common::Guid& buildingId) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  const auto city = PlayerExtention::GetCityForTile(player, tile);
  const auto& settings = *state.GameSettings;
  const Neighbours around = NeighboursOf(state, player, tile);
  CreateBuildingDetail detail;
  // This building goes only into the result and is never added to the city, whereas the city in
  // the result is the player's live object.
  detail.Building = MakeBuilding(playerId, type, tile, buildingId);
  detail.City = city;
  detail.CoinsForCreate = BuildingExtention::GetCoinForCreate(type, around.Buildings, around.Resources, settings);
  detail.CoinsPerTurn = BuildingExtention::GetCoinPerRound(type, around.Buildings, around.Resources, settings);
  detail.FoodForCreate = BuildingExtention::GetFoodForCreate(type, around.Buildings, around.Resources, settings);
  detail.FoodPerTurn = BuildingExtention::GetFoodPerTurn(type, around.Buildings, around.Resources, settings);
  // The null test must come first, because the city is dereferenced after it. A tile without a
  // city therefore reports no level-up.
  detail.CityLevelUp =
      !CityExtension::IsNull(city) && TileCityFood::IsWillCauseLevelUp(*city, detail.FoodForCreate, settings);
  return detail;
}

// The owner is left unset here; MakeBuilding fills it in.
std::shared_ptr<Building> CreateBuildingRules::GenerateBuilding(BuildingTypeEnum type, const Tile& tile) {
  auto building = std::make_shared<Building>();
  building->Id = Common::Guid::NewGuid();
  building->Position = tile;
  building->TypeBuilding = type;
  return building;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::BuildingRules
