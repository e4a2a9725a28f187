#pragma once
// What the units of a bot defending its land in a raid do in one planning phase: the ships are
// set apart, the aggressive units act (the raid's own behaviour), then the others in support,
// then the ships, and every unit that did nothing asks to heal. Easy and medium bots leave
// their units idle for the raid's first turns.
#include "ai/raid/AggressiveUnitRaidsBehaviour.h"
#include "ai/units/SupportUnitBehaviour.h"
#include "ai/units/UnitBehaviour.h"
#include "ai/units/WaterUnitsBehaviour.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class AiUnitsRaidsActions : public Core::AiModule {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  using Units = UnitBehaviour::Units;

  AiUnitsRaidsActions(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents,
                      const CreatingUnits::AiRecrutingAgenda& aiRecrutingAgenda)
      : AiModule(gameState, player),
        aggressiveUnitBehaviour(gameState, player, intents, aiRecrutingAgenda),
        supportUnitBehaviour(gameState, player, intents),
        waterUnitsBehaviour(gameState, player, intents),
        healUnitBehaviour(gameState, player, intents) {}

  void DoUnitsActions();
  bool IsNeedSkipTurn() const;
  // Melee at least ranged and at least the AI's threshold, by the type (a boat's carried type).
  bool IsAgressiveUnit(const Unit& unit) const;

 private:
  AggressiveUnitRaidsBehaviour aggressiveUnitBehaviour;
  SupportUnitBehaviour supportUnitBehaviour;
  WaterUnitsBehaviour waterUnitsBehaviour;
  UnitBehaviour healUnitBehaviour;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
