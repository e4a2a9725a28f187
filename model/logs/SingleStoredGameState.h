#pragma once
// One saved single-player match: its authoritative state.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/state/game/GameState.h"

namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {

class SingleStoredGameState {
 public:
  virtual ~SingleStoredGameState() = default;

  std::shared_ptr<CoreGame::ServerGameState> State;

  template <class V>
  static void Reflect(V& v) {
    v.Field("State", &SingleStoredGameState::State);
  }
};

TORVANE_RECORD(SingleStoredGameState, void, "Torvane.CommonsEntity.SingleStoredGameStateEntities.SingleStoredGameState",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleStoredGameStateEntities
