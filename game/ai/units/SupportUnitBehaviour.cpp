#include "ai/units/SupportUnitBehaviour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ai/core/AiLogger.h"
#include "app_base/RandomGenerator.h"
#include "data_keepers/CheckedBuild.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGrid.h"
#include "model/state/player/Player.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;

namespace {

constexpr bool kCheckNearestEnemies = Common::kCheckedBuild;

// How many of the nearest enemy tiles a unit tries to approach safely, and how many it tries
// anyway before the whole list is ordered.
constexpr std::size_t kNearestTried = 5;
constexpr std::size_t kNearestHead = 16;

}  // namespace

void SupportUnitBehaviour::Action(const Units& supportUnit) {
  for (const auto& unit : supportUnit) DoAction(*unit);
}

void SupportUnitBehaviour::DoAction(Unit& unit) {
  if (IsProtectingCity(unit)) return;
  PrepareEnemiesCollection();
  if (IsUnitCanCaptureEnemyCity(unit)) {
    CaptureCity(unit);
    return;
  }
  if (IsCanCaptureRuin(unit)) {
    CaptureRuinAction(unit);
    return;
  }
  const bool threatened = HasEnemyUnitInSquaresTile(unit.Position, 2);
  AiLogger::Log(UnitSource(unit), std::string("has enemy unit in 2 ring = ") + AiLogger::BoolText(threatened));
  Tile ruin = Tile::None;
  if (threatened) {
    TrySelectSafetyTile(unit);
  } else if (IsHasRuinNear(unit, ruin)) {
    AiLogger::Log(UnitSource(unit), "move to ruin in pos: " + ruin.ToString());
    MoveToTile(unit, ruin);
  } else {
    MoveToClosestEnemyCityOrUnit(unit);
  }
}

// Each tile once, at its first record in the walk (per enemy: cities, then units). The
// collection is made again only when the enemies' units or cities changed (their indexes and
// tables tell so); every unit starts from it in its collection order.
void SupportUnitBehaviour::PrepareEnemiesCollection() {
  const std::uint64_t generation = EnemiesGeneration();
  if (enemiesCollectedValid && generation == enemiesGeneration) return;
  enemiesCollectedValid = true;
  enemiesGeneration = generation;
  CollectEnemiesTiles(enemiesCollected);
  enemiesNearest.Build(enemiesCollected, CommonsEntity::Map::MapGrid(gameState.Map->Width, gameState.Map->Height));
}

// Every count only grows, so the sum moves on with any of them.
std::uint64_t SupportUnitBehaviour::EnemiesGeneration() const {
  std::uint64_t changes = player.PlayerAlliances.Enemies.size();
  for (const auto& enemy : player.PlayerAlliances.Enemies) {
    changes += enemy->UnitIndex.Changes(enemy->Units) + enemy->Cities.Revision();
  }
  return changes;
}

// A tile of the map is marked in a grid stamped anew for each collection; the rare tiles outside
// it are looked up in a list.
void SupportUnitBehaviour::CollectEnemiesTiles(std::vector<Tile>& tiles) {
  tiles.clear();
  enemiesOutside.clear();
  const CommonsEntity::Map::MapGrid grid(gameState.Map->Width, gameState.Map->Height);
  if (enemiesMarks.size() != grid.Cells()) enemiesMarks.assign(grid.Cells(), 0);
  if (++enemiesStamp == 0) {
    std::fill(enemiesMarks.begin(), enemiesMarks.end(), 0);
    enemiesStamp = 1;
  }
  const auto add = [&](const Tile& tile) {
    if (grid.Contains(tile)) {
      auto& mark = enemiesMarks[grid.Cell(tile)];
      if (mark == enemiesStamp) return;
      mark = enemiesStamp;
    } else {
      if (std::find(enemiesOutside.begin(), enemiesOutside.end(), tile) != enemiesOutside.end()) return;
      enemiesOutside.push_back(tile);
    }
    tiles.push_back(tile);
  };
  for (const auto& enemy : player.PlayerAlliances.Enemies) {
    for (const auto& [id, city] : enemy->Cities) add(city->Position);
    for (const auto& [id, unit] : enemy->Units) add(unit->Position);
  }
}

