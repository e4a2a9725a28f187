#pragma once
// The per-player intent queue of the match (the state's StepIntents): intents are taken in
// Planning and Gap from players still in the match, and taken back out by cancellation.
#include <memory>
#include <mutex>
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

// Ids of cancellations that found no queued intent; safe from any thread.
class CancelledIntentIds {
 public:
  void Add(const Common::Guid& id);
  bool Contains(const Common::Guid& id) const;
  std::size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Common::Guid> ids_;
};

class IntentsController : public CoreGameModule {
 public:
  using CoreGameModule::CoreGameModule;

  // Queues the intent under the player, stamped with the player's id. False in the action
  // phases and for a player whose match ended (outside raids). An empty intent, a player who is
  // not in the match and a cheat outside test rooms are refused as not valid.
  bool AddIntent(const CommonsEntity::CoreGame::PlayerId& playerId,
                 const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent);
  // Removes the player's first queued intent with the id. A player with a queue but no such
  // intent gets "CancelIntent: no intent" and the id is remembered.
  bool CancelIntent(const CommonsEntity::CoreGame::PlayerId& playerId, const Common::Guid& requestIdIntent,
                    NotValidIntentChannel& onNotValidIntent);

  CancelledIntentIds CancelIntents;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
