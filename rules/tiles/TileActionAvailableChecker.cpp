/*
 * Decides whether a player may carry out an action on a tile, and answers which technology
 * gathering, terraforming, building and roads call for. IsAvailableAction finds the concrete kind
 * of action by casting, runs that kind's checks in a fixed order and stops at the first refusal,
 * whose reason it writes out. An action that passes them ends in the shared test of coins and
 * enemy. The technology questions come in pairs, one asking the player's current technologies and
 * one the start data, and both halves use the same mappings, so a changed mapping changes both
 * answers. The state is only read.
 */
#include "rules/tiles/TileActionAvailableChecker.h"

#include <algorithm>

#include "model/queries/GameStateExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/tiles/TileSettings.h"
#include "rules/tiles/UserAction.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::TerraformingTypeEnum;

// TechnologyEnum::None is looked up like any other value, so a caller for whom None means that
// nothing is needed has to test for it first.
bool Knows(const Player& player, TechnologyEnum technology) { return player.Technologies.Contains(technology); }

// Searches the list in the player's start data and leaves player.Technologies out of the answer. A
// player without start data knows nothing here.
bool KnowsFromMeta(const Player& player, TechnologyEnum technology) {
  if (!player.PlayerStartData) return false;
  const auto& list = player.PlayerStartData->Technologies;
  return std::find(list.begin(), list.end(), technology) != list.end();
}

// The coins and the enemy test every action ends with.
bool CheckCoinsAndEnemy(const TileAction& action, const GameState& state, const Player& player,
                        ActionBlockReason& reason, bool isMovedUnitTakeTile) {
  // A cost equal to the coins passes: with 5 coins a cost of 5 goes on and a cost of 6 is refused.
  // As coins are tested first, a poor player facing an enemy on the tile gets NotEnoughCoin, not
  // EnemyUnitBlock.
  if (action.Cost > player.Coins.GetValue()) {
    reason = ActionBlockReason::NotEnoughCoin;
    return false;
  }
  std::shared_ptr<Unit> enemy;
  // Only the yes or no counts here; the unit handed back in `enemy` is not used.
  if (GameStateExtention::HasEnemyUnitOnTile(state, player.Id, action.Tile, enemy, isMovedUnitTakeTile)) {
    reason = ActionBlockReason::EnemyUnitBlock;
    return false;
  }
  // Written on success too, so a caller that reuses its variable does not keep the reason of an
  // earlier refusal.
  reason = ActionBlockReason::None;
  return true;
}

// Sets the reason and gives false, so that a refusal above the shared test is one return statement
// and cannot leave without a reason.
bool Fail(ActionBlockReason& reason, ActionBlockReason value) {
  reason = value;
  return false;
}
}  // namespace

