/*
 * Reports a gathering in two parts: what was asked for, which the constructor takes, and what came
 * of it, which is set afterwards. Reflect lists both parts, while ToString prints the first only.
 */
#pragma once
// A resource was gathered; the results tell what the tile holds afterwards.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class ResourceGatheringPhaseEvent : public PlayerPhaseEvent {
 public:
  CoreGame::CoreGameEnums::ResourceGatheringTypeEnum ResourceGatheringType{};
  CoreGame::Tile Tile;
  // This and the next field start at their enum's zero value, so an unset result cannot be told
  // from a real result of zero.
  Map::EnviromentResourceTypeEnum ResultEnvironmentResourceType{};
  Map::ResourceTypeEnum ResultResourceType{};
  bool IsEnvironmentResource = false;

  ResourceGatheringPhaseEvent() = default;
  // Leaves the three result fields at their defaults; the creator has to fill them before the
  // event is passed on, or it reports zero values and false.
  ResourceGatheringPhaseEvent(CoreGame::PlayerId playerId,
                              CoreGame::CoreGameEnums::ResourceGatheringTypeEnum resourceGatheringType,
                              CoreGame::Tile tile) {
    PlayerId = std::move(playerId);
    ResourceGatheringType = resourceGatheringType;
    Tile = tile;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::ResourceGathering; }
  std::string ToString() const override {
    using RecordText::Of;
    // The results are left out, so two events that differ only in their outcome print the same
    // text.
    return "ResourceGathering customPlayer=" + Of(PlayerId) + " TypeHarvest=" + Of(ResourceGatheringType) +
           " Tile=" + Of(Tile);
  }

  template <class V>
  static void Reflect(V& v) {
    // The inherited fields are listed by the base; each field added to this class needs its own
    // line below to reach a visitor.
    PlayerPhaseEvent::Reflect(v);
    v.Field("ResourceGatheringType", &ResourceGatheringPhaseEvent::ResourceGatheringType);
    v.Field("Tile", &ResourceGatheringPhaseEvent::Tile);
    v.Field("ResultEnvironmentResourceType", &ResourceGatheringPhaseEvent::ResultEnvironmentResourceType);
    v.Field("ResultResourceType", &ResourceGatheringPhaseEvent::ResultResourceType);
    v.Field("IsEnvironmentResource", &ResourceGatheringPhaseEvent::IsEnvironmentResource);
  }
};

TORVANE_RECORD(ResourceGatheringPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.ResourceGatheringPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
