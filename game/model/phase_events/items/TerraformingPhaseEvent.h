/*
 * Reports how terraforming ended as plain data: a success flag, the tile, the type asked for and
 * the resulting resources. There is no filling constructor, so a creator sets the fields on a
 * blank record, and whatever it leaves out keeps its default.
 */
#pragma once
// The outcome of terraforming at upkeep; the results tell what the tile holds afterwards.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class TerraformingPhaseEvent : public PlayerPhaseEvent {
 public:
  // Starts false, so an event whose creator sets nothing reads as a failure.
  bool IsSuccess = false;
  CoreGame::Tile Tile;
  // The type of terraforming, under the same field name that the gathering event uses for a
  // different enum.
  CoreGame::CoreGameEnums::TerraformingTypeEnum ResourceGatheringType{};
  Map::EnviromentResourceTypeEnum ResultEnvironmentResourceType{};
  Map::ResourceTypeEnum ResultResourceType{};
  bool IsEnvironmentResource = false;

  TerraformingPhaseEvent() = default;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::Terraforming; }
  std::string ToString() const override {
    using RecordText::Of;
    // Neither IsSuccess nor the results are printed, so the text alone does not tell a success
    // from a failure.
    return "Terraforming customPlayer=" + Of(PlayerId) + " TypeHarvest=" + Of(ResourceGatheringType) +
           " Tile=" + Of(Tile);
  }

  template <class V>
  static void Reflect(V& v) {
    // Every field of this class is listed below the base's, so a visitor gets the outcome that
    // ToString leaves out.
    PlayerPhaseEvent::Reflect(v);
    v.Field("IsSuccess", &TerraformingPhaseEvent::IsSuccess);
    v.Field("Tile", &TerraformingPhaseEvent::Tile);
    v.Field("ResourceGatheringType", &TerraformingPhaseEvent::ResourceGatheringType);
    v.Field("ResultEnvironmentResourceType", &TerraformingPhaseEvent::ResultEnvironmentResourceType);
    v.Field("ResultResourceType", &TerraformingPhaseEvent::ResultResourceType);
    v.Field("IsEnvironmentResource", &TerraformingPhaseEvent::IsEnvironmentResource);
  }
};

TORVANE_RECORD(TerraformingPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.TerraformingPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
