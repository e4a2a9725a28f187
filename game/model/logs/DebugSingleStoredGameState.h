#pragma once
// A saved single-player match together with the pair of states of every round.
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/logs/DebugSingleStoredGameStateItem.h"
#include "model/logs/SingleStoredGameState.h"

namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {

class DebugSingleStoredGameState : public SingleStoredGameState {
 public:
  Common::Guid IdBattle;
  // One entry per round.
  std::vector<std::shared_ptr<DebugSingleStoredGameStateItem>> Rounds;

  template <class V>
  static void Reflect(V& v) {
    SingleStoredGameState::Reflect(v);
    v.Field("IdBattle", &DebugSingleStoredGameState::IdBattle);
    v.Field("Rounds", &DebugSingleStoredGameState::Rounds);
  }
};

TORVANE_RECORD(DebugSingleStoredGameState, SingleStoredGameState,
               "Torvane.CommonsEntity.SingleStoredGameStateEntities.DebugSingleStoredGameState",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleStoredGameStateEntities
