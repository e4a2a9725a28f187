#include "ai/utils/FirstUnitOnTiles.h"

#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

FirstUnitOnTiles::FirstUnitOnTiles(const GameState& gameState, const Player& owner, const std::vector<Tile>& asked)
    : gameState_(gameState), owner_(owner), grid_(gameState.Map->Width, gameState.Map->Height) {
  if (asked.empty()) return;
  placeOf_.assign(grid_.Cells(), -1);
  for (const Tile& tile : asked) {
    if (!grid_.Contains(tile) || placeOf_[grid_.Cell(tile)] >= 0) continue;
    placeOf_[grid_.Cell(tile)] = static_cast<std::int32_t>(asked_.size());
    asked_.push_back({tile});
  }
  bool ownerPassed = false;
  for (const auto& [pid, player] : gameState.Players) {
    if (player.get() == &owner_) {
      ownerPassed = true;
      continue;
    }
    for (const auto& [id, unit] : player->Units) {
      if (!grid_.Contains(unit->Position)) continue;
      const std::int32_t place = placeOf_[grid_.Cell(unit->Position)];
      if (place < 0) continue;
      Asked& entry = asked_[static_cast<std::size_t>(place)];
      const Unit*& first = ownerPassed ? entry.after : entry.before;
      if (first == nullptr) first = unit.get();
    }
  }
}

const FirstUnitOnTiles::Unit* FirstUnitOnTiles::At(const Tile& tile) const {
  const std::int32_t place = placeOf_.empty() || !grid_.Contains(tile) ? -1 : placeOf_[grid_.Cell(tile)];
  if (place < 0) {
    std::shared_ptr<Unit> unit;
    return CommonsEntity::CoreGame::GameStateExtention::HasUnitOnTile(gameState_, tile, unit) ? unit.get() : nullptr;
  }
  const Asked& entry = asked_[static_cast<std::size_t>(place)];
  if (entry.before != nullptr) return entry.before;
  for (const auto& [id, unit] : owner_.Units) {
    if (unit->Position == tile) return unit.get();
  }
  return entry.after;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
