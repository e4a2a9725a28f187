#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::CoreGame {
Unit::Unit() = default;

// Out of line: making the sentinel walks every member record, compiled here once.
const std::shared_ptr<Unit>& Unit::None() {
  static const std::shared_ptr<Unit> none = Sentinel::Make<Unit>([](Unit&) {});
  return none;
}
}  // namespace Torvane::CommonsEntity::CoreGame

template class Common::DataKeepers::Holder<Torvane::CommonsEntity::CoreGame::TileUnitPosition>;
