/*
 * Reports a new building with its type, tile, city and own id. Beyond the usual event parts it has
 * a hash over type and tile, and a comparison built on that hash; neither considers the player or
 * the ids.
 */
#pragma once
// A building was built.
#include <cstdint>
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class BuildPhaseEvent : public PlayerPhaseEvent {
 public:
  // Empty braces start this at number 0.
  CoreGame::CoreGameEnums::BuildingTypeEnum TypeBuildingEnum{};
  CoreGame::Tile Position;
  Common::Guid CityId;
  Common::Guid BuildingId;

  BuildPhaseEvent() = default;
  BuildPhaseEvent(CoreGame::PlayerId playerId, CoreGame::CoreGameEnums::BuildingTypeEnum typeBuildingEnum,
                  CoreGame::Tile position, Common::Guid cityId, Common::Guid buildId) {
    // The base offers no constructor that takes a player, so the inherited field is assigned in
    // the body.
    PlayerId = std::move(playerId);
    TypeBuildingEnum = typeBuildingEnum;
    Position = position;
    CityId = cityId;
    BuildingId = buildId;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::Build; }
  // The building type's number plus the position's hash (X * 100 + Y). Equality stays identity.
  std::int32_t GetHashCode() const {
    // Adding as unsigned makes an overflow wrap instead of being undefined. A type numbered 3 at X
    // = 4, Y = 7 gives 3 + 407 = 410.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(TypeBuildingEnum) +
                                     static_cast<std::uint32_t>(Position.Hash()));
  }
  // 0 when the hashes are equal, 1 when x's is greater, -1 otherwise.
  static int Comparer(const BuildPhaseEvent& x, const BuildPhaseEvent& y) {
    // Only hashes are compared, so different buildings can tie: type 3 at (4, 7) and type 2 at (4,
    // 8) both give 410 and return 0.
    const std::int32_t a = x.GetHashCode(), b = y.GetHashCode();
    // Comparing avoids the overflow that subtracting two distant hashes could cause.
    return a == b ? 0 : (a > b ? 1 : -1);
  }
  std::string ToString() const override {
    using RecordText::Of;
    return "BuildAction customPlayer=" + Of(PlayerId) + " TypeBuildingEnum=" + Of(TypeBuildingEnum) +
           " Tile=" + Of(Position);
  }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("TypeBuildingEnum", &BuildPhaseEvent::TypeBuildingEnum);
    v.Field("Position", &BuildPhaseEvent::Position);
    v.Field("CityId", &BuildPhaseEvent::CityId);
    v.Field("BuildingId", &BuildPhaseEvent::BuildingId);
  }
};

TORVANE_RECORD(BuildPhaseEvent, PlayerPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.BuildPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
