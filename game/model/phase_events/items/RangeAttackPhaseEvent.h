#pragma once
// A unit shot at a tile: PlayerId and UnitId name the attacker, AttakerPositon its tile,
// TargetTile the aimed tile, AffectedTiles every tile hit and SetDamages the damage per hit unit.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/results/RangeDamage.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class RangeAttackPhaseEvent : public UnitPhaseEvent {
 public:
  CoreGame::Tile TargetTile;
  // Absent until the creator sets it.
  std::optional<CoreGame::TileSet> AffectedTiles;
  CoreGame::Tile AttakerPositon;
  std::vector<std::shared_ptr<RangeAttack::RangeDamage>> SetDamages;
  // Type of the attacker.
  CoreGame::CoreGameEnums::UnitTypeEnum UnitType = CoreGame::CoreGameEnums::UnitTypeEnum::None;

  RangeAttackPhaseEvent() = default;
  RangeAttackPhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId) {
    PlayerId = std::move(playerId);
    UnitId = unitId;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::RangeAttack; }
  std::string ToString() const override {
    using RecordText::Of;
    return "RangeAttackAction customPlayer=" + Of(PlayerId) + " unit=" + Of(UnitId) + " target=" + Of(TargetTile);
  }

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
    v.Field("TargetTile", &RangeAttackPhaseEvent::TargetTile);
    v.Field("AffectedTiles", &RangeAttackPhaseEvent::AffectedTiles);
    v.Field("AttakerPositon", &RangeAttackPhaseEvent::AttakerPositon);
    v.Field("SetDamages", &RangeAttackPhaseEvent::SetDamages);
    v.Field("UnitType", &RangeAttackPhaseEvent::UnitType);
  }
};

TORVANE_RECORD(RangeAttackPhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.RangeAttackPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
