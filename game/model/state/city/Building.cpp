#include "model/state/city/Building.h"

namespace Torvane::CommonsEntity::CoreGame {

// Out of line: making the sentinel walks every member record, compiled here once.
const std::shared_ptr<Building>& Building::None() {
  static const std::shared_ptr<Building> none = Sentinel::Make<Building>([](Building&) {});
  return none;
}

}  // namespace Torvane::CommonsEntity::CoreGame
