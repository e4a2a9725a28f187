/*
 * Holds a unit id and the type that unit should become, with a log line and reflection like the
 * other unit intents.
 */
#pragma once
// Changes a unit's type (no handler resolves this kind).
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/intents/UnitIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class ChangeTypeIntent : public UnitIntent {
 public:
  // Value 0 until set, because the braces value-initialize the enum.
  CoreGame::CoreGameEnums::UnitTypeEnum TargetTypeUnit{};

  ChangeTypeIntent() = default;
  ChangeTypeIntent(Common::Guid unitId, CoreGame::CoreGameEnums::UnitTypeEnum targetTypeUnit) {
    UnitId = unitId;
    TargetTypeUnit = targetTypeUnit;
  }

  IntentEnum GetType() const override { return IntentEnum::ChangeType; }
  std::string ToString() const override {
    using RecordText::Of;
    // The type prints by its registered name, or as a number when the value has no name. The label
    // reads TargetTypeEnum, while the reflected field is called TargetTypeUnit.
    return "ChangeTypeIntent UnitId=" + Of(UnitId) + " TargetTypeEnum=" + Of(TargetTypeUnit) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    UnitIntent::Reflect(v);
    v.Field("TargetTypeUnit", &ChangeTypeIntent::TargetTypeUnit);
  }
};

TORVANE_RECORD(ChangeTypeIntent, UnitIntent, "Torvane.CommonsEntity.Intents.Items.ChangeTypeIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
