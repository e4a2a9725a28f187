/*
 * Reports a unit's switch from one type to another and carries both types, so a receiver can show
 * the change without knowing the earlier state. The player and unit ids are inherited, and Reflect
 * puts them ahead of the types.
 */
#pragma once
// A unit changed its type.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/phase_events/UnitPhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class ChangeTypePhaseEvent : public UnitPhaseEvent {
 public:
  CoreGame::CoreGameEnums::UnitTypeEnum OldTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  CoreGame::CoreGameEnums::UnitTypeEnum NewTypeUnit = CoreGame::CoreGameEnums::UnitTypeEnum::None;

  ChangeTypePhaseEvent() = default;
  ChangeTypePhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId,
                       CoreGame::CoreGameEnums::UnitTypeEnum oldTypeEnum,
                       CoreGame::CoreGameEnums::UnitTypeEnum newTypeUnit) {
    // PlayerId and UnitId belong to base classes without a filling constructor, so they are
    // assigned here and not in an initializer list.
    PlayerId = std::move(playerId);
    UnitId = unitId;
    OldTypeEnum = oldTypeEnum;
    NewTypeUnit = newTypeUnit;
  }

  PhaseEventEnum GetType() const override { return PhaseEventEnum::ChangeType; }
  std::string ToString() const override {
    using RecordText::Of;
    // Neither type appears in the text, which ends with a space after the unit id.
    return "ChangeTypeAction customPlayer=" + Of(PlayerId) + " unit=" + Of(UnitId) + " ";
  }

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
    v.Field("OldTypeEnum", &ChangeTypePhaseEvent::OldTypeEnum);
    v.Field("NewTypeUnit", &ChangeTypePhaseEvent::NewTypeUnit);
  }
};

TORVANE_RECORD(ChangeTypePhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.ChangeTypePhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
