#pragma once
// The rails bar's orders of the local player's units and cities for the current phase (the
// chains), whether a unit counts as done, the bar's skip buttons, and the end of the player's
// step: the selection is cleared, the bar plays its clearing and then the phase sequencer is
// told the step is finished.
#include <memory>

#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "match_client/CorePlay.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}

namespace Torvane::MatchClient {

class RailsChains final : public ListeningImplementer {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  using City = CommonsEntity::CoreGame::City;

  explicit RailsChains(class CorePlay& corePlay) : ListeningImplementer(corePlay) {}

  Common::DataKeepers::ObsList<std::shared_ptr<Unit>> PlaningChain;
  Common::DataKeepers::ObsList<std::shared_ptr<Unit>> GapChain;
  Common::DataKeepers::ObsList<std::shared_ptr<City>> CitiesChain;
  // Written by the rails bar as its animations run.
  Common::DataKeepers::Holder<RailsAnimationStateEnum> RailsAnimationState{RailsAnimationStateEnum::StartMoveSpace};
  bool SkipedInRound = false;

  void OnStartGame() override;

  bool IsUnitDidAction(const Unit& unit) const;
  // Rests every planning-chain unit that has not acted, then ends the step once per round.
  void SkipAllAction();
  void SkipAllGapUnitsAction() { FinishTurn(); }
  void FinishTurn();
  // Hooks with no effect; their callers rely on none.
  void SelectNextUnitOrCity() {}
  void SelectNextCityOrEndPhase() {}

 private:
  void BuildPlanningChains();
  void BuildGapChain();
  void ClearChains();
  bool waitingClear_ = false;
};

}  // namespace Torvane::MatchClient
