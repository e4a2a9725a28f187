/*
 * Ties a player to the id of a destroyed city as plain data; it carries neither the possible
 * rewards nor the choice made.
 */
#pragma once
// The player may choose the reward for a destroyed city.
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class RewardPerDestroyCityPhaseEvent : public PlayerPhaseEvent {
 public:
  // Only the id is kept, so a reader that needs the city itself has to look it up in the match
  // state.
  Common::Guid CityId;

  RewardPerDestroyCityPhaseEvent() = default;
  RewardPerDestroyCityPhaseEvent(CoreGame::PlayerId playerId, Common::Guid cityId) {
    PlayerId = std::move(playerId);
    CityId = cityId;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::RewardPerDestroyCity; }
  std::string ToString() const override {
    using RecordText::Of;
    return "CaptureCityPhaseEvent customPlayer=" + Of(PlayerId) + " CityId=" + Of(CityId);
  }

  template <class V>
  static void Reflect(V& v) {
    // Lists the base part first, then the city id; leaving this out would drop the inherited
    // fields from what a visitor sees.
    PlayerPhaseEvent::Reflect(v);
    v.Field("CityId", &RewardPerDestroyCityPhaseEvent::CityId);
  }
};

TORVANE_RECORD(RewardPerDestroyCityPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.RewardPerDestroyCityPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
