#pragma once
// The pair of states of one round of a debug save: the authoritative one and the client's.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/state/game/GameState.h"

namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {

class DebugSingleStoredGameStateItem {
 public:
  std::shared_ptr<CoreGame::ServerGameState> ServerState;
  std::shared_ptr<CoreGame::GameState> ClientState;

  template <class V>
  static void Reflect(V& v) {
    v.Field("ServerState", &DebugSingleStoredGameStateItem::ServerState);
    v.Field("ClientState", &DebugSingleStoredGameStateItem::ClientState);
  }
};

TORVANE_RECORD(DebugSingleStoredGameStateItem, void,
               "Torvane.CommonsEntity.SingleStoredGameStateEntities.DebugSingleStoredGameStateItem",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleStoredGameStateEntities
