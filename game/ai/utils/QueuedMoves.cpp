#include "ai/utils/QueuedMoves.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/game/GameState.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/units/TeleportUnitRules.h"
#include "turn_engine/handlers/IntentDoor.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

namespace {

constexpr bool kCheckQueuedMoves = Common::kCheckedBuild;

bool QueuedTileBefore(const CommonsEntity::CoreGame::Tile& a, const CommonsEntity::CoreGame::Tile& b) {
  return a.X != b.X ? a.X < b.X : a.Y < b.Y;
}

// Whether the engine would carry the queued move out on this state: it passes the door (the
// sender's own unit, in the sender's queue) and the move or teleport rules. A refused move must
// not steer the bots: anybody could queue moves of units they do not have onto every bot city.
bool CanBeCarriedOut(const CommonsEntity::CoreGame::ServerGameState& state, const CommonsEntity::CoreGame::PlayerId& queue,
                     const CommonsEntity::Intents::Items::MoveIntent& move) {
  if (CoreRules::IntentDoor::Check(state, queue, &move) != CoreRules::IntentDoorReason::None) return false;
  CoreRules::MoveUnitBlockReason reason = CoreRules::MoveUnitBlockReason::Ok;
  if (move.GetType() == CommonsEntity::Intents::IntentEnum::Teleport) {
    return CoreRules::TeleportUnitRules::ValidateTeleport(state, move.PlayerId, move.UnitId, move.Target, reason);
  }
  if (move.GetType() != CommonsEntity::Intents::IntentEnum::MoveIntent) return false;
  return CoreRules::MoveUnitRules::ValidateMove(state, move.PlayerId, move.UnitId, move.Target, reason);
}

// Every queued move of a player other than the bot, in queue order, with its queue's key, until
// `visit` answers true.
template <class Visit>
bool AnyForeignQueuedMove(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::PlayerId& botId,
                          Visit&& visit) {
  const auto* server = dynamic_cast<const CommonsEntity::CoreGame::ServerGameState*>(&gameState);
  if (server == nullptr || server->StepIntents == nullptr) return false;
  for (const auto& [playerId, queued] : server->StepIntents->Items) {
    if (playerId == botId) continue;
    for (const auto& intent : queued) {
      const auto* move = dynamic_cast<const CommonsEntity::Intents::Items::MoveIntent*>(intent.get());
      if (move != nullptr && visit(*server, playerId, *move)) return true;
    }
  }
  return false;
}

}  // namespace

bool QueuedMoves::HasForeignMoveOnto(const GameState& gameState, const PlayerId& botId, const Tile& tile) {
  return AnyForeignQueuedMove(gameState, botId, [&](const auto& server, const PlayerId& queue, const auto& move) {
    return move.Target == tile && CanBeCarriedOut(server, queue, move);
  });
}

QueuedMoves::QueuedMoves(const GameState& gameState, const PlayerId& botId) : gameState_(gameState), botId_(botId) {
  AnyForeignQueuedMove(gameState, botId, [&](const auto&, const PlayerId& queue, const auto& move) {
    moves_.push_back({move.Target, &queue, &move});
    return false;
  });
  std::stable_sort(moves_.begin(), moves_.end(),
                   [](const Listed& a, const Listed& b) { return QueuedTileBefore(a.Target, b.Target); });
}

bool QueuedMoves::HasForeignMoveOnto(const Tile& tile) const {
  const auto byTarget = [](const Listed& m, const Tile& t) { return QueuedTileBefore(m.Target, t); };
  bool listed = false;
  // Only a server state queues intents: a plain one lists no moves, so `server` is then unused.
  const auto* server = moves_.empty() ? nullptr : dynamic_cast<const CommonsEntity::CoreGame::ServerGameState*>(&gameState_);
  for (auto it = std::lower_bound(moves_.begin(), moves_.end(), tile, byTarget);
       it != moves_.end() && it->Target == tile && !listed; ++it) {
    if (it->Verdict < 0) it->Verdict = CanBeCarriedOut(*server, *it->Queue, *it->Move) ? 1 : 0;
    listed = it->Verdict == 1;
  }
  if (kCheckQueuedMoves && listed != HasForeignMoveOnto(gameState_, botId_, tile)) {
    throw std::logic_error("the queued intents changed while their moves were kept");
  }
  return listed;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
