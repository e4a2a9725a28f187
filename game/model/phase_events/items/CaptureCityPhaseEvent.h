#pragma once
// The outcome of a capture at upkeep.
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class CaptureCityPhaseEvent : public UnitPhaseEvent {
 public:
  bool IsSuccess = false;
  CoreGame::Tile Tile;
  CoreGame::PlayerId LastOwnerPlayerId;
  Common::Guid CityId;

  CaptureCityPhaseEvent() = default;
  CaptureCityPhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId, CoreGame::Tile tile,
                        CoreGame::PlayerId lastOwnerPlayerId, Common::Guid cityId, bool isSuccess) {
    PlayerId = std::move(playerId);
    UnitId = unitId;
    Tile = tile;
    LastOwnerPlayerId = std::move(lastOwnerPlayerId);
    CityId = cityId;
    IsSuccess = isSuccess;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::CaptureCity; }
  std::string ToString() const override {
    using RecordText::Of;
    return "CaptureCityPhaseEvent customPlayer=" + Of(PlayerId) + " unit=" + Of(UnitId) + " Tile=" + Of(Tile) +
           " LastOwnerPlayerId=" + Of(LastOwnerPlayerId) + " isSuccess=" + Of(IsSuccess);
  }

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
    v.Field("IsSuccess", &CaptureCityPhaseEvent::IsSuccess);
    v.Field("Tile", &CaptureCityPhaseEvent::Tile);
    v.Field("LastOwnerPlayerId", &CaptureCityPhaseEvent::LastOwnerPlayerId);
    v.Field("CityId", &CaptureCityPhaseEvent::CityId);
  }
};

TORVANE_RECORD(CaptureCityPhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.CaptureCityPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
