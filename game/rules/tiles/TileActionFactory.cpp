/*
 * Builds lists of tile actions by matching a map cell, the player's territory and pending
 * terraforming against the settings tables. The Append helpers do the matching on a player already
 * looked up and add to a list the caller owns; the public methods look the player up, choose the
 * helpers and return the list. Offering an action does not mean it can be taken: the helpers copy
 * the cost into the action but weigh neither coins nor technology, which GetAvailableActionsOnTile
 * leaves to TileActionAvailableChecker. Disassembly is apart from this path and compares the coins
 * itself.
 */
#include "rules/tiles/TileActionFactory.h"

#include <algorithm>

#include "model/queries/GameStateExtention.h"
#include "model/queries/TileLookupScope.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/roads/RoadsRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileSettings.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using namespace CommonsEntity::Map;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGameEnums::TerraformingTypeEnum;

template <class T>
bool Has(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An empty list admits only the empty value; otherwise the value must be listed.
template <class T>
bool Fits(const std::vector<T>& required, T value) {
  // A search of an empty list finds nothing, so without this shortcut a kind with no requirement
  // would fit nowhere, not even on a bare cell.
  if (required.empty() && value == T::None) return true;
  return Has(required, value);
}

// Must hold before MapCells.Get is called for a tile; each Append helper tests it ahead of reading
// the cell.
bool IsInMap(const GameState& state, const Tile& tile) { return AroundTilesRules::IsTileInhereMap(tile, *state.Map); }

// The cost is read from the settings when the action is made, so a kind without a settings entry
// fails while the list is being built and the caller gets no list at all. The environment flag is
// stored as passed in, not derived from the type.
std::shared_ptr<TileAction> Gathering(const GameState& state, const Tile& tile, ResourceGatheringTypeEnum type,
                                      bool environment) {
  auto action = std::make_shared<TileResourceGatheringAction>();
  action->Action = TileAvailableActionsEnum::ResourceGatheringResource;
  action->Tile = tile;
  action->ResourceGatheringType = type;
  action->EnvironmentResource = environment;
  action->Cost = TileSettings::Gathering(state, type).Cost;
  return action;
}

std::shared_ptr<TileAction> TerraformingAction(const GameState& state, const Tile& tile, TerraformingTypeEnum type) {
  auto action = std::make_shared<TileTerraformingAction>();
  action->Action = TileAvailableActionsEnum::Terraforming;
  action->Tile = tile;
  action->TerraformingType = type;
  action->Cost = TileSettings::Terraforming(state, type).Cost;
  return action;
}

// None is turned away before the search because a requirement list may name None to admit an empty
// cell (Fits accepts that), while an empty cell holds nothing that a building could depend on.
bool NeedsResource(const BuildingAttribute& needs, ResourceTypeEnum resource) {
  return resource != ResourceTypeEnum::None && Has(needs.RequredResourceOnTile, resource);
}

bool NeedsEnvironment(const BuildingAttribute& needs, EnviromentResourceTypeEnum environment) {
  return environment != EnviromentResourceTypeEnum::None && Has(needs.RequredEnvResourceOnTile, environment);
}

// The player's first building on the tile (cities in order); null when none. With the tile
// lookups of a scope at hand the first building of any player answers first: none on the tile
// means none of the player's, and when it is the player's it is the player's first one too (the
// scope's walk goes over the players' cities in the same order).
std::shared_ptr<Building> PlayersBuilding(const GameState& state, const Player& player, const Tile& tile) {
  if (TileLookupScope::Over(state) != nullptr) {
    std::shared_ptr<Player> owner;
    auto first = GameStateExtention::GetBuildingInTile(state, tile, owner);
    // The pointer comparison works because callers pass the player object held by the state
    // itself. When the first building belongs to somebody else, control falls through to the walk
    // below, since the player could still have a building on the same tile behind it.
    if (!first || owner.get() == &player) return first;
  }
  for (const auto& [cityId, city] : player.Cities) {
    if (auto building = CityBuildingExtension::GetBuilding(*city, tile)) return building;
  }
  return nullptr;
}

// Counts the buildings of every player, unlike PlayersBuilding, so a foreign building also blocks
// building and terraforming.
bool HasAnyBuildingOnTile(const GameState& state, const Tile& tile) {
  return static_cast<bool>(GameStateExtention::GetBuildingInTile(state, tile));
}

// Looks at the intents gathered in the player's own round data, which must be present; what
// another player has prepared for the tile is not seen here.
bool IsTerraformingTileOf(const Player& player, const Tile& tile) {
  const auto& pending = player.RoundData->TerraformingTiles;
  return std::any_of(pending.begin(), pending.end(), [&](const auto& intent) { return intent->Tile == tile; });
}

void AppendGatheringActions(TileActionFactory::ActionList& list, const GameState& state, const Player& player,
                            const Tile& tile) {
  if (!IsInMap(state, tile)) return;
  const Cell& cell = *state.Map->MapCells.Get(tile);
  const auto resource = cell.ResourceType;
  const auto environment = cell.EnviromentResourceType;
  // A building on the tile keeps what it needs: its resource, or its environment resource.
  // The test is per kind, so fruits under a cabin that needs the forest can still be harvested.
  const BuildingAttribute* needs = nullptr;
  // With no building of the player on the tile, needs stays null and nothing is held back. A
  // building of another player is not considered.
  if (const auto building = PlayersBuilding(state, player, tile)) {
    needs = &TileSettings::Building(state, building->TypeBuilding);
  }
  // The last argument does two jobs: it chooses whether the building's resource list or its
  // environment list is consulted, and it becomes the EnvironmentResource flag of the action.
  const auto offer = [&](bool condition, ResourceGatheringTypeEnum type, bool isEnvironment) {
    if (!condition) return;
    const bool kept =
        needs != nullptr && (isEnvironment ? NeedsEnvironment(*needs, environment) : NeedsResource(*needs, resource));
    if (!kept) list.push_back(Gathering(state, tile, type, isEnvironment));
  };
  // A cell has one resource and one environment resource, so at most two of these offers succeed.
  // Fruits in a forest, with no building and no pending terraforming, give HarvestFruit and then
  // ChopForest.
  offer(resource == ResourceTypeEnum::Animals, ResourceGatheringTypeEnum::HarvestAnimals, false);
  offer(resource == ResourceTypeEnum::Fish, ResourceGatheringTypeEnum::HarvestFish, false);
  offer(resource == ResourceTypeEnum::Fruits, ResourceGatheringTypeEnum::HarvestFruit, false);
  offer(resource == ResourceTypeEnum::Whale, ResourceGatheringTypeEnum::HarvestWhales, false);
  // Only this kind looks at pending terraforming: once an intent exists for the tile the forest
  // can't be chopped, while fruits on the same tile can still be harvested.
  offer(environment == EnviromentResourceTypeEnum::Forest && !IsTerraformingTileOf(player, tile),
        ResourceGatheringTypeEnum::ChopForest, true);
  offer(environment == EnviromentResourceTypeEnum::GreatTree, ResourceGatheringTypeEnum::ChopGreatTree, true);
  offer(environment == EnviromentResourceTypeEnum::Reefs, ResourceGatheringTypeEnum::ChopReef, true);
  offer(resource == ResourceTypeEnum::Crop, ResourceGatheringTypeEnum::ChopCrop, true);
  offer(environment == EnviromentResourceTypeEnum::Mountain, ResourceGatheringTypeEnum::DemolishMountain, true);
  offer(resource == ResourceTypeEnum::Spring, ResourceGatheringTypeEnum::DemolishSpring, true);
  offer(environment == EnviromentResourceTypeEnum::Hill, ResourceGatheringTypeEnum::DemolishHill, true);
}

void AppendBuildingActions(TileActionFactory::ActionList& list, const GameState& state, const Player& player,
                           const Tile& tile) {
  // Ownership is not tested here. AppendPossibleActions does that beforehand, whereas
  // GetPotentialActionsOnTile asks for tiles that are merely visible, so a new caller has to
  // decide which condition it wants.
  if (!IsInMap(state, tile) || IsTerraformingTileOf(player, tile)) return;
  if (GameStateExtention::HasCityOnTile(state, tile) || HasAnyBuildingOnTile(state, tile)) return;
  const Cell& cell = *state.Map->MapCells.Get(tile);
  const bool water = CellExtention::IsWater(cell);
  const auto& table = state.GameSettings->Core->BuildingAttributes;
  // Without a building table there is simply nothing to offer; this is not treated as an error.
  if (!table) return;
  for (const auto& [type, attribute] : *table) {
    if (type == BuildingTypeEnum::None || !attribute) continue;
    // Terrain has to match in both directions: a water building is skipped on land and any other
    // building is skipped on water.
    if (water != attribute->IsWaterBuilding) continue;
    // Both lists must fit at once. A kind with an empty resource list that requires Forest is
    // offered on a forest without a resource, but not on a forest with Fruits, because the empty
    // list admits only None.
    if (!Fits(attribute->RequredResourceOnTile, cell.ResourceType)) continue;
    if (!Fits(attribute->RequredEnvResourceOnTile, cell.EnviromentResourceType)) continue;
    // City level, limit per city and required neighbours are not looked at here, so the list may
    // hold buildings that the checker later refuses.
    auto action = std::make_shared<TileBuildAction>();
    action->Action = TileAvailableActionsEnum::BuildBuilding;
    action->Tile = tile;
    action->BuildingType = type;
    action->Cost = attribute->Cost;
    list.push_back(std::move(action));
  }
}

void AppendTerraformingActions(TileActionFactory::ActionList& list, const GameState& state, const Player& player,
                               const Tile& tile) {
  // Ownership is tested again although AppendPossibleActions has done so, because
  // GetTerraformingActions calls this helper directly.
  if (!player.OwnedTerritory.Contains(tile) || !IsInMap(state, tile)) return;
  // One intent per tile and round: a tile already being terraformed offers no second kind.
  if (IsTerraformingTileOf(player, tile)) return;
  // City sites are recognised by the position lists of the map, not by HasCityOnTile as in the
  // building helper.
  if (Has(state.Map->CapitalPositions, tile) || Has(state.Map->CityPositions, tile)) return;
  if (HasAnyBuildingOnTile(state, tile)) return;
  const Cell& cell = *state.Map->MapCells.Get(tile);
  const auto environment = cell.EnviromentResourceType;
  const bool noEnvironment = environment == EnviromentResourceTypeEnum::None;
  const bool noResource = cell.ResourceType == ResourceTypeEnum::None;
  const bool land = CellExtention::IsLand(cell);
  // Only the environment must be empty for a reef. A resource in the water, such as Fish, does not
  // prevent the offer, in contrast to the land kinds below.
  if (cell.TerrainTypeCell == TerrainTypeEnum::ShallowWater && noEnvironment) {
    list.push_back(TerraformingAction(state, tile, TerraformingTypeEnum::CreateReefOnShallowWater));
  }
  if (cell.TerrainTypeCell == TerrainTypeEnum::DeepWater && noEnvironment) {
    list.push_back(TerraformingAction(state, tile, TerraformingTypeEnum::CreateReefOnDeepWater));
  }
  if (environment == EnviromentResourceTypeEnum::Forest) {
    list.push_back(TerraformingAction(state, tile, TerraformingTypeEnum::SlashAndBurn));
  }
  // A hill without a resource gets PumpSpring alone; bare land gets PumpSpring, GrowForest and
  // RaiseHill, in that order. Any resource on the cell rules out all three.
  if (land && (environment == EnviromentResourceTypeEnum::Hill || noEnvironment) && noResource) {
    list.push_back(TerraformingAction(state, tile, TerraformingTypeEnum::PumpSpring));
  }
  if (land && noEnvironment && noResource) {
    list.push_back(TerraformingAction(state, tile, TerraformingTypeEnum::GrowForest));
    list.push_back(TerraformingAction(state, tile, TerraformingTypeEnum::RaiseHill));
  }
}

// GetPossibleActionsOnTile with the player looked up.
void AppendPossibleActions(TileActionFactory::ActionList& list, const GameState& state, const Player& player,
                           const Tile& tile) {
  // The gathering and building helpers rely on this ownership test, as they have none of their
  // own.
  if (!player.OwnedTerritory.Contains(tile)) return;
  AppendGatheringActions(list, state, player, tile);
  AppendBuildingActions(list, state, player, tile);
  AppendTerraformingActions(list, state, player, tile);
}
}  // namespace

