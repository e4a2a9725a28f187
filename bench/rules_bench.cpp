// Benchmarks of the core rules: reachable tiles, path search, flood fill, territory update, move
// validation.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/geometry/AreasDeterminate.h"
#include "rules/geometry/PathFinder.h"
#include "rules/territories/TerritoriesRules.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/units/UnitAvailablePaths.h"
#include "rules/utils/CalculateUtils.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CoreGameLogic::CoreRules;
using CoreGame::Tile;
using CoreGame::CoreGameEnums::UnitTypeEnum;

// A 30 x 30 grassland seen whole, one unit of the given speed in the middle; with roads every
// tile has one and lies in the unit owner's territory, so each step costs 0.75.
void Reachable(benchmark::State& state, bool roads) {
  const auto speed = static_cast<std::int32_t>(state.range(0));
  Testing::TestStateBuilder b(30, 30);
  b.UnitKind(UnitTypeEnum::Warrior, {.Speed = speed});
  auto player = b.AddPlayer("A");
  b.AddPlayer("B");
  if (roads) {
    b.AddCity(*player, {15, 15}, 14);
    for (auto& cell : b.State().Map->MapCells.MapTile) cell->HaveRoad = true;
  }
  player->VisibleTerritory = CalculateUtils::GetAllTilesForMap(*b.State().Map);
  auto unit = b.AddUnit(*player, UnitTypeEnum::Warrior, {15, 15});
  std::size_t tiles = 0;
  for (auto _ : state) {
    UnitPaths paths = UnitAvailablePaths().GetAllPathsForUnit(b.State(), *unit);
    tiles = paths.AvailablePaths.size();
    benchmark::DoNotOptimize(paths);
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}
void BM_ReachableTilesOpenGround(benchmark::State& state) { Reachable(state, false); }
void BM_ReachableTilesRoads(benchmark::State& state) { Reachable(state, true); }
BENCHMARK(BM_ReachableTilesOpenGround)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReachableTilesRoads)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// 100 x 100, the destination walled in: the waves cover the whole map and find nothing.
void BM_PathSearchNoPath(benchmark::State& state) {
  Map::MapData map;
  map.Width = map.Height = 100;
  map.MapCells.Init(100, 100);
  std::vector<bool> blocked(100 * 100, false);
  for (const Tile& t : {Tile(97, 97), Tile(97, 98), Tile(97, 99), Tile(98, 97), Tile(99, 97)}) blocked[static_cast<std::size_t>(t.X * 100 + t.Y)] = true;
  for (auto _ : state) {
    Torvane::CoreGameLogic::CoreRules::PathFinder finder(map, {0, 0}, {99, 99}, [&](const Tile& t) { return static_cast<bool>(blocked[static_cast<std::size_t>(t.X * 100 + t.Y)]); });
    benchmark::DoNotOptimize(finder.GetPathBetweenTiles());
  }
}
BENCHMARK(BM_PathSearchNoPath)->Unit(benchmark::kMicrosecond);

// One land mass of 100 x 100.
void BM_FloodFill100(benchmark::State& state) {
  Testing::TestStateBuilder b(100, 100);
  for (auto _ : state) {
    AreasDeterminate areas(b.State());
    CoreGame::TileSet land, water;
    areas.SplitLandArea({50, 50}, land, water);
    benchmark::DoNotOptimize(land);
  }
}
BENCHMARK(BM_FloodFill100)->Unit(benchmark::kMicrosecond);

// The same fill into plain lists, as the bots' last-resort move asks it.
void BM_FloodFill100Lists(benchmark::State& state) {
  Testing::TestStateBuilder b(100, 100);
  for (auto _ : state) {
    AreasDeterminate areas(b.State());
    std::vector<Tile> land, water;
    areas.SplitLandArea({50, 50}, land, water);
    benchmark::DoNotOptimize(land);
  }
}
BENCHMARK(BM_FloodFill100Lists)->Unit(benchmark::kMicrosecond);

// A player who has explored all 10,000 tiles of a 100 x 100 map, with 4 cities and 20 units.
void BM_TerritoryUpdate10kExplored(benchmark::State& state) {
  Testing::TestStateBuilder b(100, 100);
  b.Settings().Core->CommandCoreParameters->ExploreCity = 2;
  b.UnitKind(UnitTypeEnum::Warrior, {.Explore = 2});
  auto player = b.AddPlayer("A");
  for (std::int32_t i = 0; i < 4; ++i) b.AddCity(*player, {10 + 20 * i, 50}, 2);
  for (std::int32_t i = 0; i < 20; ++i) b.AddUnit(*player, UnitTypeEnum::Warrior, {5 * i, 5 * i});
  player->ExploredTerritory = CalculateUtils::GetAllTilesForMap(*b.State().Map);
  for (auto _ : state) TerritoriesRules::UpdateAllTerritories(b.State(), *player);
  state.counters["explored"] = static_cast<double>(player->ExploredTerritory.Count());
}
BENCHMARK(BM_TerritoryUpdate10kExplored)->Unit(benchmark::kMicrosecond);

// The validation of one move on a 100 x 100 map crowded like a late match: 8 players of 100
// units each (speed 2), every unit of the first player asked about a tile two steps away.
void BM_MoveValidation(benchmark::State& state) {
  Testing::TestStateBuilder b(100, 100);
  b.UnitKind(UnitTypeEnum::Warrior, {.Speed = 2});
  std::vector<std::shared_ptr<CoreGame::Player>> players;
  for (const char* id : {"A", "B", "C", "D", "E", "F", "G", "H"}) players.push_back(b.AddPlayer(id));
  std::uint32_t next = 12345;
  const auto draw = [&](std::int32_t n) { return static_cast<std::int32_t>((next = next * 1103515245u + 12345u) >> 16) % n; };
  std::vector<std::shared_ptr<CoreGame::Unit>> movers;
  for (const auto& player : players) {
    player->VisibleTerritory = CalculateUtils::GetAllTilesForMap(*b.State().Map);
    for (int i = 0; i < 100; ++i) {
      auto unit = b.AddUnit(*player, UnitTypeEnum::Warrior, {2 + draw(96), 2 + draw(96)});
      unit->RoundData->StartRoundPosition = unit->Position;
      if (player == players.front()) movers.push_back(unit);
    }
  }
  std::size_t valid = 0;
  for (auto _ : state) {
    valid = 0;
    for (const auto& unit : movers) {
      MoveUnitBlockReason reason = MoveUnitBlockReason::Ok;
      valid += MoveUnitRules::ValidateMove(b.State(), unit->PlayerId, unit->Id, unit->Position + Tile(2, 1), reason) ? 1 : 0;
    }
  }
  state.counters["valid"] = static_cast<double>(valid);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(movers.size()));
}
BENCHMARK(BM_MoveValidation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
