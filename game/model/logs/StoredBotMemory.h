#pragma once
// What one bot remembers between turns beyond the match state (its cities' recruiting pauses:
// per city, the turns since its last recruit), kept with a stored match so that the resumed
// match's bot decides as the uninterrupted one would.
#include <cstdint>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {

class StoredBotMemory {
 public:
  virtual ~StoredBotMemory() = default;

  CoreGame::PlayerId Bot;
  // Parallel lists: a city and its pause.
  std::vector<Common::Guid> Cities;
  std::vector<std::int32_t> SkippedTurns;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Bot", &StoredBotMemory::Bot);
    v.Field("Cities", &StoredBotMemory::Cities);
    v.Field("SkippedTurns", &StoredBotMemory::SkippedTurns);
  }
};

TORVANE_RECORD(StoredBotMemory, void, "Torvane.CommonsEntity.SingleStoredGameStateEntities.StoredBotMemory",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleStoredGameStateEntities
