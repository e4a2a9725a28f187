// Deep copies and the packed form of mid-game match states: the turn engine copies a whole
// state several times per turn and per bot, and rooms and saves carry it packed.
//
// Run: build/<release>/bench/model_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "ShippedSettings.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;
using Torvane::Utils::Serializable::BinarySerialization;

// Sizes one generated match on a square map of Size x Size tiles. MidGame divides Size by Players
// and then uses the quotient as a divisor, so Players must lie between 1 and Size.
struct Shape {
  int Size;
  int Players;
  int UnitsPerPlayer;
  int CitiesPerPlayer;
};

constexpr Shape kSmall{30, 4, 20, 4};   // 80 units, 16 cities
constexpr Shape kLarge{100, 8, 38, 6};  // 304 units, 48 cities

// A mid-game state: players in bands of the map, each with cities (territory, level, buildings,
// roads), units with their three attribute records, researched technologies, and explored and
// visible areas over its band. With `realSettings` the default settings snapshot replaces the
// builder's small one.
std::shared_ptr<ServerGameState> MidGame(const Shape& shape, bool realSettings) {
  Testing::TestStateBuilder b(shape.Size, shape.Size);
  b.Terrain({0, 0}, {shape.Size - 1, 1}, Map::TerrainTypeEnum::ShallowWater);
  b.State().GameInfo->MaxPlayers = shape.Players;
  const std::array<UnitTypeEnum, 4> kinds{UnitTypeEnum::Warrior, UnitTypeEnum::Archer, UnitTypeEnum::Spearman,
                                          UnitTypeEnum::Mercenary};
  const std::array<TechnologyEnum, 6> techs{TechnologyEnum::Hunting, TechnologyEnum::Fishing,
                                            TechnologyEnum::Foraging, TechnologyEnum::Armories,
                                            TechnologyEnum::Farms, TechnologyEnum::Mines};
  // Whole rows per player, rounded down: 30 / 4 gives 7 and 100 / 8 gives 12. The rows left over,
  // 28 to 29 or 96 to 99, get no cities or units.
  const int band = shape.Size / shape.Players;
  for (int p = 0; p < shape.Players; ++p) {
    auto player = b.AddPlayer(PlayerId(0x1000 + p), p == 0 ? TypePlayerEnum::User : TypePlayerEnum::Bot);
    const int y0 = p * band;
    std::shared_ptr<City> previous;
    for (int c = 0; c < shape.CitiesPerPlayer; ++c) {
      // Multiplying before dividing spreads the cities over the whole width: four on 30 tiles land
      // at x = 2, 9, 17 and 24. A player's cities share one row, which the straight roads below
      // rely on.
      const Tile at((c * shape.Size) / shape.CitiesPerPlayer + 2, y0 + band / 2);
      auto city = b.AddCity(*player, at);
      city->Level.Set(2);
      city->Food.Set(3);
      b.AddBuilding(*city, BuildingTypeEnum::Farm, at + Tile(1, 0));
      b.AddBuilding(*city, BuildingTypeEnum::Port, at + Tile(0, 1));
      // The first city has no road. Each later one holds the road from the city before it, both
      // end tiles included: x = 2 to x = 9 makes eight tiles.
      if (previous) {
        std::vector<Tile> road;
        for (int x = previous->Position.X; x <= at.X; ++x) road.emplace_back(x, at.Y);
        city->Roads.push_back(std::make_shared<CityRoad>(previous->Id(), city->Id(),
                                                         PhaseEvents::Items::TypeTargetEndRoad::City, road));
      }
      previous = city;
    }
    for (int u = 0; u < shape.UnitsPerPlayer; ++u) {
      // Units fill a row and wrap to the next, with % band keeping them inside the player's rows.
      // Both shapes have fewer units than columns, so here they all stand on row y0.
      auto unit = b.AddUnit(*player, kinds[u % kinds.size()], Tile(u % shape.Size, y0 + (u / shape.Size) % band));
      unit->RealAttribute->Health -= u % 3;
    }
    for (auto t : techs) player->Technologies.Add(t);
    // Runs two rows past the band, so neighbours' areas overlap, and stops at the map's edge. On
    // the small shape player 0 explores rows 0 to 8, 270 tiles, and sees the 135 with even x.
    for (int y = y0; y < std::min(shape.Size, y0 + band + 2); ++y) {
      for (int x = 0; x < shape.Size; ++x) {
        player->ExploredTerritory.Add(Tile(x, y));
        if (x % 2 == 0) player->VisibleTerritory.Add(Tile(x, y));
      }
    }
  }
  auto state = b.StatePtr();
  // Swapped only after the records are built, so both variants carry the same match and differ in
  // settings alone.
  if (realSettings) {
    auto settings = BenchSupport::ShippedSettings();
    if (!settings) throw std::runtime_error("the default settings files could not be read");
    state->GameSettings = settings;
  }
  return state;
}

// The source is built before the timed loop. Each copy is destroyed at the end of its iteration,
// so the time covers freeing a state as well as copying it.
void CopyState(benchmark::State& st, const Shape& shape, bool realSettings) {
  const auto source = MidGame(shape, realSettings);
  for (auto _ : st) {
    auto copy = BinarySerialization::GetCopy(source);
    benchmark::DoNotOptimize(copy);
  }
}

void WritePacked(benchmark::State& st, const Shape& shape, bool realSettings) {
  const auto source = MidGame(shape, realSettings);
  std::size_t size = 0;
  for (auto _ : st) {
    auto text = BinarySerialization::Serialization(source, true);
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  st.counters["packed_bytes"] = static_cast<double>(size);
}

void ReadPacked(benchmark::State& st, const Shape& shape, bool realSettings) {
  // The flag must match the one given to Deserialization below. The source state is a temporary,
  // and only its text is kept.
  const auto text = BinarySerialization::Serialization(MidGame(shape, realSettings), true);
  for (auto _ : st) {
    auto state = BinarySerialization::Deserialization<std::shared_ptr<ServerGameState>>(text, true);
    benchmark::DoNotOptimize(state);
  }
  st.counters["packed_bytes"] = static_cast<double>(text.size());
}

// "Settings": with the default settings snapshot (what a match really carries);
// "Records": with the builder's small snapshot, the match records alone.
BENCHMARK_CAPTURE(CopyState, 30x30_Settings, kSmall, true)->Unit(benchmark::kMicrosecond);
// Set against the Settings case of the same size, this shows what the default snapshot adds to a
// copy.
BENCHMARK_CAPTURE(CopyState, 30x30_Records, kSmall, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyState, 100x100_Settings, kLarge, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyState, 100x100_Records, kLarge, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WritePacked, 30x30_Settings, kSmall, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPacked, 30x30_Settings, kSmall, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WritePacked, 100x100_Settings, kLarge, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPacked, 100x100_Settings, kLarge, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
