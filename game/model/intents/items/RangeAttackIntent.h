/*
 * Aims a unit's shot at a tile rather than at another unit's id, so the intent itself does not say
 * who or what stands there.
 */
#pragma once
// A unit shoots at a tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/UnitIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class RangeAttackIntent : public UnitIntent {
 public:
  CoreGame::Tile TargetTile;

  RangeAttackIntent() = default;
  // Takes the unit's id directly, so the caller needs no Unit record, unlike the MoveIntent
  // constructor.
  RangeAttackIntent(Common::Guid unitId, CoreGame::Tile tile) {
    UnitId = unitId;
    TargetTile = tile;
  }

  IntentEnum GetType() const override { return IntentEnum::RangeAttack; }
  std::string ToString() const override {
    using RecordText::Of;
    // Target 7,1 ends the line as "TargetTile=Tile 7,1;".
    return "RangeAttackIntent UnitId=" + Of(UnitId) + "; TargetTile=" + Of(TargetTile) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    UnitIntent::Reflect(v);
    v.Field("TargetTile", &RangeAttackIntent::TargetTile);
  }
};

TORVANE_RECORD(RangeAttackIntent, UnitIntent, "Torvane.CommonsEntity.Intents.Items.RangeAttackIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
