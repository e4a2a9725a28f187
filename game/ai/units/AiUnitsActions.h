#pragma once
// What every unit of a bot does in one planning phase: the units are split into groups (scripted,
// city defenders, ships, resting, aggressive, support), each group goes to its behaviour in a
// fixed order, and every unit that did nothing this round asks to heal. Easy and medium bots
// leave their units idle for their first turns.
#include <memory>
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
        ground(std::make_shared<UnitBehaviour::GroundKnowledge>()),
        occupied(std::make_shared<Utils::TileOccupancy>(gameState, player.Id())),
        aggressiveUnitBehaviour(gameState, player, intents, ground, occupied),
        supportUnitBehaviour(gameState, player, intents, ground, occupied),
        waterUnitsBehaviour(gameState, player, intents, ground, occupied),
        predefinedBehaviour(gameState, player, intents, ground, occupied),
        healUnitBehaviour(gameState, player, intents, ground, occupied) {}

  void DoUnitsActions();
  bool IsNeedSkipTurn() const;
  // Melee at least ranged and at least the AI's threshold, by the type (a boat's carried type).
  bool IsAgressiveUnit(const Unit& unit) const;

 private:
  // One for all the behaviours below: the map's ground is learnt once per planning call, and one
  // index of who stands where serves the grouping and every behaviour.
  std::shared_ptr<UnitBehaviour::GroundKnowledge> ground;
  std::shared_ptr<Utils::TileOccupancy> occupied;
  AggressiveUnitBehaviour aggressiveUnitBehaviour;
  SupportUnitBehaviour supportUnitBehaviour;
  WaterUnitsBehaviour waterUnitsBehaviour;
  Utils::PredefinedBehaviour predefinedBehaviour;
  UnitBehaviour healUnitBehaviour;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
