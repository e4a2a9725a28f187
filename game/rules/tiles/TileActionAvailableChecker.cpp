/*
 * Decides whether a player may take a tile action now and, if not, gives the first reason found.
 * The work is done by OnTile, which is bound to one player and one tile and remembers its costly
 * lookups, so several actions on a tile can be tested for the price of one. Technology questions
 * go through two mapping functions from action kind to technology. The Researched variants ask
 * what the player knows in this game, the MetaTechnologyResearched ones what is in the player's
 * start data.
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

bool Knows(const Player& player, TechnologyEnum technology) { return player.Technologies.Contains(technology); }

// Searches the list from the player's start data instead of the technologies held in the game. A
// player without start data knows nothing here.
bool KnowsFromMeta(const Player& player, TechnologyEnum technology) {
  if (!player.PlayerStartData) return false;
  const auto& list = player.PlayerStartData->Technologies;
  return std::find(list.begin(), list.end(), technology) != list.end();
}

bool Fail(ActionBlockReason& reason, ActionBlockReason value) {
  reason = value;
  return false;
}
}  // namespace

// One-off form: the lookups are thrown away with the temporary. To test several actions of one
// tile, keep an OnTile and call it repeatedly.
bool TileActionAvailableChecker::IsAvailableAction(const TileAction& action, const GameState& state,
                                                   const PlayerId& playerId, ActionBlockReason& reason,
                                                   bool isMovedUnitTakeTile) {
  return OnTile(state, playerId, action.Tile, isMovedUnitTakeTile).IsAvailable(action, reason);
}

// The player must exist in the state, as the lookup is dereferenced at once. The remembered
// answers are not refreshed, so an OnTile should not be used across changes to the state.
TileActionAvailableChecker::OnTile::OnTile(const GameState& state, const PlayerId& playerId, const Tile& tile,
                                           bool isMovedUnitTakeTile)
    : state_(state),
      playerId_(playerId),
      tile_(tile),
      isMovedUnitTakeTile_(isMovedUnitTakeTile),
      player_(*GameStateExtention::GetPlayer(state, playerId)) {}

const std::shared_ptr<City>& TileActionAvailableChecker::OnTile::TerritoryCity() {
  // A separate flag is needed because a null city is a valid answer too; testing the pointer would
  // repeat the search on every call for a tile outside the player's cities.
  if (!cityKnown_) {
    city_ = GameStateExtention::GetCityByCityTerritoryTile(state_, playerId_, tile_);
    cityKnown_ = true;
  }
  return city_;
}

bool TileActionAvailableChecker::OnTile::CityBuildingOnTile() {
  // A negative value means not looked up yet; afterwards 0 stands for no and 1 for yes. The city
  // comes from the shared lookup, so a later building test need not search for it again.
  if (cityBuilding_ < 0) {
    const auto& city = TerritoryCity();
    cityBuilding_ = !CityExtension::IsNull(city) && CityBuildingExtension::GetBuilding(*city, tile_) ? 1 : 0;
  }
  return cityBuilding_ == 1;
}

bool TileActionAvailableChecker::OnTile::EnemyUnitOnTile() {
  if (enemy_ < 0) {
    std::shared_ptr<Unit> enemy;
    // The unit found is not used, only whether there is one. The stored answer depends on
    // isMovedUnitTakeTile_, which is fixed for the life of the object.
    enemy_ = GameStateExtention::HasEnemyUnitOnTile(state_, player_.Id, tile_, enemy, isMovedUnitTakeTile_) ? 1 : 0;
  }
  return enemy_ == 1;
}

// The kind's own tests, then the coins, then the enemy test every action ends with.
bool TileActionAvailableChecker::OnTile::IsAvailable(const TileAction& action, ActionBlockReason& reason) {
  // The remembered answers belong to tile_, so an action on another tile gets a fresh OnTile. That
  // one is built for the action's own tile, so the call goes no deeper.
  if (action.Tile != tile_) return OnTile(state_, playerId_, action.Tile, isMovedUnitTakeTile_).IsAvailable(action, reason);
  const Player& player = player_;
  if (const auto* gathering = action.As<TileResourceGatheringAction>()) {
    if (!IsResourceGatheringTechnologyResearched(player, gathering->ResourceGatheringType)) {
      return Fail(reason, ActionBlockReason::HaveNotTechnology);
    }
    // Gathering is barred once one of the player's city buildings stands on the tile. No city at
    // all does not fail here and is left to the caller to test.
    if (CityBuildingOnTile()) return Fail(reason, ActionBlockReason::BlockFromBuilding);
  } else if (action.As<TileRoadAction>() != nullptr) {
    if (!IsRoadsTechnologyResearched(player)) return Fail(reason, ActionBlockReason::HaveNotTechnology);
  } else if (const auto* terraforming = action.As<TileTerraformingAction>()) {
    if (!IsTerraformingTechnologyResearched(player, terraforming->TerraformingType)) {
      return Fail(reason, ActionBlockReason::HaveNotTechnology);
    }
  } else if (const auto* build = action.As<TileBuildAction>()) {
    const BuildingAttribute& attribute = TileSettings::Building(state_, build->BuildingType);
    if (!IsBuildingTechnologyResearched(player, attribute)) return Fail(reason, ActionBlockReason::HaveNotTechnology);
    const auto& city = TerritoryCity();
    // This has to come before the tests below, which read the city's level and buildings.
    if (CityExtension::IsNull(city)) return Fail(reason, ActionBlockReason::NoCity);
    // The stored level is one below the level the settings speak of: with a MinCityLevel of 2, a
    // city whose Level is 1 passes and one at 0 is refused.
    if (city->Level.Get() + 1 < attribute.MinCityLevel) return Fail(reason, ActionBlockReason::MinCityLevel);
    if (ExceedsBuildingLimitPerCity(*city, attribute, build->BuildingType)) {
      return Fail(reason, ActionBlockReason::LimitPerCity);
    }
    if (!HaveAdjacentRequredBuilding(state_, action.Tile, player, attribute.RequredAroundBuilding)) {
      return Fail(reason, ActionBlockReason::HaveNotAdjacentRequredBuilding);
    }
  }
  // Coins come after the kind's own tests, so an action lacking both technology and coins is
  // reported as HaveNotTechnology. A cost equal to the coins passes.
  if (action.Cost > player.Coins.GetValue()) return Fail(reason, ActionBlockReason::NotEnoughCoin);
  if (EnemyUnitOnTile()) return Fail(reason, ActionBlockReason::EnemyUnitBlock);
  reason = ActionBlockReason::None;
  return true;
}

// Several kinds share a technology, so changing one line can affect more than one gathering;
// whales and reefs, for instance, both hang on Trawlers. Kinds not listed map to None.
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
  // None gets no special treatment: for an unlisted kind it is looked up among the player's
  // technologies like any other value. The building test differs, as there None means that nothing
  // is required.
  return Knows(player, GetResourceGatheringTechnology(type));
}

bool TileActionAvailableChecker::IsTerraformingTechnologyResearched(const Player& player, TerraformingTypeEnum type) {
  return Knows(player, GetTerraformingTechnology(type));
}

bool TileActionAvailableChecker::IsBuildingTechnologyResearched(const Player& player,
                                                                const BuildingAttribute& attribute) {
  // A building whose settings name no technology is open to everyone, so None must be tested
  // before the lookup.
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

bool TileActionAvailableChecker::IsBuildingMetaTechnologyResearched(const Player& player,
                                                                    const BuildingAttribute& attribute) {
  // Keeps the same exception as the in-game test: a building without a technology counts as known,
  // even when the player has no start data.
  return attribute.Technology == TechnologyEnum::None || KnowsFromMeta(player, attribute.Technology);
}

bool TileActionAvailableChecker::IsRoadsMetaTechnologyResearched(const Player& player) {
  return KnowsFromMeta(player, TechnologyEnum::Roads);
}

bool TileActionAvailableChecker::ExceedsBuildingLimitPerCity(const City& city, const BuildingAttribute& attribute,
                                                             BuildingTypeEnum type) {
  // A limit of 0 or less means no limit, and the buildings need not be counted.
  if (attribute.LimitPerCity < 1) return false;
  std::int32_t count = 0;
  for (const auto& [id, building] : city.Buildings) {
    if (building->TypeBuilding == type) ++count;
  }
  // The question is whether one more would be too many, so a full city already answers true: with
  // a limit of 1, one existing building of the type gives 1 >= 1 and blocks a second.
  return count >= attribute.LimitPerCity;
}

// One neighbouring building of any listed type is enough; the list holds alternatives, not a set
// that must be complete. An empty list asks for nothing and passes without looking at the map.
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
