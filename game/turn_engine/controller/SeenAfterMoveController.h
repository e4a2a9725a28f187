#pragma once
// Answers a submitted move at once with what the moving player would see from the target,
// while the move itself waits for the planning computation. Each player gets a private copy of
// the match state on its first preview of a phase; its later previews in the phase move units
// further in that copy. The copies are dropped at every phase change; the authoritative state
// is never touched.
#include <memory>

#include "data_keepers/OrderedDictionary.h"
#include "model/state/PlayerId.h"
#include "turn_engine/controller/CoreGameModule.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}
namespace Torvane::CommonsEntity::Intents {
class IIntent;
}
namespace Torvane::CommonsEntity::NetworkCommunication {
class OnRoomChangePhaseResponse;
}
namespace Torvane::CommonsEntity::PhaseEvents::Items {
class SeenTilesContentsPhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class SeenAfterMoveController : public CoreGameModule {
 public:
  using CoreGameModule::CoreGameModule;

  // The player's seen-tiles event with the intent's unit on its target; null outside the
  // planning, for an intent that is not a move, a unit the player does not own, or a move the
  // rules would refuse after the player's earlier previewed moves of the phase.
  std::shared_ptr<CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent> CalculateSeen(
      const CommonsEntity::CoreGame::PlayerId& playerId, const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent);
  // Drops every preview copy.
  void ChangePhase(const CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse& response);

  const Common::DataKeepers::OrderedDictionary<CommonsEntity::CoreGame::PlayerId,
                                               std::shared_ptr<CommonsEntity::CoreGame::GameState>>&
  CopiesState() const {
    return copiesState_;
  }

 private:
  Common::DataKeepers::OrderedDictionary<CommonsEntity::CoreGame::PlayerId,
                                         std::shared_ptr<CommonsEntity::CoreGame::GameState>>
      copiesState_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
