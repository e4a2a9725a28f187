// Benchmarks of the tile rules: the action catalogue of every tile a player owns, and the
// automatic roads of an upkeep for a player with many cities.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/enums/TechnologyEnum.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/roads/AutoRoadsRules.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"
#include "rules/utils/CalculateUtils.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using namespace Torvane::CoreGameLogic::CoreRules;

// A 30 x 30 grassland with every building kind of the shipped table's shape (no requirements),
// every gathering and terraforming kind, a resource on every third tile, and player A owning
// nine cities of radius 2 in a 3 x 3 grid.
struct Country {
  Testing::TestStateBuilder b{30, 30};
  std::shared_ptr<Player> a;
  Country() {
    auto& core = *b.Settings().Core;
    core.ResourceGatheringSettings.emplace();
    for (int t = 1; t <= 11; ++t) {
      core.ResourceGatheringSettings->Add(static_cast<CoreGameEnums::ResourceGatheringTypeEnum>(t),
                                          std::make_shared<ResourceGatheringAttribute>(2, 1, 1));
    }
    core.TerraformingSettings.emplace();
    for (int t = 1; t <= 8; ++t) {
      core.TerraformingSettings->Add(static_cast<CoreGameEnums::TerraformingTypeEnum>(t),
                                     std::make_shared<TerraformingAttribute>(2));
    }
    for (int k = 1; k <= 20; ++k) b.BuildingKind(static_cast<CoreGameEnums::BuildingTypeEnum>(k)).Cost = 3;
    core.Cities = std::make_shared<GameSettings::Core::CitySettings>();
    core.Cities->Levels.emplace();
    for (int food : {50, 50, 0}) {
      auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
      row->FoodForUp = food;
      core.Cities->Levels->push_back(row);
    }
    for (int x = 0; x < 30; ++x) {
      for (int y = 0; y < 30; ++y) {
        if ((x + y) % 3 == 0) b.Resource({x, y}, Map::ResourceTypeEnum::Fruits);
      }
    }
    a = b.AddPlayer("A");
    b.AddPlayer("B");
    for (int cx = 4; cx < 30; cx += 10) {
      for (int cy = 4; cy < 30; cy += 10) {
        b.AddCity(*a, {cx, cy}, 2);
        b.State().Map->MapCells.Get(Tile(cx, cy))->HaveRoad = true;
      }
    }
    a->Coins.SetValue(100);
    a->Technologies.Add(CoreGameEnums::TechnologyEnum::Roads);
    a->Technologies.Add(CoreGameEnums::TechnologyEnum::Foraging);
    a->VisibleTerritory = CalculateUtils::GetAllTilesForMap(*b.State().Map);
  }
};

void BM_AvailableActionsOfOwnedTiles(benchmark::State& state) {
  Country c;
  std::size_t actions = 0;
  for (auto _ : state) {
    actions = 0;
    for (const auto& tile : c.a->OwnedTerritory) {
      actions += TileActionFactory::GetAvailableActionsOnTile(c.b.State(), c.a->Id, tile).size();
    }
    benchmark::DoNotOptimize(actions);
  }
  state.counters["tiles"] = static_cast<double>(c.a->OwnedTerritory.Count());
  state.counters["actions"] = static_cast<double>(actions);
}
BENCHMARK(BM_AvailableActionsOfOwnedTiles)->Unit(benchmark::kMicrosecond);

// The first upkeep of a player with nine unlinked cities: one road, then the links recounted.
void BM_AutoRoadsFirstUpkeep(benchmark::State& state) {
  std::unique_ptr<Country> c;
  for (auto _ : state) {
    state.PauseTiming();
    c = std::make_unique<Country>();  // the previous match is freed here too, untimed
    state.ResumeTiming();
    auto events = AutoRoadsRules::Calculate(c->b.State(), nullptr);
    benchmark::DoNotOptimize(events);
  }
}
BENCHMARK(BM_AutoRoadsFirstUpkeep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
