#include "platform_services/ClientGameStateLoggerApi.h"

#include <iostream>

#include "data_keepers/serialize/BinarySerialization.h"
#include "meta_client/MetaServerApi.h"
#include "model/phase_events/PhaseEventContainer.h"

namespace Torvane::Api {

namespace {
using Utils::Serializable::BinarySerialization;
}  // namespace

ClientGameStateLoggerApi::ClientGameStateLoggerApi(MetaServerApi* api, std::function<void(const std::string&)> warningLog)
    : api_(api), warningLog_(std::move(warningLog)) {
  if (!warningLog_) warningLog_ = [](const std::string& line) { std::cerr << line << "\n"; };
}

void ClientGameStateLoggerApi::LogState(const std::shared_ptr<CommonsEntity::CoreGame::GameState>& state,
                                        PhaseBattleEnum phase, const std::string&) {
  if (!state || !state->GameInfo || state->GameInfo->TypeGame != CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer)
    return;
  Upload(state->TurnInfo ? state->TurnInfo->TurnNumber : 0, phase, TypeClientLogEnum::State,
         BinarySerialization::Serialization(state, true));
}

void ClientGameStateLoggerApi::LogPhaseEvent(const std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>& events,
                                             const Common::Guid&, std::int32_t turnNumber, PhaseBattleEnum phase,
                                             const std::string&) {
  auto list = std::make_shared<CommonsEntity::PhaseEvents::PhaseEventContainer>();
  list->ListPhaseEvents = events;
  Upload(turnNumber, phase, TypeClientLogEnum::PhaseEvents, BinarySerialization::Serialization(list, true));
}

void ClientGameStateLoggerApi::LogSendIntent(const std::shared_ptr<CommonsEntity::Intents::IntentContainer>& intents,
                                             const std::string&, const Common::Guid&, std::int32_t turnNumber,
                                             PhaseBattleEnum phase) {
  Upload(turnNumber, phase, TypeClientLogEnum::Intent, BinarySerialization::Serialization(intents, true));
}

void ClientGameStateLoggerApi::LogSendIntentOkResult(const Common::Guid& intentId, const std::string&, const Common::Guid&,
                                                     std::int32_t turnNumber, PhaseBattleEnum phase) {
  Upload(turnNumber, phase, TypeClientLogEnum::OkSendIntent, BinarySerialization::Serialization(intentId, true));
}

void ClientGameStateLoggerApi::LogSendIntentErrorResult(const ServerError&, const Common::Guid&, const std::string&,
                                                        const Common::Guid&) {}

void ClientGameStateLoggerApi::Upload(std::int32_t turnNumber, PhaseBattleEnum phase, TypeClientLogEnum type, std::string data) {
  if (api_ == nullptr) return;
  auto request = std::make_shared<Wire::SendBattleLogDataRequest>();
  request->NumberTurn = turnNumber;
  request->Phase = phase;
  request->TypeLog = type;
  request->Data = std::move(data);
  api_->SendBattleLogData(
      request,
      [log = warningLog_](const std::shared_ptr<Wire::SendBattleLogDataResponse>& reply) {
        if (!reply->Result) log("Error send client log state - result false");
      },
      [log = warningLog_](const ServerError& error) { log("Error send client log state: " + error.Data); });
}

}  // namespace Torvane::Api
