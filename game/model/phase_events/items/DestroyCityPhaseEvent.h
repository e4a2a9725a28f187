/*
 * Reports whether a unit's destruction of a city succeeded. It takes the same arguments as
 * CaptureCityPhaseEvent and passes them to the same base, so GetType and the text label are what
 * tell the two apart.
 */
#pragma once
// A unit destroyed a city.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/UnitCityOutcomePhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class DestroyCityPhaseEvent : public UnitCityOutcomePhaseEvent {
 public:
  DestroyCityPhaseEvent() = default;
  DestroyCityPhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId, CoreGame::Tile tile,
                        CoreGame::PlayerId lastOwnerPlayerId, Common::Guid cityId, bool isSuccess)
      : UnitCityOutcomePhaseEvent(std::move(playerId), unitId, tile, std::move(lastOwnerPlayerId), cityId, isSuccess) {}

  PhaseEventEnum GetType() const override { return PhaseEventEnum::DestroyCity; }
  std::string ToString() const override { return Describe("DestroyCityPhaseEvent"); }
};

// Registered with UnitPhaseEvent as its base, skipping the C++ parent UnitCityOutcomePhaseEvent.
TORVANE_RECORD(DestroyCityPhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.DestroyCityPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
