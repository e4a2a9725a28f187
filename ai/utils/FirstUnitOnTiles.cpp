/*
 * Finds the first unit on a tile by joining two tables made once with a live walk over the owner's
 * units. The constructor splits the other players by their place before or after the owner, and At
 * asks in that same order, which gives the unit a full walk would meet first.
 */
#include "ai/utils/FirstUnitOnTiles.h"

#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

FirstUnitOnTiles::FirstUnitOnTiles(const GameState& gameState, const Player& owner)
    : gameState_(gameState),
      owner_(owner),
      grid_(gameState.Map->Width, gameState.Map->Height),
      before_(grid_.Cells(), nullptr),
      after_(grid_.Cells(), nullptr) {
  bool ownerPassed = false;
  for (const auto& [pid, player] : gameState.Players) {
    // The owner is recognised by address, not by id; a copy of the record would not match and its
    // units would be marked as another player's.
    if (player.get() == &owner_) {
      ownerPassed = true;
      continue;
    }
    auto& first = ownerPassed ? after_ : before_;
    for (const auto& [id, unit] : player->Units) {
      if (!grid_.Contains(unit->Position)) continue;
      const Unit*& cell = first[grid_.Cell(unit->Position)];
      if (cell == nullptr) cell = unit.get();
    }
  }
}

const FirstUnitOnTiles::Unit* FirstUnitOnTiles::At(const Tile& tile) const {
  if (!grid_.Contains(tile)) {
    std::shared_ptr<Unit> unit;
    return CommonsEntity::CoreGame::GameStateExtention::HasUnitOnTile(gameState_, tile, unit) ? unit.get() : nullptr;
  }
  const std::size_t cell = grid_.Cell(tile);
  // A unit of an earlier player wins over the owner's, and the owner's over after_.
  if (before_[cell] != nullptr) return before_[cell];
  for (const auto& [id, unit] : owner_.Units) {
    if (unit->Position == tile) return unit.get();
  }
  return after_[cell];
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
