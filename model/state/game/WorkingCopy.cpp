#include "model/state/game/WorkingCopy.h"

#include <algorithm>
#include <vector>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"

namespace Torvane::CommonsEntity::CoreGame {

using Map::Cell;
using Map::MapCells;
using Torvane::Utils::Serializable::BinarySerialization;

namespace {

// Whether every position of the grid holds a cell of its own: no null, and no cell at two
// positions (only a cell referenced more than once can be).
bool CellsStandAlone(const MapCells& cells) {
  std::vector<const Cell*> shared;
  for (const auto& cell : cells.MapTile) {
    if (!cell) return false;
    if (cell.use_count() > 1) shared.push_back(cell.get());
  }
  std::sort(shared.begin(), shared.end());
  return std::adjacent_find(shared.begin(), shared.end()) == shared.end();
}

}  // namespace

std::shared_ptr<ServerGameState> WorkingCopy::Make(const ServerGameState& source) {
  ServerGameState view = source;
  view.GameSettings = nullptr;
  const std::shared_ptr<Map::MapData> map = source.Map;
  const bool blockCells = map && map->MapCells.ShapeError().empty() && CellsStandAlone(map->MapCells);
  if (blockCells) {
    // The map without its cells goes through the record copy; the cells follow as values.
    auto shell = std::make_shared<Map::MapData>(*map);
    shell->MapCells = MapCells();
    view.Map = shell;
  }
  auto copy = std::make_shared<ServerGameState>(BinarySerialization::GetCopy(view));
  copy->GameSettings = source.GameSettings;
  if (blockCells) {
    const auto& from = map->MapCells.MapTile;
    const std::size_t n = from.size();
    std::shared_ptr<Cell[]> block(new Cell[n]);
    auto& to = copy->Map->MapCells;
    to.MapTile.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      block[i] = *from[i];
      to.MapTile[i] = std::shared_ptr<Cell>(block, &block[i]);
    }
    to.width = map->MapCells.width;
    to.height = map->MapCells.height;
  }
  return copy;
}

}  // namespace Torvane::CommonsEntity::CoreGame
