#pragma once
// One saved single-player match: its authoritative state and where its random stream stood
// (absent in matches stored before the position was kept: those start the stream again).
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/logs/StoredRandomPosition.h"
#include "model/state/game/GameState.h"

namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {

class SingleStoredGameState {
 public:
  virtual ~SingleStoredGameState() = default;

  std::shared_ptr<CoreGame::ServerGameState> State;
  std::shared_ptr<StoredRandomPosition> RandomPosition;

  template <class V>
  static void Reflect(V& v) {
    v.Field("State", &SingleStoredGameState::State);
    v.Field("RandomPosition", &SingleStoredGameState::RandomPosition);
  }
};

TORVANE_RECORD(SingleStoredGameState, void, "Torvane.CommonsEntity.SingleStoredGameStateEntities.SingleStoredGameState",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleStoredGameStateEntities
