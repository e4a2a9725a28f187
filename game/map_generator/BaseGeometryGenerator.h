#pragma once
// The land masses of one base-map attempt: continents of planned sizes, a ring of shallow
// water (bays) around every mass, small islands in the sea and lakes inside continents. All
// masses grow by random surface growth over the placement grid of the structure.
#include <cstdint>
#include <vector>

#include "map_generator/GenerationContext.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class BaseGeometryGenerator {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;

  static constexpr std::int32_t MinimalEdgeIndent = 2;
  static constexpr std::int32_t MaxPlaceContinentAttempt = 3;
  static constexpr std::int32_t MaxPlaceIslandAttempt = 3;
  static constexpr float LakeInContinentFactor = 1.5f;

  explicit BaseGeometryGenerator(const GenerationContext& ctx) : ctx_(ctx) {}

  // Continent sizes, continents, islands, lakes, in this order.
  void Create();

  // The land to make: cells x LandArea / 100, rounded to the nearest with ties to even.
  static std::int32_t LandTiles(const CommonsEntity::Map::MapGeneratorParameters& p);
  // One planned size per continent; every continent but the last draws within the spread around
  // the average, the last takes the rest. A count below 1 fails with std::invalid_argument.
  static std::vector<std::int32_t> CalculateContinentSizes(const CommonsEntity::Map::MapGeneratorParameters& p);

  // Places the planned continents on a fresh grid; stops at the first that cannot reach the
  // minimum size for a capital. True when every continent was placed.
  bool GenerationContinents(const std::vector<std::int32_t>& sizes);
  void CreateIslands();
  void CreateLakes();

  // Grows a surface of up to `target` tiles from `start` over the free tiles of the grid,
  // inside the frame of width `edgeIndent`; the grown tiles are blocked.
  std::vector<Tile> CreateSurface(const Tile& start, std::int32_t target, std::int32_t edgeIndent);

  // Land tiles of the surface with a neighbour of another terrain, in surface order.
  std::vector<Tile> SelectCoastTiles(const std::vector<Tile>& surface, CommonsEntity::Map::TerrainTypeEnum terrain) const;
  // The water ring around the coast, sometimes one tile further out.
  std::vector<Tile> SelectBayTiles(const std::vector<Tile>& coast, const CommonsEntity::CoreGame::TileSet& mass);
  void PerformBayTiles(const std::vector<Tile>& bay);

 private:
  bool GenerationContinent(std::int32_t target);
  // Up to `attempts` growths from random free starts while the last one has fewer than `enough`
  // tiles; the tiles of abandoned growths stay blocked.
  std::vector<Tile> GrowWithAttempts(std::int32_t attempts, std::int32_t target, std::int32_t enough, std::int32_t edge);
  // Blocks the surface, gives its cells the terrain and appends a new mass holding it.
  template <class Mass>
  Mass& RecordMass(const std::vector<Tile>& surface, CommonsEntity::Map::TerrainTypeEnum terrain,
                   std::vector<Mass>& masses);
  bool PlaceIsland();
  void CreateLakeInConinent(Continent& continent);
  bool FindFreePosInList(std::vector<Tile> list, Tile& out) const;
  std::vector<Tile> Neighbours(const Tile& t) const;

  GenerationContext ctx_;
  // Frontier and exhausted tiles of the surface being grown, by grid index.
  std::vector<char> inSurface_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
