#pragma once
// Heals, at upkeep, every unit of a player that rested this turn and was not in a fight, and
// reports each heal. A heal order only marks the unit as resting; this is where hit points come
// back.
#include <memory>
#include <vector>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::PhaseEvents::Items {
class HealPhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class HealEventFactory {
 public:
  HealEventFactory() = delete;

  // One event per healed unit, in the order of the player's units; the log may be absent.
  static std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::Items::HealPhaseEvent>> Calculate(
      CommonsEntity::CoreGame::GameState& state, CommonsEntity::CoreGame::Player& player, CalculateLog* log);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
