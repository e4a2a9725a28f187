#pragma once
// The wild swing: at the end of the gap phase, after every shot, each unit with the ability that
// stands alone on its tile next to an enemy strikes every enemy-held tile around it, each tile
// as a ranged hit with the swing's damage.
#include <memory>
#include <vector>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::PhaseEvents::Items {
class WildSwingDamage;
class WildSwingPhaseEvent;
}  // namespace Torvane::CommonsEntity::PhaseEvents::Items

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::Abilities {

class WildSwingAbility {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Unit = CommonsEntity::CoreGame::Unit;
  using WildSwingDamage = CommonsEntity::PhaseEvents::Items::WildSwingDamage;
  using WildSwingPhaseEvent = CommonsEntity::PhaseEvents::Items::WildSwingPhaseEvent;

  WildSwingAbility() = delete;

  // Every swing of this turn, one event per swinging unit (also when it hit nothing). The
  // swinging units are chosen before the first swing. `log` may be null.
  static std::vector<std::shared_ptr<WildSwingPhaseEvent>> Apply(GameState& gameState, CalculateLog* log);
  // The units that swing now, players in table order and each player's units in table order.
  static std::vector<std::shared_ptr<Unit>> GetWildSwingUnits(const GameState& gameState);
  // The unit has the ability, stands alone, and a unit of another player stands next to it.
  static bool IsUnitCanWildSwing(const GameState& gameState, const Unit& unit);
  // One swing: the enemy-held neighbour tiles in ring order, each hit like a shot.
  static std::vector<std::shared_ptr<WildSwingDamage>> ApplyWildSwingDamage(GameState& gameState, const Unit& attacker,
                                                                            CalculateLog* log);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Abilities
