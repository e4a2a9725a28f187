#pragma once
// The phase cycle of a turn (Planning, MoveAndSync, Gap, GapReceiveAndMeleeAndUpkeep), its
// deadlines and the turn counter. A phase ends when a tick comes strictly after its deadline,
// when the early finish or the host switches it; closing Planning and Gap runs their
// computations first.
#include "model/enums/PhaseBattleEnum.h"
#include "turn_engine/controller/CoreGameModule.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class PhaseController : public CoreGameModule {
 public:
  using CoreGameModule::CoreGameModule;
  using Phase = CommonsEntity::CoreGame::PhaseBattleEnum;

  // Turn -1 becomes 0 (any other stays); Planning starts.
  void OnStartGame();
  // A finished match (a winner, or out of turns) moves its deadline one second on; otherwise the
  // phase ends when now is strictly after its deadline.
  void OnTick();
  // Ends the current phase now.
  void SwitchToNextPhase();

  void ChangePhase(Phase phase);
  // std::runtime_error "Unsupported phase" for a value outside the cycle.
  static Phase GetNextPhase(Phase phase);
  float GetPhaseTimeout(Phase phase) const;
  // std::runtime_error "Phase type error" for a value outside the cycle.
  void CalculatePhaseResult(Phase phase);

 private:
  void StartPhase();
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
