/*
 * Describes pending terraforming as plain data; there is no filling constructor, so a creator
 * makes a blank record and then sets the inherited PlayerId, the tile and the type.
 */
#pragma once
// Terraforming that upkeep will carry out.
#include "data_keepers/serialize/Record.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class PrepareTerraformingPhaseEvent : public PlayerPhaseEvent {
 public:
  CoreGame::Tile Tile;
  // Holds a terraforming type despite its name. The braces start it at the enum's zero value, so a
  // record is never left with an indeterminate type.
  CoreGame::CoreGameEnums::TerraformingTypeEnum ResourceGatheringType{};

  PrepareTerraformingPhaseEvent() = default;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::PrepareTerraforming; }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("Tile", &PrepareTerraformingPhaseEvent::Tile);
    v.Field("ResourceGatheringType", &PrepareTerraformingPhaseEvent::ResourceGatheringType);
  }
};

TORVANE_RECORD(PrepareTerraformingPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.PrepareTerraformingPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
