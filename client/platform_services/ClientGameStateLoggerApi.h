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

#include "app/Api.h"
#include "app/ServiceCatalog.h"
#include "match_client/IPhaseEventLog.h"
#include "meta_wire/AccountRecords.h"

namespace Torvane::Api {

class MetaServerApi;

// The match's battle log (MatchServices.PhaseEventLog) and a registered service of its own.
class ClientGameStateLoggerApi final : public Core::IApi, public MatchClient::IPhaseEventLog {
 public:
  using PhaseBattleEnum = CommonsEntity::CoreGame::PhaseBattleEnum;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using TypeClientLogEnum = CommonsEntity::NetworkCommunication::ServerClientDataEntities::TypeClientLogEnum;

  // Without a meta server (SetApi) nothing is uploaded.
  ClientGameStateLoggerApi() = default;
  // `warningLog`: where the failures of an upload go (none: the engine's log, else standard error).
  explicit ClientGameStateLoggerApi(MetaServerApi* api, std::function<void(const std::string&)> warningLog = {});

  // The meta link's client, or null (offline) before the link goes.
  void SetApi(MetaServerApi* api) { api_ = api; }

  // Only a multiplayer match's state is uploaded.
  void LogState(const std::shared_ptr<CommonsEntity::CoreGame::GameState>& state, PhaseBattleEnum phase,
                const PlayerId& player) override;
  void LogPhaseEvent(const MatchClient::PhaseEventList& events, const Common::Guid& battleId, std::int32_t turnNumber,
                     PhaseBattleEnum phase, const PlayerId& player) override;
  void LogSendIntent(const CommonsEntity::Intents::IntentContainer& intents, const PlayerId& player,
                     const Common::Guid& battleId, std::int32_t turnNumber, PhaseBattleEnum phase) override;
  void LogSendIntentOkResult(const Common::Guid& intentId, const PlayerId& player, const Common::Guid& battleId,
                             std::int32_t turnNumber, PhaseBattleEnum phase) override;
  // A refused intent: nothing is uploaded.
  void LogSendIntentErrorResult(const Common::Guid& intentId, const PlayerId& player, const Common::Guid& battleId,
                                std::int32_t turnNumber, PhaseBattleEnum phase) override;

 private:
  void Upload(std::int32_t turnNumber, PhaseBattleEnum phase, TypeClientLogEnum type, std::string data);

  MetaServerApi* api_ = nullptr;
  std::function<void(const std::string&)> warningLog_;
};

TORVANE_SERVICE(ClientGameStateLoggerApi, 2);

}  // namespace Torvane::Api
