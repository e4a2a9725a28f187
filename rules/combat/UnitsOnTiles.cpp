/*
 * Groups a match's units by tile, so that each later question costs one hash lookup. A tile keeps
 * two parallel lists, its units and their owners' ids.
 */
#include "rules/combat/UnitsOnTiles.h"

#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules {

UnitsOnTiles::UnitsOnTiles(const CommonsEntity::CoreGame::GameState& gameState) {
  for (const auto& [id, player] : gameState.Players) {
    for (const auto& [unitId, unit] : player->Units) {
      Stand& stand = tiles_[unit->Position];
      stand.Units.push_back(unit);
      // Points at the player's own Id rather than a copy, so the players must outlive this index.
      stand.Owners.push_back(&player->Id);
    }
  }
}

const UnitsOnTiles::UnitList& UnitsOnTiles::At(const Tile& tile) const {
  // One shared empty list lets an empty tile be answered by reference.
  static const UnitList none;
  const auto it = tiles_.find(tile);
  return it == tiles_.end() ? none : it->second.Units;
}

bool UnitsOnTiles::HasEnemy(const CommonsEntity::CoreGame::PlayerId& me, const Tile& tile) const {
  const auto it = tiles_.find(tile);
  if (it == tiles_.end()) return false;
  for (const auto* owner : it->second.Owners) {
    if (!(*owner == me)) return true;
  }
  return false;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
