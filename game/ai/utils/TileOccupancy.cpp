/*
 * Answers what stands on a tile by walking the state's players in table order on each call. Units
 * are found through each player's index of units by tile, while cities are compared one by one. No
 * answer is stored here, so a caller that keeps one compares Generation before using it again.
 */
#include "ai/utils/TileOccupancy.h"

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

// The sum is only good for comparing with an earlier one: two players with counts of 5 + 1 and 7 +
// 0 give 2 + 6 + 7 = 15, and any growth gives more.
std::uint64_t TileOccupancy::Generation() const {
  // Every count only grows, so the sum moves on with any of them.
  std::uint64_t changes = gameState_.Players.size();
  for (const auto& [pid, player] : gameState_.Players) {
    changes += player->UnitIndex.Changes(player->Units) + player->Cities.Revision();
  }
  return changes;
}

// The pointer does not keep the unit alive; it is good only while the player's table still holds
// that unit.
const TileOccupancy::Unit* TileOccupancy::FirstUnit(const Tile& tile) const {
  const Unit* first = nullptr;
  for (const auto& [pid, player] : gameState_.Players) {
    player->UnitIndex.Find(player->Units, tile, [&](const std::shared_ptr<Unit>& unit) {
      first = unit.get();
      return true;
    });
    if (first != nullptr) return first;
  }
  return nullptr;
}

const TileOccupancy::Unit* TileOccupancy::FirstForeignUnit(const Tile& tile, const Player** owner) const {
  // Cleared before the search, so a miss does not leave the caller with a player from an earlier
  // call.
  if (owner != nullptr) *owner = nullptr;
  for (const auto& [pid, player] : gameState_.Players) {
    if (player->Id == me_) continue;
    const Unit* first = nullptr;
    player->UnitIndex.Find(player->Units, tile, [&](const std::shared_ptr<Unit>& unit) {
      first = unit.get();
      return true;
    });
    if (first == nullptr) continue;
    if (owner != nullptr) *owner = player.get();
    return first;
  }
  return nullptr;
}

bool TileOccupancy::HasOwnUnit(const Tile& tile) const {
  for (const auto& [pid, player] : gameState_.Players) {
    if (player->Id == me_ && player->UnitIndex.Find(player->Units, tile, [](const auto&) { return true; })) return true;
  }
  return false;
}

bool TileOccupancy::HasCity(const Tile& tile) const {
  for (const auto& [pid, player] : gameState_.Players) {
    for (const auto& [id, city] : player->Cities) {
      if (city->Position == tile) return true;
    }
  }
  return false;
}

const TileOccupancy::City* TileOccupancy::FirstStandingCity(const Tile& tile) const {
  for (const auto& [pid, player] : gameState_.Players) {
    for (const auto& [id, city] : player->Cities) {
      // A destroyed city is passed over and the walk goes on, so a standing city later on the same
      // tile is still found.
      if (city->Position == tile && !city->IsDestroy.Get()) return city.get();
    }
  }
  return nullptr;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
