#pragma once
// The plan of one city's town: up to four big houses (2 x 2 cells, one per quarter of the
// tile's 10 x 10 cell grid), small houses around them, an optional monument and paved road
// cells, with storeys and roofs. The plan is a pure function of the city's level, its monument
// flag and the city generator's seed: the same inputs give the same town on every client and on
// every rebuild, and a level-up keeps the big houses where they were (their draws come first).
//
//   CityRandom random(city.RandomStartIndex);
//   BuildPlanGenerator planner(1, 1, random);
//   CityBuildingPlan plan;
//   planner.PlanBigHouses(plan, level);
//   planner.PlanSmallHouses(plan);
//   if (hasMonument) planner.PlanMonument(plan);
//   planner.PlanRoads(plan, level);
//
// A search that finds no free cell (from level 12 on the centre area can fill up) ends that
// step: the plan keeps what was placed before, `Failed` is set and the rest of the plan goes on,
// so a large city is drawn from a partial plan rather than not at all.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector3.h"

namespace Torvane::Quarn::Game::MapRender::CityRender {

struct VisualCityConstants {
  static constexpr float TILE_SIZE = 5;
  static constexpr int CELLS_PER_TILE_SIDE = 10;
  static constexpr float WALL_SIZE = 0.75f;
  static constexpr int TILE_PARTS_NUMBER = 4;
  static constexpr float TWO_CELLS_SIZE = 0.7f;
  static constexpr float ONE_CELL_SIZE = 0.35f;
  static constexpr float HALF_TILE_SIZE = 2.0f;
  static constexpr int BIG_HOUSE_RADIUS_IN_CELLS = 2;
};

// The city generator: a 32-bit seeded stream (SplitMix32-style finaliser over a Weyl counter),
// the same on every platform. The three draws the planner and the city view take.
class CityRandom {
 public:
  explicit CityRandom(std::int32_t seed) : state_(static_cast<std::uint32_t>(seed)) {}
  // Uniform in [0, n); 0 for n below 1.
  int Next(int n);
  // Uniform in [a, b); a when b <= a.
  int Range(int a, int b) { return b <= a ? a : a + Next(b - a); }
  // Uniform in [0, 1).
  float Fraction();
  // Draws taken so far.
  int Draws() const { return draws_; }

 private:
  std::uint32_t NextBits();
  std::uint32_t state_;
  int draws_ = 0;
};

enum class TileQuaterName : std::int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
enum class AreaSize : std::int32_t { TwoSquares = 0, FourSquares = 1 };

struct TileCellPos {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TileCellPos&) const = default;
  // The cell's local position in the city object.
  Platform::Vector3 GetWorldPos() const;
  TileQuaterName GetTileCellPosQuater() const;
};

struct House {
  Platform::Vector3 Coordinates;
  TileCellPos CellPos;
  CityRender::TileQuaterName TileQuaterName = CityRender::TileQuaterName::TopLeft;
  CityRender::AreaSize AreaSize = CityRender::AreaSize::TwoSquares;
  int Level = 1;
  bool HaveRoof = false;
};

struct RoadTile {
  Platform::Vector3 Coordinates;
  TileCellPos CellPos;
  CityRender::AreaSize AreaSize = CityRender::AreaSize::TwoSquares;
};

struct CityBuildingPlan {
  std::vector<House> ListHouses;  // big houses first, then small houses
  std::vector<RoadTile> RoadTiles;
  bool HaveMonument = false;
  TileCellPos MonumentPos;
  // A search found no free cell: the plan stops placing that kind of cell there.
  bool Failed = false;
  std::string Error;
};

using CityCells = std::array<std::array<bool, 10>, 10>;  // [X][Y], true where taken

struct TileQuater {
  int LeftIndex = 0, RightIndex = 0, TopIndex = 0, BottomIndex = 0;
  // The corner (lowest X and Y) of this quarter's big house: two draws in [-2, 2).
  TileCellPos GetRandomTileCellPosForFourCells(CityRandom& random) const;
};

struct TileCellPosUtils {
  struct RangeInt {
    int Min = 0, Max = 0;
  };
  // The free cells around `position` between the inner square of half-side Min (excluded) and
  // the outer one of half-side Max, walked X ascending then Y ascending.
  static std::vector<TileCellPos> GetAroundFreeTiles(TileCellPos position, RangeInt range, int maxX, int maxY,
                                                     const CityCells& cells);
  // A free cell on the first ring from `radius` up to 4 that has one; none when every ring is
  // full.
  static std::optional<TileCellPos> GetRandomFreePosNearStartPosition(TileCellPos startPosition, const CityCells& cells,
                                                                      CityRandom& random, int radius);
  static TileQuaterName GetTileQuaterNameByPos(TileCellPos pos);
};

class BuildPlanGenerator {
 public:
  static constexpr int FREE_CELLS_AVAILABLE_SEARCH_ITERATIONS_NUMBER = 12;
  static constexpr int NUMBER_OF_ROAD_CELLS_AT_ITERATION = 3;
  static constexpr int ADDITIONAL_VISUAL_LEVELS_NUMBER = 5;
  static constexpr const char* kNoFreeCell = "Can't find free cell";

  BuildPlanGenerator(int smallHousesNumberMultiplierForLevelup, int bigHousesRoomsNumberForLevelup, CityRandom& random)
      : bigHousesRoomsNumberForLevelup_(bigHousesRoomsNumberForLevelup),
        smallHousesNumberMultiplierForLevelup_(smallHousesNumberMultiplierForLevelup),
        random_(random) {}

  void PlanBigHouses(CityBuildingPlan& plan, int cityLevel);
  void PlanSmallHouses(CityBuildingPlan& plan);
  void PlanMonument(CityBuildingPlan& plan);
  void PlanRoads(CityBuildingPlan& plan, int cityLevel);
  std::optional<TileCellPos> GetRandomCellFromTileCenter();
  const CityCells& UsedTileCells() const { return usedTileCells_; }

 private:
  static void Fail(CityBuildingPlan& plan);
  int bigHousesRoomsNumberForLevelup_;
  int smallHousesNumberMultiplierForLevelup_;
  CityCells usedTileCells_{};
  CityRandom& random_;
};

// The whole plan of a city, in the planner's order, on `random` (which the city view's mesh
// draws then continue).
CityBuildingPlan PlanCity(CityRandom& random, int level, bool hasMonument, int smallHousesMultiplier = 1,
                          int bigHousesRooms = 1);

}  // namespace Torvane::Quarn::Game::MapRender::CityRender
