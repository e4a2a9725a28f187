#pragma once
// The two computations of a turn: when Planning ends and when Gap ends it lets the bots queue
// their intents, publishes the queue, runs the calculators, tells the host whose match ended and
// publishes the log and the result. Anything that throws ends the computation on OnError.
#include <memory>

#include "model/enums/PhaseBattleEnum.h"
#include "turn_engine/calculators/CalculateRoundResult.h"
#include "turn_engine/controller/CoreGameModule.h"

namespace Torvane::CommonsEntity::NetworkCommunication {
class ResultPhaseData;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class PhaseResultController : public CoreGameModule {
 public:
  using CoreGameModule::CoreGameModule;

  void CalculatePlaningPhase();
  void CalculateGapPhase();
  // A new result holding the events.
  static std::shared_ptr<CommonsEntity::NetworkCommunication::ResultPhaseData> GetResultRound(
      const PhaseEventList& events);
  // OnPlayerEndGame once per human entry of every result event among the events.
  void NotifyEndGame(const CalculateRoundResult& result);

  // The developer shortcut of a one-human match: announces a win (or a defeat) at once.
  void ForceDebugFinish(bool win);
  bool IsAllowedForcedFinish() const;

 private:
  template <class F>
  void Guarded(F&& computation);
  void Publish(const CalculateRoundResult& result, CommonsEntity::CoreGame::PhaseBattleEnum phase);
  // Fires the result to the watching hosts, then packed to the room.
  void Send(const std::shared_ptr<CommonsEntity::NetworkCommunication::ResultPhaseData>& round);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