TileActionFactory::ActionList TileActionFactory::GetPossibleActionsOnTile(const GameState& state,
                                                                          const PlayerId& playerId, const Tile& tile) {
  ActionList list;
  AppendPossibleActions(list, state, *GameStateExtention::GetPlayer(state, playerId), tile);
  return list;
}

TileActionFactory::ActionList TileActionFactory::GetAvailableActionsOnTile(const GameState& state,
                                                                           const PlayerId& playerId, const Tile& tile) {
  ActionList list;
  AppendPossibleActions(list, state, *GameStateExtention::GetPlayer(state, playerId), tile);
  if (list.empty()) return list;
  // Every action lies on the tile, and asking changes nothing.
  TileActionAvailableChecker::OnTile checker(state, playerId, tile, true);
  // Erasing keeps the order of the remaining actions. The checker insists on writing a reason,
  // which is dropped here because only the verdict matters.
  std::erase_if(list, [&](const std::shared_ptr<TileAction>& action) {
    ActionBlockReason reason = ActionBlockReason::None;
    return !checker.IsAvailable(*action, reason);
  });
  return list;
}

TileActionFactory::ActionList TileActionFactory::GetPotentialActionsOnTile(const GameState& state,
                                                                           const PlayerId& playerId, const Tile& tile) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  ActionList list;
  // Visibility takes the place of ownership here, terraforming is left out, and the result does
  // not pass through the checker, so unaffordable actions stay in.
  if (player.VisibleTerritory.Contains(tile)) {
    AppendGatheringActions(list, state, player, tile);
    AppendBuildingActions(list, state, player, tile);
  }
  // Asked outside the visibility test, so a tile the player cannot see gets a road action whenever
  // RoadsRules::Verify agrees.
  AddRoadActions(list, state, playerId, tile);
  return list;
}

