/*
 * Describes a pending building destruction as plain data that links two players, a unit, a
 * building and a tile. The constructor fills the whole record, while the default one leaves it
 * blank for the fields to be set one by one through Reflect or by hand.
 */
#pragma once
// A unit will destroy a building at upkeep.
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class PrepareDestroyBuildingPhaseEvent : public PlayerPhaseEvent {
 public:
  CoreGame::PlayerId DestroyingBuildingOwner;
  Common::Guid BuildingId;
  CoreGame::Tile Tile;
  // Declared and listed here because this record derives from PlayerPhaseEvent, not
  // UnitPhaseEvent.
  Common::Guid UnitId;

  PrepareDestroyBuildingPhaseEvent() = default;
  // Two player ids and two Guids stand side by side, so a swapped pair still compiles. The unit id
  // comes before the building id, the reverse of the field order.
  PrepareDestroyBuildingPhaseEvent(CoreGame::PlayerId playerId, CoreGame::PlayerId destroyingBuildingOwner,
                                   Common::Guid unitId, Common::Guid buildingId, CoreGame::Tile tile) {
    PlayerId = std::move(playerId);
    DestroyingBuildingOwner = std::move(destroyingBuildingOwner);
    UnitId = unitId;
    BuildingId = buildingId;
    Tile = tile;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::PrepareDestroyBuilding; }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("DestroyingBuildingOwner", &PrepareDestroyBuildingPhaseEvent::DestroyingBuildingOwner);
    v.Field("BuildingId", &PrepareDestroyBuildingPhaseEvent::BuildingId);
    v.Field("Tile", &PrepareDestroyBuildingPhaseEvent::Tile);
    v.Field("UnitId", &PrepareDestroyBuildingPhaseEvent::UnitId);
  }
};

TORVANE_RECORD(PrepareDestroyBuildingPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.PrepareDestroyBuildingPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
