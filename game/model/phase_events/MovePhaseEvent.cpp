// The construction form of a move event, which takes the unit record.
#include "model/phase_events/items/MovePhaseEvent.h"

#include <utility>

#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

MovePhaseEvent::MovePhaseEvent(CoreGame::PlayerId playerId, const CoreGame::Unit& unit, CoreGame::Tile startTile,
                               CoreGame::Tile targetTile, bool isChangeType, bool isPushBack) {
  PlayerId = std::move(playerId);
  UnitId = unit.Id;
  StartTile = startTile;
  TargetTile = targetTile;
  IsChangeType = isChangeType;
  IsPushBack = isPushBack;
}

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
