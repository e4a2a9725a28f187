#pragma once
// Two queued moves of enemy units that step into each other's tiles.
#include <memory>

namespace Torvane::CommonsEntity::Intents::Items {
class MoveIntent;
}

namespace Torvane::CoreGameLogic::CoreRules {

struct FindExchangeTileEntity {
  // The move met first while scanning, and its partner.
  std::shared_ptr<CommonsEntity::Intents::Items::MoveIntent> MoveAction1;
  std::shared_ptr<CommonsEntity::Intents::Items::MoveIntent> MoveAction2;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
