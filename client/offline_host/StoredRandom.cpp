/*
 * Copies a random stream's position into the record a stored match keeps, and turns such a record
 * back into a position, refusing one that a stream could not resume from. The seed travels beside
 * the position and is not returned.
 */
#include "offline_host/StoredRandom.h"

#include <stdexcept>

namespace Torvane::OfflineHost {

std::shared_ptr<StoredRandomPosition> StoreRandom(std::int32_t seed, const Core::RandomExtension& stream) {
  const auto position = stream.Save();
  auto record = std::make_shared<StoredRandomPosition>();
  record->Seed = seed;
  record->SeedArray.assign(position.SeedArray.begin(), position.SeedArray.end());
  record->Inext = position.Inext;
  record->Inextp = position.Inextp;
  record->Ids = position.Ids;
  return record;
}

Core::RandomExtension::Position PositionOf(const StoredRandomPosition& record) {
  Core::RandomExtension::Position position;
  // std::copy does not resize its target, so a longer record would write past the table's end.
  if (record.SeedArray.size() != position.SeedArray.size()) {
    throw std::invalid_argument("a stored random position holds a table of another size");
  }
  std::copy(record.SeedArray.begin(), record.SeedArray.end(), position.SeedArray.begin());
  position.Inext = record.Inext;
  position.Inextp = record.Inextp;
  position.Ids = record.Ids;
  Core::RandomExtension probe(0);
  probe.Restore(position);  // the same checks the resumed engine's stream makes
  return position;
}

}  // namespace Torvane::OfflineHost
