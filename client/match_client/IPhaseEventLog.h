#pragma once
// The battle log of a match: the client's copy as each phase begins on it, every round result as
// it arrives, the intents a PvP player sends and the room's answer to each. The match calls it on
// the main thread; what the log does with an entry (keep it, upload it, drop it) never reaches
// the match.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/intents/IntentContainer.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::MatchClient {

using PhaseEventList = std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>;

class IPhaseEventLog {
 public:
  virtual ~IPhaseEventLog() = default;
  // The phase controller runs `phase` on the client's copy (before the phase changes it).
  virtual void LogState(const std::shared_ptr<CommonsEntity::CoreGame::GameState>& /*state*/,
                        CommonsEntity::CoreGame::PhaseBattleEnum /*phase*/, const CommonsEntity::CoreGame::PlayerId&) {}
  virtual void LogPhaseEvent(const PhaseEventList& events, const Common::Guid& battleId, std::int32_t turn,
                             CommonsEntity::CoreGame::PhaseBattleEnum phase,
                             const CommonsEntity::CoreGame::PlayerId& player) = 0;
  // The intents a PvP player sends, and those the room accepted or refused.
  virtual void LogSendIntent(const CommonsEntity::Intents::IntentContainer&, const CommonsEntity::CoreGame::PlayerId&,
                             const Common::Guid& /*battleId*/, std::int32_t /*turn*/, CommonsEntity::CoreGame::PhaseBattleEnum) {}
  virtual void LogSendIntentOkResult(const Common::Guid& /*intentId*/, const CommonsEntity::CoreGame::PlayerId&,
                                     const Common::Guid& /*battleId*/, std::int32_t /*turn*/,
                                     CommonsEntity::CoreGame::PhaseBattleEnum) {}
  virtual void LogSendIntentErrorResult(const Common::Guid& /*intentId*/, const CommonsEntity::CoreGame::PlayerId&,
                                        const Common::Guid& /*battleId*/, std::int32_t /*turn*/,
                                        CommonsEntity::CoreGame::PhaseBattleEnum) {}
};

}  // namespace Torvane::MatchClient