bool SupportUnitBehaviour::HasEnemyUnitInSquaresTile(const Tile& position, std::int32_t radius) const {
  return HasEnemyUnitInSquaresTile(Occupancy(), position, radius);
}

bool SupportUnitBehaviour::HasEnemyUnitInSquaresTile(const Utils::TileOccupancy& occupied, const Tile& position,
                                                     std::int32_t radius) const {
  // The tiles 1 to `radius` away inside the map.
  const std::int32_t x0 = std::max(0, position.X - radius), y0 = std::max(0, position.Y - radius);
  const std::int32_t x1 = std::min(gameState.Map->Width - 1, position.X + radius);
  const std::int32_t y1 = std::min(gameState.Map->Height - 1, position.Y + radius);
  return occupied.AnyForeignTileIn(x0, y0, x1 - x0 + 1, y1 - y0 + 1, [&](const Tile& tile, const Player& owner) {
    return tile != position && owner.TypePlayer != TypePlayerEnum::CityBot;
  });
}

void SupportUnitBehaviour::TrySelectSafetyTile(Unit& unit) {
  const auto paths = WalkableTiles(unit);
  std::vector<Tile> safe;
  const auto& occupied = Occupancy();
  for (const auto& end : paths) {
    if (!HasEnemyUnitInSquaresTile(occupied, end, 2)) safe.push_back(end);
  }
  Tile tile;
  std::string text;
  if (!safe.empty()) {
    tile = safe[static_cast<std::size_t>(Torvane::Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(safe.size())))];
    text = "moving to safety tile " + tile.ToString();
  } else if (!paths.empty()) {
    tile = paths[static_cast<std::size_t>(
        Torvane::Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(paths.size())))];
    text = "can't find safety tile. Move To random tile " + tile.ToString();
  } else {
    return;
  }
  AiLogger::Log(UnitSource(unit), text);
  MoveToTile(unit, tile);
}

bool SupportUnitBehaviour::IsHasRuinNear(const Unit& unit, Tile& ruinPosition) const {
  ruinPosition = GetRuinsNearUnit(unit);
  return ruinPosition != Tile::None;
}

// The enemies' tiles nearest first from where the unit stood: the five nearest are ordered on
// their own, then the first sixteen, and the whole list only when none of those takes the unit
// (each head is the head of the whole order).
void SupportUnitBehaviour::MoveToClosestEnemyCityOrUnit(Unit& unit) {
  if (enemiesCollected.empty()) {
    AiLogger::Log(UnitSource(unit), "where is no enemies");
    return;
  }
  const Tile from = unit.Position;
  NearestEnemies(from, kNearestTried, nearestEnemies);
  for (const Tile tile : nearestEnemies) {
    AiLogger::Log(UnitSource(unit), "try move to closest unit" + tile.ToString());
    if (HasEnemyUnitInSquaresTile(tile, 1)) continue;
    if (MoveToTile(unit, tile)) {
      AiLogger::Log(UnitSource(unit), "move to closest unit in tile" + tile.ToString());
      return;
    }
  }
  const auto moveAnyway = [&](const Tile& tile) {
    AiLogger::Log(UnitSource(unit), "can't move safely move anyway to closest enemy tile" + tile.ToString());
    return MoveToTile(unit, tile);
  };
  NearestEnemies(from, kNearestHead, nearestEnemies);
  for (const Tile& tile : nearestEnemies) {
    if (moveAnyway(tile)) return;
  }
  if (enemiesCollected.size() > kNearestHead) {
    enemiesTiles = enemiesCollected;
    nearestFirst.Sort(enemiesTiles, from);
    for (auto tile = enemiesTiles.begin() + static_cast<std::ptrdiff_t>(kNearestHead); tile != enemiesTiles.end(); ++tile) {
      if (moveAnyway(*tile)) return;
    }
  }
  MoveToWaterTile(unit);
}

void SupportUnitBehaviour::NearestEnemies(const Tile& from, std::size_t count, std::vector<Tile>& first) {
  enemiesNearest.First(from, count, first);
  if (kCheckNearestEnemies) {
    std::vector<Tile> scanned;
    nearestFirst.First(enemiesCollected, from, count, scanned);
    if (scanned != first) throw std::logic_error("the enemies' index answers the nearest to " + from.ToString() + " otherwise than a scan");
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
