#include "rules/territories/AncientMapRules.h"

#include <algorithm>
#include <vector>

#include "app_base/RandomExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity;
using CoreGame::Tile;

namespace {
AncientMapRules::TileSet Block(const Tile& centre, std::int32_t radius, const Map::MapData& map) {
  return AroundTilesRules::GetAroundTiles(centre, GameSettings::RangeEntity(0, radius), map);
}
}  // namespace

void AncientMapRules::OpenAncientMap(const CoreGame::GameState& gameState, const CoreGame::City& city) {
  CoreGame::Player& owner = *gameState.Players.At(city.PlayerId);
  owner.OneTimeVisibleTerritory.Add(GetOpeningTiles(gameState, owner, city));
}

AncientMapRules::TileSet AncientMapRules::GetOpeningTiles(const CoreGame::GameState& gameState,
                                                         const CoreGame::Player& player, const CoreGame::City& city) {
  const Map::MapData& map = *gameState.Map;
  Core::RandomExtension random(city.RandomStartIndex);
  const auto& explored = player.ExploredTerritory;
  const std::int32_t count = explored.Count();
  // Distinct explored tiles: a set read from an older state may hold repeats, which must not
  // count twice towards "all explored" or "more than half".
  const std::int32_t cells = map.MapCells.CellsCount();
  std::int32_t distinct = 0;
  {
    const std::int32_t h = map.MapCells.height;
    std::vector<bool> seen(static_cast<std::size_t>(cells > 0 ? cells : 0), false);
    for (const Tile& t : explored) {
      if (t.X < 0 || t.Y < 0 || t.X >= map.MapCells.width || t.Y >= h) continue;
      const std::size_t at = static_cast<std::size_t>(t.X) * static_cast<std::size_t>(h) + static_cast<std::size_t>(t.Y);
      if (!seen[at]) {
        seen[at] = true;
        ++distinct;
      }
    }
  }
  if (distinct == cells) return TileSet();
  Tile centre;
  if (distinct > cells / 2) {
    centre = explored[random.GetRandom(count)];
  } else if (random.GetRandom(100) == 0) {
    return GetNearestUnExploredTiles(gameState, player, 3, random);
  } else {
    std::vector<Tile> capitals = map.CapitalPositions;
    for (const auto& [id, own] : player.Cities) {
      const auto it = std::find(capitals.begin(), capitals.end(), own->Position);
      if (it != capitals.end()) capitals.erase(it);
    }
    centre = capitals.empty() ? Tile::None : capitals[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(capitals.size())))];
  }
  return Block(centre, 3, map);
}

// The frontier list is, for each explored tile in order, its ring 0..r+1 with the first
// occurrences removed once per entry of the explored tiles' rings 0..r and once per owned tile.
// Removing the first occurrence k times leaves a tile's occurrences after its first k, whatever
// the order of the removals, so the list is walked once to count the survivors and once more to
// find the drawn one, without building it.
AncientMapRules::TileSet AncientMapRules::GetNearestUnExploredTiles(const CoreGame::GameState& gameState,
                                                                   const CoreGame::Player& player, std::int32_t size,
                                                                   Core::RandomExtension& random) {
  const Map::MapData& map = *gameState.Map;
  const std::int32_t r = static_cast<std::int32_t>(static_cast<float>(size) * 0.5f);
  const std::int32_t w = map.Width, h = map.Height;
  const std::size_t cells = static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0);
  auto at = [h](std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(h) + static_cast<std::size_t>(y);
  };
  std::vector<std::int32_t> removals(cells, 0);
  for (const Tile& e : player.ExploredTerritory) {
    AroundTilesRules::ForEachAroundTile(e.X, e.Y, 0, r, w, h, [&](std::int32_t x, std::int32_t y) { ++removals[at(x, y)]; });
  }
  for (const Tile& o : player.OwnedTerritory) {
    if (o.X >= 0 && o.Y >= 0 && o.X < w && o.Y < h) ++removals[at(o.X, o.Y)];
  }
  std::vector<std::int32_t> seen(cells, 0);
  // Calls f(tile) for each surviving entry in list order until f answers true.
  auto survivors = [&](auto&& f) {
    std::fill(seen.begin(), seen.end(), 0);
    for (const Tile& e : player.ExploredTerritory) {
      bool stop = false;
      AroundTilesRules::ForEachAroundTile(e.X, e.Y, 0, r + 1, w, h, [&](std::int32_t x, std::int32_t y) {
        if (stop) return;
        const std::size_t i = at(x, y);
        if (++seen[i] > removals[i]) stop = f(Tile(x, y));
      });
      if (stop) return;
    }
  };
  std::int32_t count = 0;
  survivors([&](const Tile&) {
    ++count;
    return false;
  });
  if (count == 0) return TileSet();
  const std::int32_t pick = random.Range(0, count);
  Tile chosen;
  std::int32_t index = 0;
  survivors([&](const Tile& t) {
    if (index++ != pick) return false;
    chosen = t;
    return true;
  });
  return Block(chosen, r + 1, map);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
