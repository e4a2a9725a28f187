#include "turn_engine/controller/SeenAfterMoveController.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/intents/items/MoveIntent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/utils/CalculateLog.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/fog/CalculateFilterPhaseEvents.h"
#include "turn_engine/upkeep/SeenTilesContentEventFactory.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::Intents::IntentEnum;
using CommonsEntity::Intents::Items::MoveIntent;

std::shared_ptr<CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent> SeenAfterMoveController::CalculateSeen(
    const PlayerId& playerId, const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent) {
  if (!intent || intent->GetType() != IntentEnum::MoveIntent) return nullptr;
  // Only the planning computes moves: a move sent in any other phase is never carried out, so it
  // may show nothing.
  if (coreGameController.Phase.Get() != PhaseBattleEnum::Planning) return nullptr;
  const auto& move = dynamic_cast<const MoveIntent&>(*intent);

  auto* found = copiesState_.Find(playerId);
  if (found == nullptr) {
    std::shared_ptr<GameState> copy =
        Torvane::Utils::Serializable::BinarySerialization::GetCopy(coreGameController.ServerGameState);
    found = &copiesState_.Add(playerId, std::move(copy));
  }
  GameState& copy = **found;

  // Only a move the planning computation would carry out may show the player the tiles around
  // its target; anything else would let a sender look anywhere on the map. The copy holds the
  // player's earlier moves of the phase, carried out as the planning will: a unit already moved
  // is refused a second time, as there.
  MoveUnitBlockReason reason = MoveUnitBlockReason::Ok;
  if (!MoveUnitRules::ValidateMove(copy, playerId, move.UnitId, move.Target, reason)) return nullptr;

  auto& player = *copy.Players.Find(playerId);
  // A unit pushed back this turn is accepted but stays where it is (its move keeps it in place),
  // so its preview shows what it sees from there, never the tiles around a target it names.
  if (!player->Units.Get(move.UnitId)->RoundData->IsWasPushedBack) {
    MoveUnitRules::Move(copy, playerId, move.UnitId, move.Target);
  }

  const auto& settings = *copy.GameSettings;
  CalculateLog log(copy.IdBattle, copy.TurnInfo->TurnNumber,
                   settings.Core && settings.Core->Version ? settings.Core->Version->FullNameSettings() : "");
  SeenTilesContentEventFactory factory;
  // The answer goes to the mover alone: the other players' records in it are reduced as in
  // every other result it receives.
  const auto seen = factory.Create(copy, *player, log);
  return CalculateFilterPhaseEvents::GetFilteredSeen(*seen, copy, seen->VisibleTiles);
}

void SeenAfterMoveController::ChangePhase(const CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse&) {
  copiesState_.Clear();
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
