/*
 * Creates the shared empty level result on the first call and returns that same object afterwards.
 */
#include "model/meta_types/Journey.h"

namespace Torvane::CommonsEntity::MetaGame {

const std::shared_ptr<JourneyLevelResult>& JourneyLevelResult::Empty() {
  static const std::shared_ptr<JourneyLevelResult> empty = Common::IO::Serialize::MakeRecord<JourneyLevelResult>();
  return empty;
}

}  // namespace Torvane::CommonsEntity::MetaGame
