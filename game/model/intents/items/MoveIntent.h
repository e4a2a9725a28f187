#pragma once
// Moves a unit to a destination tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/UnitIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::CommonsEntity::Intents::Items {

class MoveIntent : public UnitIntent {
 public:
  // The destination tile.
  CoreGame::Tile Target;

  MoveIntent() = default;
  // UnitId is the unit's id.
  MoveIntent(const CoreGame::Unit& unit, CoreGame::Tile targetTile);

  IntentEnum GetType() const override { return IntentEnum::MoveIntent; }

  template <class V>
  static void Reflect(V& v) {
    UnitIntent::Reflect(v);
    v.Field("Target", &MoveIntent::Target);
  }
};

TORVANE_RECORD(MoveIntent, UnitIntent, "Torvane.CommonsEntity.Intents.Items.MoveIntent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
