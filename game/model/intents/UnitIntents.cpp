// The construction forms of intents that take a unit record.
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::Intents::Items {

MoveIntent::MoveIntent(const CoreGame::Unit& unit, CoreGame::Tile targetTile) {
  UnitId = unit.Id;
  Target = targetTile;
}

HealUnitIntent::HealUnitIntent(const CoreGame::Unit& unit) { UnitId = unit.Id; }

}  // namespace Torvane::CommonsEntity::Intents::Items
