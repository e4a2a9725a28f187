/*
 * Describes a pending city capture as plain data: the inherited player and unit ids plus the tile,
 * listed by Reflect and registered under a fixed type name.
 */
#pragma once
// A unit will capture the city on its tile at upkeep.
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class PrepareCaptureCityPhaseEvent : public UnitPhaseEvent {
 public:
  CoreGame::Tile Tile;

  PrepareCaptureCityPhaseEvent() = default;
  PrepareCaptureCityPhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId, CoreGame::Tile tile) {
    // PlayerId and UnitId belong to a base class, so they are assigned in the body; an initializer
    // list cannot name inherited members.
    PlayerId = std::move(playerId);
    UnitId = unitId;
    Tile = tile;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::PrepareCaptureCity; }

  template <class V>
  static void Reflect(V& v) {
    // Without this call a visitor would see Tile alone.
    UnitPhaseEvent::Reflect(v);
    v.Field("Tile", &PrepareCaptureCityPhaseEvent::Tile);
  }
};

TORVANE_RECORD(PrepareCaptureCityPhaseEvent, UnitPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.PrepareCaptureCityPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