bool TileActionAvailableChecker::IsAvailableAction(const TileAction& action, const GameState& state,
                                                   const PlayerId& playerId, ActionBlockReason& reason,
                                                   bool isMovedUnitTakeTile) {
  // The player must exist in the state, as the lookup's result is dereferenced at once.
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  // The first cast that fits decides which checks run. An action that fits none of the four kinds
  // skips to the coins and the enemy.
  if (const auto* gathering = dynamic_cast<const TileResourceGatheringAction*>(&action)) {
    if (!IsResourceGatheringTechnologyResearched(player, gathering->ResourceGatheringType)) {
      return Fail(reason, ActionBlockReason::HaveNotTechnology);
    }
    const auto city = GameStateExtention::GetCityByCityTerritoryTile(state, playerId, action.Tile);
    // A missing city is no refusal for gathering: only a building already on the tile of the
    // player's city blocks it. The null test must come first because the city is dereferenced for
    // the building lookup.
    if (!CityExtension::IsNull(city) && CityBuildingExtension::GetBuilding(*city, action.Tile)) {
      return Fail(reason, ActionBlockReason::BlockFromBuilding);
    }
  } else if (dynamic_cast<const TileRoadAction*>(&action) != nullptr) {
    if (!IsRoadsTechnologyResearched(player)) return Fail(reason, ActionBlockReason::HaveNotTechnology);
  } else if (const auto* terraforming = dynamic_cast<const TileTerraformingAction*>(&action)) {
    if (!IsTerraformingTechnologyResearched(player, terraforming->TerraformingType)) {
      return Fail(reason, ActionBlockReason::HaveNotTechnology);
    }
  } else if (const auto* build = dynamic_cast<const TileBuildAction*>(&action)) {
    const BuildingAttribute& attribute = TileSettings::Building(state, build->BuildingType);
    if (!IsBuildingTechnologyResearched(player, attribute)) return Fail(reason, ActionBlockReason::HaveNotTechnology);
    const auto city = GameStateExtention::GetCityByCityTerritoryTile(state, playerId, action.Tile);
    // Unlike gathering, building needs a city of the player around the tile. The level and limit
    // checks below dereference the city, so this has to stay ahead of them.
    if (CityExtension::IsNull(city)) return Fail(reason, ActionBlockReason::NoCity);
    // The stored level counts one lower than MinCityLevel does. For a minimum of 3, a stored level
    // of 1 gives 2 and is refused, while 2 gives 3 and passes.
    if (city->Level.Get() + 1 < attribute.MinCityLevel) return Fail(reason, ActionBlockReason::MinCityLevel);
    if (ExceedsBuildingLimitPerCity(*city, attribute, build->BuildingType)) {
      return Fail(reason, ActionBlockReason::LimitPerCity);
    }
    // Reached only when technology, city, level and limit have all passed, so this reason means
    // that just the neighbouring building stands in the way, coins and enemy aside.
    if (!HaveAdjacentRequredBuilding(state, action.Tile, player, attribute.RequredAroundBuilding)) {
      return Fail(reason, ActionBlockReason::HaveNotAdjacentRequredBuilding);
    }
  }
  return CheckCoinsAndEnemy(action, state, player, reason, isMovedUnitTakeTile);
}

// Types without a case map to None. The researched tests look None up as it is, so such a type is
// refused unless the player's technologies hold None.
TechnologyEnum TileActionAvailableChecker::GetResourceGatheringTechnology(ResourceGatheringTypeEnum type) {
  switch (type) {
    case ResourceGatheringTypeEnum::HarvestFruit:
      return TechnologyEnum::Foraging;
    case ResourceGatheringTypeEnum::HarvestFish:
      return TechnologyEnum::Fishing;
    case ResourceGatheringTypeEnum::HarvestAnimals:
      return TechnologyEnum::Hunting;
    case ResourceGatheringTypeEnum::HarvestWhales:
      return TechnologyEnum::Trawlers;
    case ResourceGatheringTypeEnum::DemolishHill:
    case ResourceGatheringTypeEnum::DemolishMountain:
    case ResourceGatheringTypeEnum::DemolishSpring:
      return TechnologyEnum::Demolition;
    case ResourceGatheringTypeEnum::ChopForest:
    case ResourceGatheringTypeEnum::ChopGreatTree:
    case ResourceGatheringTypeEnum::ChopCrop:
      return TechnologyEnum::Assassin;
    case ResourceGatheringTypeEnum::ChopReef:
      return TechnologyEnum::Trawlers;
    default:
      return TechnologyEnum::None;
  }
}

