/*
 * Records two players, the inherited PlayerId and a separate DestroyingBuildingOwner, along with
 * the unit, the building and the tile.
 */
#pragma once
// A unit destroyed a building at upkeep.
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class DestroyBuildingPhaseEvent : public PlayerPhaseEvent {
 public:
  CoreGame::PlayerId DestroyingBuildingOwner;
  Common::Guid BuildingId;
  CoreGame::Tile Tile;
  Common::Guid UnitId;

  DestroyBuildingPhaseEvent() = default;
  // Mind the argument order: the two players stand side by side, and so do the two Guids, so a
  // swap in either pair still compiles. The unit id comes before the building id here, the reverse
  // of the field order.
  DestroyBuildingPhaseEvent(CoreGame::PlayerId playerId, CoreGame::PlayerId destroyingBuildingOwner,
                            Common::Guid unitId, Common::Guid buildingId, CoreGame::Tile tile) {
    PlayerId = std::move(playerId);
    DestroyingBuildingOwner = std::move(destroyingBuildingOwner);
    UnitId = unitId;
    BuildingId = buildingId;
    Tile = tile;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::DestroyBuilding; }

  template <class V>
  static void Reflect(V& v) {
    // After PlayerId the fields are visited as declared, not in the constructor's order.
    PlayerPhaseEvent::Reflect(v);
    v.Field("DestroyingBuildingOwner", &DestroyBuildingPhaseEvent::DestroyingBuildingOwner);
    v.Field("BuildingId", &DestroyBuildingPhaseEvent::BuildingId);
    v.Field("Tile", &DestroyBuildingPhaseEvent::Tile);
    v.Field("UnitId", &DestroyBuildingPhaseEvent::UnitId);
  }
};

TORVANE_RECORD(DestroyBuildingPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.DestroyBuildingPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
