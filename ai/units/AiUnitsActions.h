#pragma once
// What every unit of a bot does in one planning phase: the units are split into groups (scripted,
// city defenders, ships, resting, aggressive, support), each group goes to its behaviour in a
// fixed order, and every unit that did nothing this round asks to heal. Easy and medium bots
// leave their units idle for their first turns.
#include <vector>

#include "ai/units/AggressiveUnitBehaviour.h"
#include "ai/units/SupportUnitBehaviour.h"
#include "ai/units/UnitBehaviour.h"
#include "ai/units/WaterUnitsBehaviour.h"
#include "ai/utils/PredefinedBehaviour.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class AiUnitsActions : public Core::AiModule {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  using Units = UnitBehaviour::Units;

  AiUnitsActions(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents)
      : AiModule(gameState, player),
        aggressiveUnitBehaviour(gameState, player, intents),
        supportUnitBehaviour(gameState, player, intents),
        waterUnitsBehaviour(gameState, player, intents),
        predefinedBehaviour(gameState, player, intents),
        healUnitBehaviour(gameState, player, intents) {}

  void DoUnitsActions();
  bool IsNeedSkipTurn() const;
  // Melee at least ranged and at least the AI's threshold, by the type (a boat's carried type).
  bool IsAgressiveUnit(const Unit& unit) const;

 private:
  AggressiveUnitBehaviour aggressiveUnitBehaviour;
  SupportUnitBehaviour supportUnitBehaviour;
  WaterUnitsBehaviour waterUnitsBehaviour;
  Utils::PredefinedBehaviour predefinedBehaviour;
  UnitBehaviour healUnitBehaviour;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
