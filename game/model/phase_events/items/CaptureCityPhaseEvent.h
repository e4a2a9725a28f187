/*
 * Reports whether a unit's capture of a city succeeded. The data and the text layout come from
 * UnitCityOutcomePhaseEvent; this class adds its kind and its label.
 */
#pragma once
// The outcome of a capture at upkeep.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/UnitCityOutcomePhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class CaptureCityPhaseEvent : public UnitCityOutcomePhaseEvent {
 public:
  CaptureCityPhaseEvent() = default;
  CaptureCityPhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId, CoreGame::Tile tile,
                        CoreGame::PlayerId lastOwnerPlayerId, Common::Guid cityId, bool isSuccess)
      : UnitCityOutcomePhaseEvent(std::move(playerId), unitId, tile, std::move(lastOwnerPlayerId), cityId, isSuccess) {}

  PhaseEventEnum GetType() const override { return PhaseEventEnum::CaptureCity; }
  std::string ToString() const override { return Describe("CaptureCityPhaseEvent"); }
};

// The base registered here is UnitPhaseEvent, although the C++ base is UnitCityOutcomePhaseEvent,
// so this registration doesn't mention the class in between.
TORVANE_RECORD(CaptureCityPhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.CaptureCityPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
