#pragma once
// One saved single-player match: its authoritative state, where its random stream stood and what
// its bots remember between turns (both absent in matches stored before they were kept: those
// start the stream again and the bots afresh).
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/logs/StoredBotMemory.h"
#include "model/logs/StoredRandomPosition.h"
#include "model/state/game/GameState.h"

namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {

class SingleStoredGameState {
 public:
  virtual ~SingleStoredGameState() = default;

  std::shared_ptr<CoreGame::ServerGameState> State;
  std::shared_ptr<StoredRandomPosition> RandomPosition;
  std::vector<std::shared_ptr<StoredBotMemory>> BotsMemory;

  template <class V>
  static void Reflect(V& v) {
    v.Field("State", &SingleStoredGameState::State);
    v.Field("RandomPosition", &SingleStoredGameState::RandomPosition);
    v.Field("BotsMemory", &SingleStoredGameState::BotsMemory);
  }
};

TORVANE_RECORD(SingleStoredGameState, void, "Torvane.CommonsEntity.SingleStoredGameStateEntities.SingleStoredGameState",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleStoredGameStateEntities
