#pragma once
// Between a match's random stream and the record a stored match keeps of it.
#include <cstdint>
#include <memory>

#include "app_base/RandomExtension.h"
#include "model/logs/StoredRandomPosition.h"

namespace Torvane::OfflineHost {

using CommonsEntity::SingleStoredGameStateEntities::StoredRandomPosition;

std::shared_ptr<StoredRandomPosition> StoreRandom(std::int32_t seed, const Core::RandomExtension& stream);
// The stream's position the record holds; std::invalid_argument for a record no stream could
// have written (a table of another size, indices outside it).
Core::RandomExtension::Position PositionOf(const StoredRandomPosition& record);

}  // namespace Torvane::OfflineHost
