#pragma once
// How many strikes a unit has in this turn's melee: its strike count, one more for a charge
// after moving or for fortifying without moving.
#include <cstdint>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {
class BattleEntity;
class CalculateLog;
}  // namespace Torvane::CoreGameLogic::CoreRules

namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle {

class StrikeCountRules {
 public:
  explicit StrikeCountRules(const CommonsEntity::CoreGame::GameState& gs) : GS(gs) {}

  const CommonsEntity::CoreGame::GameState& GS;

  // Sets every battle unit's strike count; `max` receives the largest (0 without units).
  void UpdateStrikesCount(BattleEntity& battle, std::int32_t& max, CalculateLog* log) const;
  // The unit's strikes this turn, never below 0. `log` may be null.
  static std::int32_t GetCountStrikeForUnit(const CommonsEntity::CoreGame::Unit& unit, CalculateLog* log);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle
