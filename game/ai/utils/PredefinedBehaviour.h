#pragma once
// Units of scripted matches play the front action of their queue, one per planning phase: a
// note that the action is consumed, then the action's own intent. Nothing but the queue changes
// in the working copy.
#include "ai/units/UnitBehaviour.h"
#include "model/state/unit/UnitAction.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

class PredefinedBehaviour : public UnitsActions::UnitBehaviour {
 public:
  using UnitBehaviour::UnitBehaviour;

  void Action(const Units& unitWithPredefined);
  void ProceedPlaningPhase(Unit& unit);
  void ProcessAction(const Unit& unit, const CommonsEntity::CoreGame::UnitAction& action);
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
