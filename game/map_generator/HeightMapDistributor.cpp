/*
 * Builds terraces by peeling land inwards: the ground without its shore, then the inside of that,
 * then the inside again, where a few peaks are drawn. Later passes overwrite earlier ones, so they
 * must run from the outside in.
 */
#include "map_generator/HeightMapDistributor.h"

#include <algorithm>

#include "app_base/RandomGenerator.h"
#include "map_generator/PlaceUtils.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::TileSet;
using Core::RandomGenerator;

void HeightMapDistributor::Create() {
  for (const Continent& c : ctx_.Structure.Continents) SetHeightsOnContinent(c);
}

// Neighbours beyond the map do not count, so a tile on the map edge can still be inner.
TileSet HeightMapDistributor::GetInnerInternalTiles(const TileSet& set) const {
  TileSet inner;
  for (const Tile& t : set) {
    const auto around = PlaceUtils::GetSurroundTiles(t, ctx_.Map.Width, ctx_.Map.Height, 1, false);
    if (std::all_of(around.begin(), around.end(), [&](const Tile& n) { return set.Contains(n); })) inner.Add(t);
  }
  return inner;
}

void HeightMapDistributor::SetHeightsOnContinent(const Continent& c) {
  TileSet nearLakes;
  for (const Tile& lake : c.LakeTiles) {
    for (const Tile& n : PlaceUtils::GetSurroundTiles(lake, ctx_.Map.Width, ctx_.Map.Height, 1, false)) {
      if (c.GroundTiles.Contains(n)) nearLakes.Add(n);
    }
  }
  const TileSet inner = TileSet::Substruct(TileSet::Substruct(c.GroundTiles, c.CostTiles), nearLakes);
  auto setHeight = [&](const TileSet& set, float h) {
    for (const Tile& t : set) ctx_.CellAt(t).Height = h;
  };
  setHeight(inner, 1.0f);
  const TileSet innerInner = GetInnerInternalTiles(inner);
  setHeight(innerInner, 2.0f);

  const TileSet core = GetInnerInternalTiles(innerInner);
  // An empty core makes the count 0, so the loop below does not draw an index from an empty set.
  const std::int32_t count = std::min(RandomGenerator::GetRandom(MaxTopPerContinent), core.Count());
  TileSet peaks;
  for (std::int32_t i = 0; i < count; ++i) peaks.Add(core[RandomGenerator::GetRandom(core.Count())]);
  setHeight(peaks, 3.0f);

  // Noise comes last because setHeight assigns and would wipe it out; a peak ends at 3 or 4.
  for (const Tile& t : c.GroundTiles) {
    ctx_.CellAt(t).Height += static_cast<float>(RandomGenerator::GetRandomFromInterval(0, 1));
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
