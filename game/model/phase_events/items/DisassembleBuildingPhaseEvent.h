/*
 * Reports a building taken down by the player in PlayerId, with the city, building and tile. There
 * is no unit and no second player, unlike in DestroyBuildingPhaseEvent.
 */
#pragma once
// A player took down one of its own buildings.
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class DisassembleBuildingPhaseEvent : public PlayerPhaseEvent {
 public:
  Common::Guid CityId;
  Common::Guid BuildingId;
  CoreGame::Tile Tile;

  DisassembleBuildingPhaseEvent() = default;
  // The city id comes before the building id; both are Guids, so the compiler won't notice a swap.
  DisassembleBuildingPhaseEvent(CoreGame::PlayerId playerId, Common::Guid cityId, Common::Guid buildingId,
                                CoreGame::Tile tile) {
    PlayerId = std::move(playerId);
    CityId = cityId;
    BuildingId = buildingId;
    Tile = tile;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::DisassembleBuilding; }
  std::string ToString() const override {
    using RecordText::Of;
    // The text identifies the building by id alone and omits the city and the tile, which are
    // available only through the fields.
    return "DisassembleBuilding PlayerId=" + Of(PlayerId) + " BuildingId=" + Of(BuildingId);
  }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("CityId", &DisassembleBuildingPhaseEvent::CityId);
    v.Field("BuildingId", &DisassembleBuildingPhaseEvent::BuildingId);
    v.Field("Tile", &DisassembleBuildingPhaseEvent::Tile);
  }
};

TORVANE_RECORD(DisassembleBuildingPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.DisassembleBuildingPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
