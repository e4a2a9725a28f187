/*
 * Supplies the one shared placeholder cell and a cell copy that leaves the target's decoration
 * rotation alone.
 */
#include "model/state/map/Cell.h"

#include "model/state/Sentinel.h"

namespace Torvane::CommonsEntity::Map {

const std::shared_ptr<Cell>& Cell::None() {
  // Built on the first call and kept; a write through the returned pointer would show for each
  // holder.
  static const std::shared_ptr<Cell> none = Sentinel::Make<Cell>([](Cell&) {});
  return none;
}

void Cell::CopyTo(Cell& target) const {
  // Saved first, because the whole-object assignment below overwrites it.
  const std::int32_t angle = target.DecorationAngle;
  target = *this;
  target.DecorationAngle = angle;
}

}  // namespace Torvane::CommonsEntity::Map
