/*
 * Ties a new unit to the city that recruited it, together with its tile and type. The unit is
 * given by id and type only, not by a pointer to its record.
 */
#pragma once
// A city recruited a unit.
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class CreateUnitPhaseEvent : public PlayerPhaseEvent {
 public:
  Common::Guid CityId;
  // The member has the same name as its type, so the type must keep its CoreGame:: prefix in this
  // class.
  CoreGame::Tile Tile;
  CoreGame::CoreGameEnums::UnitTypeEnum UnitType = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  Common::Guid UnitId;

  CreateUnitPhaseEvent() = default;
  // cityId and unitId are both Guids, so swapping them still compiles: the city comes second and
  // the unit last.
  CreateUnitPhaseEvent(CoreGame::PlayerId userId, Common::Guid cityId, CoreGame::Tile tilePosition,
                       CoreGame::CoreGameEnums::UnitTypeEnum unitType, Common::Guid unitId) {
    PlayerId = std::move(userId);
    CityId = cityId;
    Tile = tilePosition;
    UnitType = unitType;
    UnitId = unitId;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::CreateUnit; }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("CityId", &CreateUnitPhaseEvent::CityId);
    v.Field("Tile", &CreateUnitPhaseEvent::Tile);
    v.Field("UnitType", &CreateUnitPhaseEvent::UnitType);
    v.Field("UnitId", &CreateUnitPhaseEvent::UnitId);
  }
};

TORVANE_RECORD(CreateUnitPhaseEvent, PlayerPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.CreateUnitPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
