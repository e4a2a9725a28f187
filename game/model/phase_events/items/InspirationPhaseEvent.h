/*
 * Gives a player the reward of an inspiration, with the fields filled in after default
 * construction.
 */
#pragma once
// The reward of an inspiration.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/end_game/Reward.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class InspirationPhaseEvent : public PlayerPhaseEvent {
 public:
  // Starts null; readers have to allow for an event whose reward was not set. The object is
  // shared, not copied.
  std::shared_ptr<CoreGame::Rewards::Reward> Reward;

  InspirationPhaseEvent() = default;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::Inspiration; }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("Reward", &InspirationPhaseEvent::Reward);
  }
};

TORVANE_RECORD(InspirationPhaseEvent, PlayerPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.InspirationPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
