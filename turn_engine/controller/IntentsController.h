#pragma once
// The per-player intent queue of the match (the state's StepIntents): intents are taken in
// Planning and Gap from players still in the match, and taken back out by cancellation. One
// player may queue at most MaxIntentsPerPhase intents in one phase; the rest are refused.
#include <memory>
#include <unordered_map>
#include <vector>

#include "data_keepers/Guid.h"
#include "turn_engine/controller/CoreGameModule.h"
#include "turn_engine/handlers/IIntentHandler.h"

namespace Torvane::CommonsEntity::CoreGame {
class PlayerId;
}
namespace Torvane::CommonsEntity::Intents {
class IIntent;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class IntentsController : public CoreGameModule {
 public:
  explicit IntentsController(CoreGameController& controller);

  // Queues the intent under the player, stamped with the player's id. False in the action
  // phases and for a player whose match ended (outside raids). An empty intent, a player who is
  // not in the match and a cheat outside test rooms are refused as not valid.
  // Past the phase's bound the intent is refused as not valid ("TooManyIntents").
  bool AddIntent(const CommonsEntity::CoreGame::PlayerId& playerId,
                 const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent);
  // Removes the player's first queued intent with the id. A player with a queue but no such
  // intent gets "CancelIntent: no intent"; the id is not kept, so cancellations that name
  // nothing cost nothing after their answer.
  bool CancelIntent(const CommonsEntity::CoreGame::PlayerId& playerId, const Common::Guid& requestIdIntent,
                    NotValidIntentChannel& onNotValidIntent);
  // Far above what a player or a bot queues in one phase (a bot of a large empire queues a few
  // hundred), low enough that a flood cannot grow the queue or the computation without bound.
  static constexpr std::size_t MaxIntentsPerPhase = 2048;

 private:
  std::unordered_map<CommonsEntity::CoreGame::PlayerId, std::size_t> queuedInPhase_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
