/*
 * Turns the front action of a unit's queue into intents. ProceedPlaningPhase pops the action and
 * ProcessAction appends a note of it, followed by at most one intent that carries it out. The unit
 * itself is not moved here, so its Position stays the one it had before the action.
 */
#include "ai/utils/PredefinedBehaviour.h"

#include "ai/utils/QueuedMoves.h"
#include "model/intents/PreDefinedBehaviourIntent.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/TeleportIntent.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

using namespace CommonsEntity::CoreGame;
namespace Items = CommonsEntity::Intents::Items;

namespace {

// Hands back the pointer it was given, so an intent can be built, stamped and appended in one
// expression.
template <class T>
std::shared_ptr<T> Stamped(std::shared_ptr<T> intent, const Unit& unit) {
  intent->PlayerId = unit.PlayerId;
  intent->UnitId = unit.Id;
  return intent;
}

}  // namespace

void PredefinedBehaviour::Action(const Units& unitWithPredefined) {
  for (const auto& unit : unitWithPredefined) ProceedPlaningPhase(*unit);
}

void PredefinedBehaviour::ProceedPlaningPhase(Unit& unit) {
  if (!unit.DefinedBehaviour->IsSetBehaviour()) return;
  ProcessAction(unit, unit.DefinedBehaviour->Pop());
}

void PredefinedBehaviour::ProcessAction(const Unit& unit, const UnitAction& action) {
  // Appended before the switch so that an action yielding no further intent is still reported as
  // consumed.
  intents.push_back(Stamped(std::make_shared<CommonsEntity::Intents::PreDefinedBehaviourIntent>(), unit));
  const Tile target = action.actionParamter.value_or(Tile::None);
  switch (action.actionType) {
    case UnitActionType::Move:
      intents.push_back(Stamped(std::make_shared<Items::MoveIntent>(unit, target), unit));
      return;
    case UnitActionType::Teleport:
      intents.push_back(Stamped(std::make_shared<Items::TeleportIntent>(unit.Id, target, Enums::TypeTeleportEnum{}), unit));
      return;
    case UnitActionType::MoveOnWasAttacked:
      // Counts only another player's queued move onto this tile that the rules would accept.
      // Without one the note stands alone, and the popped action is not retried next phase.
      if (QueuedMoves::HasForeignMoveOnto(gameState, player.Id(), unit.Position)) {
        intents.push_back(Stamped(std::make_shared<Items::MoveIntent>(unit, target), unit));
      }
      return;
    case UnitActionType::Capture:
      // Captures where the unit stands; the action's parameter plays no part.
      intents.push_back(Stamped(std::make_shared<Items::CaptureIntent>(unit.Id, unit.Position), unit));
      return;
    default:
      return;
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
