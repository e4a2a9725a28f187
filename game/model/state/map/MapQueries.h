#pragma once
// Terrain, resource and symmetry queries of the map, the gathering kind of a resource and the
// tiles that block roads.
#include <stdexcept>
#include <vector>

#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/FractalMapType.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/state/TileSet.h"
#include "model/state/map/Cell.h"

namespace Torvane::CommonsEntity::Map {

class MapData;

struct TerrainExtensions {
  static bool IsWater(TerrainTypeEnum t) { return t == TerrainTypeEnum::ShallowWater || t == TerrainTypeEnum::DeepWater; }
  // Every other value, Unknown and Void included.
  static bool IsLand(TerrainTypeEnum t) { return !IsWater(t); }
};

struct EnviromentResourceExtensions {
  static bool IsWater(EnviromentResourceTypeEnum r) { return r == EnviromentResourceTypeEnum::Reefs; }
  static bool IsLand(EnviromentResourceTypeEnum r) { return !IsWater(r); }
};

struct ResourceExtensions {
  static bool IsWater(ResourceTypeEnum r) { return r == ResourceTypeEnum::Fish || r == ResourceTypeEnum::Whale; }
  static bool IsLand(ResourceTypeEnum r) { return !IsWater(r); }
  static bool CanBePlacedNearCity(ResourceTypeEnum r) { return r != ResourceTypeEnum::None && r != ResourceTypeEnum::Ruins; }
  // Fruits and Animals: [Forest, Hill]; Mine: [Mountain]; otherwise [None].
  static std::vector<EnviromentResourceTypeEnum> GetAllowedEnviromentResource(ResourceTypeEnum r);
  // DeepWater for Whale, Void otherwise.
  static TerrainTypeEnum PreferedTileType(ResourceTypeEnum r) {
    return r == ResourceTypeEnum::Whale ? TerrainTypeEnum::DeepWater : TerrainTypeEnum::Void;
  }
};

struct FractalMapTypeExt {
  static bool IsHalvedMap(FractalMapType t) { return t == FractalMapType::SymmetryHalves || t == FractalMapType::MirrorHalves; }
  static bool IsQuartersMap(FractalMapType t) {
    return t == FractalMapType::SymmetryQuarters || t == FractalMapType::MirrorQuarters;
  }
};

struct ResourceGatheringType {
  // Harvesting of Fruits, Animals, Fish and Whale; any other value fails with
  // std::invalid_argument "unsupport ResourceGatheringTypeEnum for type" + the value's name.
  static CoreGame::CoreGameEnums::ResourceGatheringTypeEnum FromResource(ResourceTypeEnum r);
  // Chopping and demolishing of the environment resources; others fail the same way.
  static CoreGame::CoreGameEnums::ResourceGatheringTypeEnum FromResource(EnviromentResourceTypeEnum r);
};

struct MapDataExtention {
  // Every tile on which no road may be laid (water, great tree, hill, mountain), column by
  // column from X 0, each column from Y 0.
  static CoreGame::TileSet GetAllBlockRoadCells(const MapData& map);
  // Whether no road may be laid on the cell (water, great tree, hill, mountain).
  static bool IsBlockRoadCell(const Cell& cell);
};

}  // namespace Torvane::CommonsEntity::Map

namespace Torvane::CommonsEntity::CoreGame {

struct CellExtention {
  static bool IsWater(const Map::Cell& c) { return Map::TerrainExtensions::IsWater(c.TerrainTypeCell); }
  // Every terrain except Void and water (Unknown counts as land).
  static bool IsLand(const Map::Cell& c) {
    return c.TerrainTypeCell != Map::TerrainTypeEnum::Void && !Map::TerrainExtensions::IsWater(c.TerrainTypeCell);
  }
  static bool CheckTerrainType(const Map::Cell& c, Map::TerrainTypeEnum t) { return c.TerrainTypeCell == t; }
  // Terrain neither Void nor water, environment resource neither GreatTree nor Mountain.
  static bool IsAvailableForGroundMove(const Map::Cell& c) {
    return IsLand(c) && c.EnviromentResourceType != Map::EnviromentResourceTypeEnum::GreatTree &&
           c.EnviromentResourceType != Map::EnviromentResourceTypeEnum::Mountain;
  }
};

// The eight neighbours of a tile; Tile::None where the tested edge is reached. Left at column 0
// answers (-1, Y), which IsNone but does not equal Tile::None.
struct TileExtension {
  static Tile TopLeft(const Tile& t) { return t.X == 0 || t.Y == 0 ? Tile::None : Tile(t.X - 1, t.Y - 1); }
  static Tile Top(const Tile& t) { return t.Y == 0 ? Tile::None : Tile(t.X, t.Y - 1); }
  static Tile TopRight(const Tile& t, const Map::MapData& map);
  static Tile Left(const Tile& t) { return Tile(t.X - 1, t.Y); }
  static Tile Right(const Tile& t, const Map::MapData& map);
  static Tile BottomLeft(const Tile& t, const Map::MapData& map);
  static Tile Bottom(const Tile& t, const Map::MapData& map);
  static Tile BottomRight(const Tile& t, const Map::MapData& map);
};

}  // namespace Torvane::CommonsEntity::CoreGame
