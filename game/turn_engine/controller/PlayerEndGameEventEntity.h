#pragma once
// What the controller tells its host when a human player's match ended: the player and the
// result event that lists everybody whose match ended in that turn.
#include <memory>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {
class PlayerResultGamePhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class PlayerEndGameEventEntity {
 public:
  CommonsEntity::CoreGame::PlayerId Player;
  std::shared_ptr<CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent> PhaseEvent;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
