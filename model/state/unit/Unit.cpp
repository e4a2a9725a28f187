#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::CoreGame {
Unit::Unit() = default;
}  // namespace Torvane::CommonsEntity::CoreGame

template class Common::DataKeepers::Holder<Torvane::CommonsEntity::CoreGame::TileUnitPosition>;
