#pragma once
// A match's map and cities as a saved land's base, and a saved map back into a match map (the
// raid set-up plays on it, so it lives with the match rules that both the turn engine and the
// meta game reach). Ruins are not kept in a base; units, money, fog and the other players never
// are.
#include <memory>
#include <vector>

#include "model/meta_types/CityLandData.h"
#include "model/meta_types/MapLandData.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::LandsRules {

struct LandStateConvertor {
  // The saved base of the match's (first) human player: the map, the player's cities, unit
  // levels and statistic. The match is only read. std::invalid_argument without a human player
  // or a map.
  static std::shared_ptr<CommonsEntity::Lands::RaidLandCoreData> GameStateConvertor(const CommonsEntity::CoreGame::GameState& state);
  // The base's statistic: rank from the player's starting rating, technologies, cities, the
  // match's coins and food, the coin income per round, the map size, city levels, the cities'
  // population limits and the buildings by kind.
  static void CalculateLandStatistic(CommonsEntity::Lands::RaidLandCoreData& data, const CommonsEntity::CoreGame::Player& player,
                                     const CommonsEntity::CoreGame::GameState& state);
  // Size, preset, seats, path tiles and raid spots, then the cells column by column (x outer,
  // y inner).
  static std::shared_ptr<CommonsEntity::Lands::MapLandData> GameMapToLandMap(const CommonsEntity::Map::MapData& map);
  // The cell's seven values at (x, y); a ruin is saved as no resource. The cell is not changed.
  static std::shared_ptr<CommonsEntity::Lands::LandCell> GameCellToLandCell(const CommonsEntity::Map::Cell& cell,
                                                                            std::int32_t x, std::int32_t y);
  // A map of the saved size whose cells are deep water except those the base lists; a path tile
  // listed twice is kept once. A base comes from the server and another player's device, so it
  // is not trusted: a negative size counts as 0 and a listed cell off the grid has no place on
  // the map and is left out, so that the raid is still played on the rest of the land.
  static std::shared_ptr<CommonsEntity::Map::MapData> LandMapToGameMap(const CommonsEntity::Lands::MapLandData& land);
  static std::shared_ptr<CommonsEntity::Map::Cell> LandCellToGameCell(const CommonsEntity::Lands::LandCell& cell);
  static std::vector<std::shared_ptr<CommonsEntity::Lands::CityLandData>> ConvertCities(
      const std::vector<std::shared_ptr<CommonsEntity::CoreGame::City>>& cities);
  static std::shared_ptr<CommonsEntity::Lands::CityLandData> ConvertCity(const CommonsEntity::CoreGame::City& city);
  static std::shared_ptr<CommonsEntity::Lands::BuildingLandData> ConvertBuilding(const CommonsEntity::CoreGame::Building& building);
};

}  // namespace Torvane::CoreGameLogic::LandsRules
