#pragma once
// A unit destroyed a city.
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class DestroyCityPhaseEvent : public UnitPhaseEvent {
 public:
  bool IsSuccess = false;
  CoreGame::Tile Tile;
  CoreGame::PlayerId LastOwnerPlayerId;
  Common::Guid CityId;

  DestroyCityPhaseEvent() = default;
  DestroyCityPhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId, CoreGame::Tile tile,
                        CoreGame::PlayerId lastOwnerPlayerId, Common::Guid cityId, bool isSuccess) {
    PlayerId = std::move(playerId);
    UnitId = unitId;
    Tile = tile;
    LastOwnerPlayerId = std::move(lastOwnerPlayerId);
    CityId = cityId;
    IsSuccess = isSuccess;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::DestroyCity; }
  std::string ToString() const override {
    using RecordText::Of;
    return "DestroyCityPhaseEvent customPlayer=" + Of(PlayerId) + " unit=" + Of(UnitId) + " Tile=" + Of(Tile) +
           " LastOwnerPlayerId=" + Of(LastOwnerPlayerId) + " isSuccess=" + Of(IsSuccess);
  }

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
    v.Field("IsSuccess", &DestroyCityPhaseEvent::IsSuccess);
    v.Field("Tile", &DestroyCityPhaseEvent::Tile);
    v.Field("LastOwnerPlayerId", &DestroyCityPhaseEvent::LastOwnerPlayerId);
    v.Field("CityId", &DestroyCityPhaseEvent::CityId);
  }
};

TORVANE_RECORD(DestroyCityPhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.DestroyCityPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
