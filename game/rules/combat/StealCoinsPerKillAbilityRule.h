#pragma once
// The coin ability on kills: a unit with it earns its owner a fixed number of coins for every
// kill credited to it, in melee, by ranged fire and by a wild swing.
namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::Abilities {

class StealCoinsPerKillAbilityRule {
 public:
  StealCoinsPerKillAbilityRule() = delete;

  // Whether the unit has the ability.
  static bool Validate(const CommonsEntity::CoreGame::Unit& unit);
  // The unit's owner gains the unit's CountStealCoinsPerKill coins; nothing is taken from anyone.
  static void Apply(CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Unit& unit);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Abilities
