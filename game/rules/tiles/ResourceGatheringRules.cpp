/*
 * Checks, previews and carries out the gathering of a tile's resource. Validate runs a fixed chain
 * of tests and reports the first that fails; ResourceGathering then moves coins, feeds the city
 * and rewrites the map cell in one go, with no queue in between. It relies on Validate having
 * passed, since it uses the player's city and the settings entry without testing them.
 * GetPotentialBenefits reads the same settings but leaves the state alone.
 */
#include "rules/tiles/ResourceGatheringRules.h"

#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/BuildingAttribute.h"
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

namespace Torvane::CoreGameLogic::CoreRules::Terraforming {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using GatheringType = ResourceGatheringRules::GatheringType;

// Sets the reason and answers false, so that a refusal is a single return statement and cannot
// leave the reason unset.
bool Refuse(ResourceGatheringBlockReason& reason, ResourceGatheringBlockReason value) {
  reason = value;
  return false;
}
}  // namespace

bool ResourceGatheringRules::Validate(const GameState& state, const PlayerId& playerId, GatheringType type,
                                      const Tile& tile, ResourceGatheringBlockReason& reason) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  // A kind the settings do not know is offered on no tile.
  if (!TileSettings::HasGathering(state, type)) return Refuse(reason, ResourceGatheringBlockReason::Other);
  // Having exactly the cost is enough: with a cost of 2, a player with 2 coins passes and one with
  // 1 is refused.
  if (player.Coins.GetValue() < TileSettings::Gathering(state, type).Cost) {
    return Refuse(reason, ResourceGatheringBlockReason::NoCoins);
  }
  if (CityExtension::IsNull(PlayerExtention::GetCityForTile(player, tile))) {
    return Refuse(reason, ResourceGatheringBlockReason::NoCity);
  }
  // The factory decides which gatherings the tile offers; the first one of the wanted kind settles
  // the answer, and running out of the loop means the tile has no such action.
  for (const auto& action : TileActionFactory::GetResourceGatheringActions(state, playerId, tile)) {
    const auto* gathering = action->As<TileResourceGatheringAction>();
    if (gathering == nullptr || gathering->ResourceGatheringType != type) continue;
    ActionBlockReason detail = ActionBlockReason::None;
    // The checker's finer reason is dropped: a missing technology, a building on the tile and an
    // enemy unit are all reported as NoAvailableAction.
    if (!TileActionAvailableChecker::IsAvailableAction(*gathering, state, playerId, detail, false)) {
      return Refuse(reason, ResourceGatheringBlockReason::NoAvailableAction);
    }
    reason = ResourceGatheringBlockReason::Ok;
    return true;
  }
  return Refuse(reason, ResourceGatheringBlockReason::Other);
}

ResourceGatheringRules::ResourceGatheringRulesDetail ResourceGatheringRules::ResourceGathering(GameState& state,
                                                                                               const PlayerId& playerId,
                                                                                               GatheringType type,
                                                                                               const Tile& tile) {
  Player& player = *GameStateExtention::GetPlayer(state, playerId);
  const auto city = PlayerExtention::GetCityForTile(player, tile);
  const auto& attribute = TileSettings::Gathering(state, type);
  // The cost and the coins gained are booked separately, and both also go into the detail. With a
  // cost of 2 and a gain of 3 the player ends up 1 coin richer.
  player.Coins.Add(-attribute.Cost);
  player.Coins.Add(attribute.GiveCoin);
  ResourceGatheringRulesDetail detail;
  detail.Food = attribute.GiveFood;
  detail.Coin = attribute.GiveCoin;
  detail.Cost = attribute.Cost;
  detail.City = city;
  // A true answer means the food raised the city's level; that is noted in the city's round data
  // as well as in the returned detail.
  if (TileCityFood::AddFood(*city, attribute.GiveFood, *state.GameSettings, tile)) {
    city->RoundData->LevelUpInRound.Set(true);
    detail.CityLevelUp = true;
  }
  UpdateMapData(state, tile, type, detail.IsEnvironmentResource);
  // Read after UpdateMapData, so the detail reports what is left on the tile, not what was
  // gathered.
  const auto& cell = *state.Map->MapCells.Get(tile);
  detail.ResultEnvironmentResourceType = cell.EnviromentResourceType;
  detail.ResultResourceType = cell.ResourceType;
  return detail;
}

// A cell holds an environment resource and a plain resource side by side, and a gathering touches
// just one of them. Chopping a forest that holds animals therefore leaves the animals, and
// harvesting the animals leaves the forest.
void ResourceGatheringRules::UpdateMapData(GameState& state, const Tile& tile, GatheringType type, bool& environment) {
  environment = false;
  auto& cell = *state.Map->MapCells.Get(tile);
  switch (type) {
    case GatheringType::DemolishHill:
    case GatheringType::ChopForest:
    case GatheringType::ChopReef:
      cell.EnviromentResourceType = EnviromentResourceTypeEnum::None;
      environment = true;
      break;
    // Some environment resources step down instead of vanishing, so the tile can be worked again:
    // a mountain becomes a hill, which DemolishHill can then clear.
    case GatheringType::DemolishMountain:
      cell.EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
      environment = true;
      break;
    case GatheringType::ChopGreatTree:
      cell.EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
      environment = true;
      break;
    case GatheringType::HarvestFruit:
    case GatheringType::HarvestFish:
    case GatheringType::HarvestAnimals:
    case GatheringType::HarvestWhales:
    case GatheringType::DemolishSpring:
    case GatheringType::ChopCrop:
      cell.ResourceType = ResourceTypeEnum::None;
      break;
    // Any other kind leaves the cell as it is, with the flag still false.
    default:
      break;
  }
}

ResourceGatheringRules::ResourceGatheringRulesDetail ResourceGatheringRules::GetPotentialBenefits(
    const GameState& state, const PlayerId& playerId, GatheringType type, const Tile& tile) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  const auto& attribute = TileSettings::Gathering(state, type);
  ResourceGatheringRulesDetail detail;
  detail.Food = attribute.GiveFood;
  detail.Coin = attribute.GiveCoin;
  detail.Cost = attribute.Cost;
  detail.City = PlayerExtention::GetCityForTile(player, tile);
  // Unlike the real gathering, a tile outside the player's cities is accepted here: City is then
  // null and no level-up is foretold. The result fields for the tile keep their None defaults.
  detail.CityLevelUp = !CityExtension::IsNull(detail.City) &&
                       TileCityFood::IsWillCauseLevelUp(*detail.City, attribute.GiveFood, *state.GameSettings);
  return detail;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Terraforming
