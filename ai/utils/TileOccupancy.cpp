#include "ai/utils/TileOccupancy.h"

#include <algorithm>

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

bool TileOccupancy::Unchanged() const {
  if (!built_ || gameState_.Map->Width != width_ || gameState_.Map->Height != height_) return false;
  std::size_t at = 0;
  const auto same = [&](const void* record, const Tile& position) {
    if (at >= placedAtBuild_.size()) return false;
    const auto& [was, wasAt] = placedAtBuild_[at++];
    return was == record && wasAt == position;
  };
  for (const auto& [pid, player] : gameState_.Players) {
    for (const auto& [id, unit] : player->Units) {
      if (!same(unit.get(), unit->Position)) return false;
    }
    for (const auto& [id, city] : player->Cities) {
      if (!same(city.get(), city->Position)) return false;
    }
  }
  return at == placedAtBuild_.size();
}

void TileOccupancy::Refresh() {
  if (!Unchanged()) Build();
}

void TileOccupancy::Build() {
  const auto& map = *gameState_.Map;
  if (!built_ || width_ != map.Width || height_ != map.Height) {
    width_ = map.Width > 0 && map.Height > 0 ? map.Width : 0;
    height_ = width_ > 0 ? map.Height : 0;
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Cell());
    touched_.clear();
  }
  for (const std::size_t at : touched_) cells_[at] = Cell();
  touched_.clear();
  units_.clear();
  outsideUnits_.clear();
  outsideCities_.clear();
  placedAtBuild_.clear();
  built_ = true;
  ++generation_;
  const auto place = [&](const Tile& tile) -> Cell* {
    if (tile.X < 0 || tile.Y < 0 || tile.X >= width_ || tile.Y >= height_) return nullptr;
    const std::size_t at = static_cast<std::size_t>(tile.X) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(tile.Y);
    touched_.push_back(at);
    return &cells_[at];
  };
  for (const auto& [pid, player] : gameState_.Players) {
    const bool foreign = player->Id != me_;
    for (const auto& [id, unit] : player->Units) {
      placedAtBuild_.emplace_back(unit.get(), unit->Position);
      Cell* cell = place(unit->Position);
      if (cell == nullptr) {
        outsideUnits_.push_back({unit.get(), player.get()});
        continue;
      }
      const auto index = static_cast<std::int32_t>(units_.size());
      units_.push_back({unit.get(), player.get()});
      if (cell->firstUnit < 0) cell->firstUnit = index;
      if (foreign && cell->firstForeign < 0) cell->firstForeign = index;
    }
    for (const auto& [id, city] : player->Cities) {
      placedAtBuild_.emplace_back(city.get(), city->Position);
      if (Cell* cell = place(city->Position)) {
        cell->city = true;
      } else {
        outsideCities_.push_back(city->Position);
      }
    }
  }
}

const TileOccupancy::Cell* TileOccupancy::CellAt(const Tile& tile) const {
  if (tile.X < 0 || tile.Y < 0 || tile.X >= width_ || tile.Y >= height_) return nullptr;
  return &cells_[static_cast<std::size_t>(tile.X) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(tile.Y)];
}

const TileOccupancy::Placed* TileOccupancy::Outside(const Tile& tile, bool foreignOnly) const {
  for (const Placed& placed : outsideUnits_) {
    if (placed.unit->Position == tile && !(foreignOnly && placed.owner->Id == me_)) return &placed;
  }
  return nullptr;
}

const TileOccupancy::Unit* TileOccupancy::FirstUnit(const Tile& tile) const {
  const Cell* cell = CellAt(tile);
  if (cell == nullptr) {
    const Placed* placed = Outside(tile, false);
    return placed ? placed->unit : nullptr;
  }
  return cell->firstUnit < 0 ? nullptr : units_[static_cast<std::size_t>(cell->firstUnit)].unit;
}

const TileOccupancy::Unit* TileOccupancy::FirstForeignUnit(const Tile& tile, const Player** owner) const {
  const Cell* cell = CellAt(tile);
  const Placed* found = nullptr;
  if (cell == nullptr) {
    found = Outside(tile, true);
  } else if (cell->firstForeign >= 0) {
    found = &units_[static_cast<std::size_t>(cell->firstForeign)];
  }
  if (owner != nullptr) *owner = found ? found->owner : nullptr;
  return found ? found->unit : nullptr;
}

bool TileOccupancy::HasCity(const Tile& tile) const {
  if (const Cell* cell = CellAt(tile)) return cell->city;
  return std::find(outsideCities_.begin(), outsideCities_.end(), tile) != outsideCities_.end();
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