TileActionFactory::ActionList TileActionFactory::GetResourceGatheringActions(const GameState& state,
                                                                             const PlayerId& playerId,
                                                                             const Tile& tile) {
  ActionList list;
  if (!IsInMap(state, tile)) return list;  // before the player is looked up
  AppendGatheringActions(list, state, *GameStateExtention::GetPlayer(state, playerId), tile);
  return list;
}

TileActionFactory::ActionList TileActionFactory::GetBuildingActions(const GameState& state, const PlayerId& playerId,
                                                                    const Tile& tile) {
  ActionList list;
  if (!IsInMap(state, tile)) return list;  // before the player is looked up
  AppendBuildingActions(list, state, *GameStateExtention::GetPlayer(state, playerId), tile);
  return list;
}

TileActionFactory::ActionList TileActionFactory::GetTerraformingActions(const GameState& state,
                                                                        const PlayerId& playerId, const Tile& tile) {
  ActionList list;
  // The player is looked up before any tile test, so an unknown id fails here even for a tile
  // outside the map, where the gathering and building lists come back empty.
  AppendTerraformingActions(list, state, *GameStateExtention::GetPlayer(state, playerId), tile);
  return list;
}

void TileActionFactory::AddRoadActions(ActionList& list, const GameState& state, const PlayerId& playerId,
                                       const Tile& tile) {
  RoadsBlockReason reason = RoadsBlockReason::Ok;
  // Verify alone decides; its reason is discarded and a refusal leaves the list untouched.
  if (!RoadsRules::Verify(state, playerId, tile, reason)) return;
  auto action = std::make_shared<TileRoadAction>();
  action->Action = TileAvailableActionsEnum::LayRoad;
  action->Tile = tile;
  action->Cost = TileSettings::RoadCost(state);
  list.push_back(std::move(action));
}

