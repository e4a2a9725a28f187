#pragma once
// What the match builder reports for each human player or bot it places.
#include <memory>
#include <utility>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

struct AddPlayerToGameStateArgs {
  AddPlayerToGameStateArgs(CommonsEntity::CoreGame::PlayerId playerId,
                           std::shared_ptr<CommonsEntity::CoreGame::GameState> state)
      : PlayerId(std::move(playerId)), State(std::move(state)) {}
  CommonsEntity::CoreGame::PlayerId PlayerId;
  std::shared_ptr<CommonsEntity::CoreGame::GameState> State;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
