#pragma once
// A unit moved, or was pushed back to its start tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class MovePhaseEvent : public UnitPhaseEvent {
 public:
  CoreGame::Tile TargetTile;
  CoreGame::Tile StartTile;
  // The unit changed type on this move (land to boat or back).
  bool IsChangeType = false;
  // The move was pushed back: start and target are both the start tile.
  bool IsPushBack = false;

  MovePhaseEvent() = default;
  // UnitId is the unit's id.
  MovePhaseEvent(CoreGame::PlayerId playerId, const CoreGame::Unit& unit, CoreGame::Tile startTile,
                 CoreGame::Tile targetTile, bool isChangeType, bool isPushBack);

  PhaseEventEnum GetType() const override { return PhaseEventEnum::Move; }
  std::string ToString() const override {
    using RecordText::Of;
    return "MoveAction customPlayer=" + Of(PlayerId) + " unit=" + Of(UnitId) + " target=" + Of(TargetTile);
  }

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
    v.Field("TargetTile", &MovePhaseEvent::TargetTile);
    v.Field("StartTile", &MovePhaseEvent::StartTile);
    v.Field("IsChangeType", &MovePhaseEvent::IsChangeType);
    v.Field("IsPushBack", &MovePhaseEvent::IsPushBack);
  }
};

TORVANE_RECORD(MovePhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.MovePhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
