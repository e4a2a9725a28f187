/*
 * Reports an automatic road by pointing to its CityRoad, where CreateRoadPhaseEvent names just one
 * tile.
 */
#pragma once
// A road was laid automatically between a city and its target.
#include <memory>
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/city/CityRoad.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class CreateAutoRoadPhaseEvent : public PlayerPhaseEvent {
 public:
  // The event shares this object: a change made to the road through another pointer is visible
  // here too. It is null after default construction.
  std::shared_ptr<CoreGame::CityRoad> Road;

  CreateAutoRoadPhaseEvent() = default;
  CreateAutoRoadPhaseEvent(CoreGame::PlayerId playerId, std::shared_ptr<CoreGame::CityRoad> road) {
    PlayerId = std::move(playerId);
    Road = std::move(road);
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::CreateAutoRoad; }
  std::string ToString() const override {
    using RecordText::Of;
    // The road is left out of the text, so this works even while Road is null.
    return "AutoRoadAction customPlayer=" + Of(PlayerId);
  }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("Road", &CreateAutoRoadPhaseEvent::Road);
  }
};

TORVANE_RECORD(CreateAutoRoadPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.CreateAutoRoadPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
