#pragma once
// The client's view of a multiplayer match uploaded to the meta server (SendBattleLogData):
// the match state at each phase, the phase events of each round, each intent sent and each
// intent the room server accepted, every object in the packed object-graph text the server's
// log reader reads. The player and battle ids the callers pass are not sent (the session says
// who sends). Nothing of the match depends on an upload: its outcome only reaches the log.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "meta_wire/AccountRecords.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/intents/IntentContainer.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/state/game/GameState.h"

namespace Torvane::Api {

class MetaServerApi;
class ServerError;

class ClientGameStateLoggerApi {
 public:
  using PhaseBattleEnum = CommonsEntity::CoreGame::PhaseBattleEnum;
  using TypeClientLogEnum = CommonsEntity::NetworkCommunication::ServerClientDataEntities::TypeClientLogEnum;

  // `warningLog`: the engine's log (none: standard error).
  explicit ClientGameStateLoggerApi(MetaServerApi* api, std::function<void(const std::string&)> warningLog = {});

  // Only a multiplayer match's state is uploaded.
  void LogState(const std::shared_ptr<CommonsEntity::CoreGame::GameState>& state, PhaseBattleEnum phase,
                const std::string& playerId);
  void LogPhaseEvent(const std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>& events,
                     const Common::Guid& battleId, std::int32_t turnNumber, PhaseBattleEnum phase, const std::string& playerId);
  void LogSendIntent(const std::shared_ptr<CommonsEntity::Intents::IntentContainer>& intents, const std::string& playerId,
                     const Common::Guid& battleId, std::int32_t turnNumber, PhaseBattleEnum phase);
  void LogSendIntentOkResult(const Common::Guid& intentId, const std::string& playerId, const Common::Guid& battleId,
                             std::int32_t turnNumber, PhaseBattleEnum phase);
  // A refused intent: nothing is uploaded.
  void LogSendIntentErrorResult(const ServerError& error, const Common::Guid& intentId, const std::string& playerId,
                                const Common::Guid& battleId);

 private:
  void Upload(std::int32_t turnNumber, PhaseBattleEnum phase, TypeClientLogEnum type, std::string data);

  MetaServerApi* api_;
  std::function<void(const std::string&)> warningLog_;
};

}  // namespace Torvane::Api
