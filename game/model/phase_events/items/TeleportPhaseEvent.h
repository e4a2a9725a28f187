/*
 * Reuses the whole content of a move under another identity: only GetType, the registered type
 * name and the printed text set it apart, so a change to the fields of MovePhaseEvent changes this
 * record too.
 */
#pragma once
// A unit teleported; the fields are those of a move.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/MovePhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class TeleportPhaseEvent : public MovePhaseEvent {
 public:
  TeleportPhaseEvent() = default;
  // Hands all its arguments to the move's constructor unchanged; the two flags are neighbouring
  // bools, so their order matters.
  TeleportPhaseEvent(CoreGame::PlayerId playerId, const CoreGame::Unit& unit, CoreGame::Tile startTile,
                     CoreGame::Tile targetTile, bool isChangeType, bool isPushBack)
      : MovePhaseEvent(std::move(playerId), unit, startTile, targetTile, isChangeType, isPushBack) {}

  PhaseEventEnum GetType() const override { return PhaseEventEnum::Teleport; }
  std::string ToString() const override {
    using RecordText::Of;
    return "TeleportAction customPlayer=" + Of(PlayerId) + " unit=" + Of(UnitId) + " target=" + Of(TargetTile);
  }

  template <class V>
  static void Reflect(V& v) {
    // There is no own field to add, so the base's list is the full one.
    MovePhaseEvent::Reflect(v);
  }
};

TORVANE_RECORD(TeleportPhaseEvent, MovePhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.TeleportPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
