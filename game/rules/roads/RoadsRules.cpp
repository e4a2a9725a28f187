/*
 * Guards, lays and accounts for a single road tile, and turns a player's road network into food.
 * Verify is meant to run before CreateRoad, which spends the coins and marks the cell without
 * testing either. CreateRoad then has UpdateCitiesConnection search from the capital over road
 * tiles, and each city's new link count goes to SetNewCityConnection. The stored ConnectionsCount
 * is the memory between recounts: only the change against it moves food, so recounting an
 * unchanged network adds none.
 */
#include "rules/roads/RoadsRules.h"

#include <optional>

#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityCapitalExtention.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/geometry/PathFinder.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileCityFood.h"
#include "rules/tiles/TileSettings.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::EnviromentResourceTypeEnum;

// The tiles a city link may not cross: every tile without a road.
PathFinder::Predicate RoadlessTileOf(const CommonsEntity::Map::MapCells& cells) {
  // The cells are captured by reference, so the predicate must not outlive the map it was made
  // from.
  return [&cells](const Tile& tile) { return !cells.Get(tile)->HaveRoad; };
}

// Lets a failing test in Verify set its reason and answer false in one return statement.
bool Refuse(RoadsBlockReason& reason, RoadsBlockReason value) {
  reason = value;
  return false;
}
}  // namespace

bool RoadsRules::Verify(const GameState& state, const PlayerId& playerId, const Tile& tile, RoadsBlockReason& reason) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  if (player.Coins.GetValue() < TileSettings::RoadCost(state)) return Refuse(reason, RoadsBlockReason::NoCoin);
  if (!TileActionAvailableChecker::IsRoadsTechnologyResearched(player)) {
    return Refuse(reason, RoadsBlockReason::NoTechnology);
  }
  if (!player.VisibleTerritory.Contains(tile)) return Refuse(reason, RoadsBlockReason::UnVisibleTerritory);
  std::shared_ptr<Unit> enemy;
  if (GameStateExtention::HasEnemyUnitOnTile(state, playerId, tile, enemy, true)) {
    return Refuse(reason, RoadsBlockReason::EnemyInTile);
  }
  // Has to stand before the cell is read: a tile off the map is refused here and never reaches
  // MapCells.Get.
  if (!AroundTilesRules::IsTileInhereMap(tile, *state.Map)) return Refuse(reason, RoadsBlockReason::Other);
  const auto& cell = *state.Map->MapCells.Get(tile);
  if (cell.EnviromentResourceType == EnviromentResourceTypeEnum::GreatTree ||
      cell.EnviromentResourceType == EnviromentResourceTypeEnum::Mountain) {
    return Refuse(reason, RoadsBlockReason::MountainOrGreatTree);
  }
  if (cell.HaveRoad || !CellExtention::IsLand(cell) || GameStateExtention::HasCityOnTile(state, tile)) {
    return Refuse(reason, RoadsBlockReason::Other);
  }
  const auto owner = GameStateExtention::GetPlayerByOwnerTerritory(state, tile);
  // Land without an owner passes, and so does the player's own; only a different owner refuses.
  if (!PlayerExtensions::IsNull(owner) && !(owner->Id == playerId)) return Refuse(reason, RoadsBlockReason::Other);
  reason = RoadsBlockReason::Ok;
  return true;
}

void RoadsRules::CreateRoad(GameState& state, Player& player, const Tile& tile) {
  player.Coins.Add(-TileSettings::RoadCost(state));
  // The road must be on the map before the recount, or the links it completes would be missed
  // until the next one.
  state.Map->MapCells.Get(tile)->HaveRoad = true;
  UpdateCitiesConnection(state, player);
}

void RoadsRules::UpdateCitiesConnection(GameState& state, Player& player) {
  std::shared_ptr<City> capital;
  for (const auto& [id, city] : player.Cities) {
    if (CityCapitalExtention::IsCapital(*city, state)) {
      capital = city;
      break;
    }
  }
  // Without a capital the stored counts and the food already given for them stay as they are.
  if (!capital) return;
  const auto& settings = *state.GameSettings;
  // One finder from the capital answers every city: its waves over the road network are kept
  // from one city to the next, and each answer, with the draws of its walk back, is the one a
  // search made for that city alone gives (PathFinder::GetPathTo). Made at the first city, so
  // that a lone capital is never searched from, as before. Nothing below lays or lifts a road.
  std::optional<PathFinder> finder;
  std::int32_t linked = 0;
  for (const auto& [id, city] : player.Cities) {
    if (city == capital) continue;
    if (!finder) finder.emplace(*state.Map, capital->Position, RoadlessTileOf(state.Map->MapCells));
    const bool connected = !finder->GetPathTo(city->Position).empty();
    // A city's own count is only ever 1 or 0 here, however many roads lead to it.
    SetNewCityConnection(*city, connected ? 1 : 0, settings);
    if (connected) ++linked;
    // Comes after the link's food is booked, so the level check works on the new amount.
    TileCityFood::UpCityIfLevelUp(*city, settings);
  }
  // The capital counts its linked cities: with three other cities of which two are linked, those
  // two get 1, the third 0 and the capital 2. It is set after the loop because the sum is complete
  // only then.
  SetNewCityConnection(*capital, linked, settings);
}

bool RoadsRules::IsCityConnectedToCity(const GameState& state, const City& city, const City& capital) {
  PathFinder finder(*state.Map, capital.Position, city.Position, RoadlessTileOf(state.Map->MapCells));
  return finder.IsHavePathBetweenTiles();
}

void RoadsRules::SetNewCityConnection(City& city, std::int32_t count,
                                      const CommonsEntity::GameSettings::GameStateSettings& settings) {
  // The old count must be read before Set replaces it. Going from 1 to 3 adds 2 food, going from 3
  // to 2 removes 1, and an equal count touches no food.
  const std::int32_t old = city.ConnectionsCount.Get();
  city.ConnectionsCount.Set(count);
  const std::int32_t difference = count - old;
  if (difference > 0) {
    TileCityFood::AddFood(city, difference, settings, Tile::None);
  } else if (difference < 0) {
    TileCityFood::RemoveFood(city, -difference);
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules
