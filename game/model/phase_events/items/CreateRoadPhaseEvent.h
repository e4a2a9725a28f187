/*
 * Reports a road on one tile; the tile and the inherited player are the content added to the base
 * event.
 */
#pragma once
// A road was laid on a tile.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class CreateRoadPhaseEvent : public PlayerPhaseEvent {
 public:
  CoreGame::Tile Position;

  CreateRoadPhaseEvent() = default;
  CreateRoadPhaseEvent(CoreGame::PlayerId playerId, CoreGame::Tile tile) {
    // The inherited field is set in the body because the base has no constructor for it.
    PlayerId = std::move(playerId);
    Position = tile;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::CreateRoad; }
  std::string ToString() const override {
    using RecordText::Of;
    // The label is RoadAction, not the class name, which matters when searching logs for this
    // text.
    return "RoadAction customPlayer=" + Of(PlayerId) + " Tile=" + Of(Position);
  }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("Position", &CreateRoadPhaseEvent::Position);
  }
};

TORVANE_RECORD(CreateRoadPhaseEvent, PlayerPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.CreateRoadPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
