#pragma once
// The per-player filter of phase results. Results carry only what every participant may see,
// so they pass through unchanged.
#include <memory>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}
namespace Torvane::CommonsEntity::NetworkCommunication {
class ResultPhaseData;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateFilterPhaseEvents {
 public:
  CalculateFilterPhaseEvents() = delete;

  static const std::shared_ptr<CommonsEntity::NetworkCommunication::ResultPhaseData>& GetFilterPhases(
      const std::shared_ptr<CommonsEntity::NetworkCommunication::ResultPhaseData>& result,
      const CommonsEntity::CoreGame::ServerGameState& state, const CommonsEntity::CoreGame::PlayerId& playerId) {
    (void)state;
    (void)playerId;
    return result;
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