bool TileActionFactory::BuildingNotDependOnCell(const GameState& state, const PlayerId& playerId, const Tile& tile,
                                                const Cell& cell) {
  const auto building = PlayersBuilding(state, *GameStateExtention::GetPlayer(state, playerId), tile);
  if (!building) return true;
  const BuildingAttribute& needs = TileSettings::Building(state, building->TypeBuilding);
  // The cell comes from the caller and is not read from the map, so the question can also be put
  // for contents the tile does not have at present. One need, resource or environment, is enough
  // for false.
  return !NeedsResource(needs, cell.ResourceType) && !NeedsEnvironment(needs, cell.EnviromentResourceType);
}

bool TileActionFactory::IsTerraformingTiles(const GameState& state, const PlayerId& playerId, const Tile& tile) {
  return IsTerraformingTileOf(*GameStateExtention::GetPlayer(state, playerId), tile);
}

std::vector<std::shared_ptr<DisassembleBuildingAction>> TileActionFactory::GetAvailableDisassembleActions(
    const GameState& state, const PlayerId& playerId, const City& city) {
  std::vector<std::shared_ptr<DisassembleBuildingAction>> list;
  for (const auto& [id, building] : city.Buildings) {
    std::shared_ptr<DisassembleBuildingAction> action;
    // Each building is judged by its position and against the full purse, not against what earlier
    // entries would leave. With 10 coins and two buildings costing 6 each, both are listed though
    // only one can be paid for. A city of another player gives an empty list.
    if (ValidateIsDisassembleBuildingActionAvailable(state, playerId, building->Position, action)) {
      list.push_back(std::move(action));
    }
  }
  return list;
}

bool TileActionFactory::ValidateIsDisassembleBuildingActionAvailable(
    const GameState& state, const PlayerId& playerId, const Tile& tile,
    std::shared_ptr<DisassembleBuildingAction>& action) {
  // Cleared first so that every false return leaves the action empty, even when the caller hands
  // in one from an earlier call.
  action.reset();
  std::shared_ptr<Player> owner;
  const auto building = GameStateExtention::GetBuildingInTile(state, tile, owner);
  // Only the first building found on the tile is judged, and its owner must be the asking player.
  if (!building || PlayerExtensions::IsNull(owner) || !(owner->Id == playerId)) return false;
  const BuildingAttribute& attribute = TileSettings::Building(state, building->TypeBuilding);
  // Exactly enough coins will do: at a cost of 5, a player with 5 passes and one with 4 is
  // refused.
  if (owner->Coins.GetValue() < attribute.DisassembleBuildingCost) return false;
  action = std::make_shared<DisassembleBuildingAction>();
  action->Action = TileAvailableActionsEnum::DisassembleBuilding;
  action->Building = building;
  action->Tile = building->Position;
  action->Cost = attribute.DisassembleBuildingCost;
  return true;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
