/*
 * Needs no data beyond the inherited UnitId, which the constructor copies out of a unit record.
 */
#pragma once
// Heals a unit.
#include "data_keepers/serialize/Record.h"
#include "model/intents/UnitIntent.h"

namespace Torvane::CommonsEntity::CoreGame {
// A forward declaration is enough for a reference parameter; the constructor body sits in
// UnitIntents.cpp, which includes the full Unit.
class Unit;
}

namespace Torvane::CommonsEntity::Intents::Items {

class HealUnitIntent : public UnitIntent {
 public:
  HealUnitIntent() = default;
  // UnitId is the unit's id.
  explicit HealUnitIntent(const CoreGame::Unit& unit);

  IntentEnum GetType() const override { return IntentEnum::HealUnit; }

  template <class V>
  static void Reflect(V& v) {
    UnitIntent::Reflect(v);
  }
};

TORVANE_RECORD(HealUnitIntent, UnitIntent, "Torvane.CommonsEntity.Intents.Items.HealUnitIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
