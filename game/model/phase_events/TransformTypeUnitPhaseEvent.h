/*
 * Holds two unit types and two HP values as a plain record. With no BasePhaseEvent base it has no
 * GetType or PlayerId, and it can't be put in a list of event pointers.
 */
#pragma once
// The values of a unit's change of type (not a phase event; nothing uses it yet).
#include <cstdint>

#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::PhaseEvents {

class TransformTypeUnitPhaseEvent {
 public:
  CoreGame::CoreGameEnums::UnitTypeEnum TargetTypeUnit = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  std::int32_t HP = 0;
  std::int32_t OriginHP = 0;
  CoreGame::CoreGameEnums::UnitTypeEnum OriginTypeUnit = CoreGame::CoreGameEnums::UnitTypeEnum::None;

  template <class V>
  static void Reflect(V& v) {
    // The visiting order follows the declarations, so the two types are not neighbours:
    // OriginTypeUnit comes last, after both HP values.
    v.Field("TargetTypeUnit", &TransformTypeUnitPhaseEvent::TargetTypeUnit);
    v.Field("HP", &TransformTypeUnitPhaseEvent::HP);
    v.Field("OriginHP", &TransformTypeUnitPhaseEvent::OriginHP);
    v.Field("OriginTypeUnit", &TransformTypeUnitPhaseEvent::OriginTypeUnit);
  }
};

TORVANE_RECORD(TransformTypeUnitPhaseEvent, void, "Torvane.CommonsEntity.PhaseEvents.TransformTypeUnitPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents
