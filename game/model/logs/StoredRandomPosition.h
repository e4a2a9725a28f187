#pragma once
// Where a stored match's random stream stood when it was stored: its seed and the generator's
// whole position (table, both indices, the id source), so a resumed match draws what the
// uninterrupted one would have drawn.
#include <cstdint>
#include <vector>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {

class StoredRandomPosition {
 public:
  virtual ~StoredRandomPosition() = default;

  std::int32_t Seed = 0;
  std::vector<std::int32_t> SeedArray;
  std::int32_t Inext = 0;
  std::int32_t Inextp = 0;
  std::uint64_t Ids = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Seed", &StoredRandomPosition::Seed);
    v.Field("SeedArray", &StoredRandomPosition::SeedArray);
    v.Field("Inext", &StoredRandomPosition::Inext);
    v.Field("Inextp", &StoredRandomPosition::Inextp);
    v.Field("Ids", &StoredRandomPosition::Ids);
  }
};

TORVANE_RECORD(StoredRandomPosition, void,
               "Torvane.CommonsEntity.SingleStoredGameStateEntities.StoredRandomPosition", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleStoredGameStateEntities
