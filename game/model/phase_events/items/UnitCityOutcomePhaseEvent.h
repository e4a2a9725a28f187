#pragma once
// What a unit's capture or destruction of a city came to: the city's tile, id and owner before,
// and whether it succeeded. The common part of the two records; each keeps its own type name
// and registers UnitPhaseEvent as its base, so their stored and sent forms do not name this one.
#include <string>
#include <string_view>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class UnitCityOutcomePhaseEvent : public UnitPhaseEvent {
 public:
  bool IsSuccess = false;
  CoreGame::Tile Tile;
  CoreGame::PlayerId LastOwnerPlayerId;
  Common::Guid CityId;

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
    v.Field("IsSuccess", &UnitCityOutcomePhaseEvent::IsSuccess);
    v.Field("Tile", &UnitCityOutcomePhaseEvent::Tile);
    v.Field("LastOwnerPlayerId", &UnitCityOutcomePhaseEvent::LastOwnerPlayerId);
    v.Field("CityId", &UnitCityOutcomePhaseEvent::CityId);
  }

 protected:
  UnitCityOutcomePhaseEvent() = default;
  UnitCityOutcomePhaseEvent(const UnitCityOutcomePhaseEvent&) = default;
  UnitCityOutcomePhaseEvent& operator=(const UnitCityOutcomePhaseEvent&) = default;
  UnitCityOutcomePhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId, CoreGame::Tile tile,
                            CoreGame::PlayerId lastOwnerPlayerId, Common::Guid cityId, bool isSuccess) {
    PlayerId = std::move(playerId);
    UnitId = unitId;
    Tile = tile;
    LastOwnerPlayerId = std::move(lastOwnerPlayerId);
    CityId = cityId;
    IsSuccess = isSuccess;
  }

  // The text of ToString, after the record's name.
  std::string Describe(std::string_view name) const {
    using RecordText::Of;
    return std::string(name) + " customPlayer=" + Of(PlayerId) + " unit=" + Of(UnitId) + " Tile=" + Of(Tile) +
           " LastOwnerPlayerId=" + Of(LastOwnerPlayerId) + " isSuccess=" + Of(IsSuccess);
  }
};

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