// Handles types without a case as the gathering mapping does. Raising a hill and raising a
// mountain need different technologies, so having the first does not bring the second.
TechnologyEnum TileActionAvailableChecker::GetTerraformingTechnology(TerraformingTypeEnum type) {
  switch (type) {
    case TerraformingTypeEnum::GrowForest:
    case TerraformingTypeEnum::GrowGreatTree:
      return TechnologyEnum::WoodsMastery;
    case TerraformingTypeEnum::RaiseHill:
      return TechnologyEnum::EarthMastery;
    case TerraformingTypeEnum::RaiseMountain:
      return TechnologyEnum::Palaces;
    case TerraformingTypeEnum::CreateReefOnShallowWater:
    case TerraformingTypeEnum::CreateReefOnDeepWater:
      return TechnologyEnum::Pyromaniac;
    case TerraformingTypeEnum::PumpSpring:
      return TechnologyEnum::EarthMastery;
    case TerraformingTypeEnum::SlashAndBurn:
      return TechnologyEnum::Assassin;
    default:
      return TechnologyEnum::None;
  }
}

bool TileActionAvailableChecker::IsResourceGatheringTechnologyResearched(const Player& player,
                                                                         ResourceGatheringTypeEnum type) {
  return Knows(player, GetResourceGatheringTechnology(type));
}

bool TileActionAvailableChecker::IsTerraformingTechnologyResearched(const Player& player, TerraformingTypeEnum type) {
  return Knows(player, GetTerraformingTechnology(type));
}

// Here None in the settings means that the building needs no technology, so it passes before any
// lookup; the gathering and terraforming tests have no such exception.
bool TileActionAvailableChecker::IsBuildingTechnologyResearched(const Player& player,
                                                                const BuildingAttribute& attribute) {
  return attribute.Technology == TechnologyEnum::None || Knows(player, attribute.Technology);
}

bool TileActionAvailableChecker::IsRoadsTechnologyResearched(const Player& player) {
  return Knows(player, TechnologyEnum::Roads);
}

bool TileActionAvailableChecker::IsResourceGatheringMetaTechnologyResearched(const Player& player,
                                                                             ResourceGatheringTypeEnum type) {
  return KnowsFromMeta(player, GetResourceGatheringTechnology(type));
}

bool TileActionAvailableChecker::IsTerraformingMetaTechnologyResearched(const Player& player,
                                                                        TerraformingTypeEnum type) {
  return KnowsFromMeta(player, GetTerraformingTechnology(type));
}

// Keeps the same exception for None, so a building without a technology passes even for a player
// who has no start data.
bool TileActionAvailableChecker::IsBuildingMetaTechnologyResearched(const Player& player,
                                                                    const BuildingAttribute& attribute) {
  return attribute.Technology == TechnologyEnum::None || KnowsFromMeta(player, attribute.Technology);
}

bool TileActionAvailableChecker::IsRoadsMetaTechnologyResearched(const Player& player) {
  return KnowsFromMeta(player, TechnologyEnum::Roads);
}

// Tells whether one more building of the type would be too many. A limit below 1 means no limit.
bool TileActionAvailableChecker::ExceedsBuildingLimitPerCity(const City& city, const BuildingAttribute& attribute,
                                                             BuildingTypeEnum type) {
  if (attribute.LimitPerCity < 1) return false;
  std::int32_t count = 0;
  for (const auto& [id, building] : city.Buildings) {
    if (building->TypeBuilding == type) ++count;
  }
  // The count does not include the building being asked about, hence the >=. With a limit of 2,
  // one standing building gives 1 >= 2 and passes, two give 2 >= 2 and refuse.
  return count >= attribute.LimitPerCity;
}

// One building of any listed type is enough; the list names alternatives, not a set that must be
// complete. An empty list asks for nothing.
bool TileActionAvailableChecker::HaveAdjacentRequredBuilding(const GameState& state, const Tile& tile,
                                                             const Player& player,
                                                             const std::vector<BuildingTypeEnum>& requiredTypes) {
  if (requiredTypes.empty()) return true;
  for (const auto& building : CalculateUtils::GetAroundBuildings(tile, player, *state.Map)) {
    if (std::find(requiredTypes.begin(), requiredTypes.end(), building->TypeBuilding) != requiredTypes.end()) {
      return true;
    }
  }
  return false;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
