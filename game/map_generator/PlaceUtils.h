#pragma once
// Neighbourhoods and random picks shared by the generation stages: crosses, clipped squares,
// the ring at distance 2 around a city. Lists are column by column (x outer, y inner).
#include <cstdint>
#include <vector>

#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::Map {
class MapData;
class MapGeneratorParameters;
}

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class FreeTiles;

struct PlaceUtils {
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;
  using Params = CommonsEntity::Map::MapGeneratorParameters;

  // Left, up, right, down, each only when it stays inside the frame of width e.
  static std::vector<Tile> GetDirectCrossList(const Tile& t, const Params& p, std::int32_t e);
  // Top-left, bottom-left, top-right, bottom-right, each only inside the frame.
  static std::vector<Tile> GetTiltedCrossList(const Tile& t, const Params& p, std::int32_t e);
  // The square of radius r around t clipped to the map, centre left out unless asked for.
  static std::vector<Tile> GetSurroundTiles(const Tile& t, std::int32_t width, std::int32_t height, std::int32_t r,
                                            bool includeCentre);
  static TileSet GetSurroundTileSet(const Tile& t, std::int32_t width, std::int32_t height, std::int32_t r,
                                    bool includeCentre);
  // The tiles at Chebyshev distance exactly 2 from the city, inside the map.
  static TileSet GetLargeRadiusNearCity(const Tile& city, std::int32_t width, std::int32_t height);
  // A uniform draw among the free tiles inside the frame; false and (0, 0) when there is none.
  static bool SelectRandomFreePosition(const FreeTiles& free, std::int32_t e, Tile& out);
  // A uniform draw from the set; an empty set fails with std::runtime_error "tileset is empty".
  static Tile GetRandomTileFromSet(const TileSet& set);
  // Diagonal contact, corners top-left, top-right, bottom-left, bottom-right (a corner whose
  // diagonal leaves the map is skipped); true at once for a water tile. False when the land tile
  // would touch land only through a corner: a land diagonal with neither orthogonal beside that
  // corner land.
  static bool Check3TileRule(const Tile& t, const CommonsEntity::Map::MapData& map);
  // False when turning the tile into water would leave two land tiles touching only through a
  // corner: a corner with both orthogonals land and the diagonal not land.
  static bool Check3TileRuleIfPlaceWaterInTile(const Tile& t, const CommonsEntity::Map::MapData& map);
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
