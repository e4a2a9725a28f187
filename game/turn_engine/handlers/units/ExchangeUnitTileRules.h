#pragma once
// Before the moves of a planning calculation are applied: enemy units that try to swap tiles do
// not pass through each other. Of each such pair one unit is pushed back (it keeps its tile) and
// the other pushes (it steps onto that tile, so the two fight there in the melee phase). Only
// the units' round flags (and, through the water rules, their kinds) change.
#include <memory>
#include <vector>

#include "turn_engine/calculators/PhaseSteps.h"
#include "turn_engine/handlers/units/FindExchangeTileEntity.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class ExchangeUnitTileRules {
 public:
  using MoveList = std::vector<std::shared_ptr<CommonsEntity::Intents::Items::MoveIntent>>;
  using Unit = CommonsEntity::CoreGame::Unit;

  ExchangeUnitTileRules(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : gameState(gameState), log(log) {}

  // Finds the pairs among the queued moves and decides each: a unit standing in its own city
  // stays out of it, else the healthier unit stays, on equal health the unit of the first move.
  void Calculate();

  // The queued move intents (no teleports), players in the order their lists were made, each
  // player's in arrival order.
  MoveList GetListMoveIntents() const;
  // The swapping pairs of enemy neighbours, each once, in scan order.
  std::vector<FindExchangeTileEntity> GetListExchangeCell(const MoveList& moves) const;

 private:
  Unit* UnitOf(const CommonsEntity::Intents::Items::MoveIntent& move) const;
  bool CheckIsNotDoubleCell(const std::vector<FindExchangeTileEntity>& pairs,
                            const CommonsEntity::Intents::Items::MoveIntent& p,
                            const CommonsEntity::Intents::Items::MoveIntent& q) const;
  bool CheckIsNotChangeType(const CommonsEntity::Intents::Items::MoveIntent& p,
                            const CommonsEntity::Intents::Items::MoveIntent& q) const;
  bool CheckFreeOldCell(const MoveList& moves, const CommonsEntity::Intents::Items::MoveIntent& p, const Unit& pUnit,
                        const CommonsEntity::Intents::Items::MoveIntent& q, const Unit& qUnit) const;
  static bool CheckLenghtPath(const Unit& a, const Unit& b);
  bool IfUnitLeaveItsCity(const Unit& unit) const;
  void PushBackUnit1ByUnit2(Unit& staying, Unit& pusher);

  CommonsEntity::CoreGame::ServerGameState& gameState;
  CalculateLog& log;
};

TORVANE_PHASE_STEP(PlanningExchangeTiles, [](StepContext& c) {
  ExchangeUnitTileRules(c.State, c.Log).Calculate();
  return PhaseEventList{};
});

}  // namespace Torvane::CoreGameLogic::CoreRules
