#pragma once
// The per-player intent queue of the match (the state's StepIntents): intents are taken in
// Planning (and ranged attacks in Gap) from players still in the match, and taken back out by cancellation. One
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
  // phases, for any kind but a ranged attack in the gap (the gap computes nothing else), and for
  // a player whose match ended (outside raids). An empty intent, a player who is not in the
  // match, a unit, city or building that is not the player's, and a cheat outside test rooms are
  // refused as not valid.
  // Past the phase's bounds (intents or bytes) the intent is refused as not valid ("TooManyIntents").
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
  // The same bound on what the queued intents hold, counted in the bytes of their binary form: a
  // phase's worth of a large bot's intents is far below it, one intent carrying a text of
  // megabytes is not.
  static constexpr std::size_t MaxIntentBytesPerPhase = 4 * 1024 * 1024;

 private:
  struct Queued {
    std::size_t Intents = 0;
    std::size_t Bytes = 0;
  };
  std::unordered_map<CommonsEntity::CoreGame::PlayerId, Queued> queuedInPhase_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
