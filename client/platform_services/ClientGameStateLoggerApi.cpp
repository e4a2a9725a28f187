/*
 * Turns match states, phase events and intents into battle log records for the meta server. The
 * logging methods serialize their subject and hand it to Upload with the turn, phase and a type
 * tag, and Upload builds the request. Failures reach only the warning log; nothing is returned to
 * the caller or sent again from here.
 */
#include "platform_services/ClientGameStateLoggerApi.h"

#include <iostream>

#include "app/Log.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "meta_client/MetaServerApi.h"
#include "model/phase_events/PhaseEventContainer.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"

namespace Torvane::Api {

namespace {
using Utils::Serializable::BinarySerialization;

// The engine's log once the game installed one; before that (and in tools), standard error.
void EngineWarning(const std::string& line) {
  // The logger is looked up on each call, so warnings switch to the engine's log as soon as one is
  // installed, even from a callback created earlier.
  if (Core::Log::Logger() != nullptr) {
    Core::Log::Warn(line);
  } else {
    std::cerr << line << "\n";
  }
}
}  // namespace

// The api pointer is kept but not owned. It may be null, which turns uploading off, and an empty
// warningLog selects EngineWarning.
ClientGameStateLoggerApi::ClientGameStateLoggerApi(MetaServerApi* api, std::function<void(const std::string&)> warningLog)
    : api_(api), warningLog_(std::move(warningLog)) {}

void ClientGameStateLoggerApi::LogState(const std::shared_ptr<CommonsEntity::CoreGame::GameState>& state,
                                        PhaseBattleEnum phase, const PlayerId&) {
  // Only multiplayer states are uploaded. The null checks come first because the game type is read
  // through both pointers.
  if (!state || !state->GameInfo || state->GameInfo->TypeGame != CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer)
    return;
  // A state without turn info is logged as turn 0.
  Upload(state->TurnInfo ? state->TurnInfo->TurnNumber : 0, phase, TypeClientLogEnum::State,
         BinarySerialization::Serialization(state, true));
}

void ClientGameStateLoggerApi::LogPhaseEvent(const MatchClient::PhaseEventList& events, const Common::Guid&,
                                             std::int32_t turnNumber, PhaseBattleEnum phase, const PlayerId&) {
  auto list = std::make_shared<CommonsEntity::PhaseEvents::PhaseEventContainer>();
  list->ListPhaseEvents = events;
  Upload(turnNumber, phase, TypeClientLogEnum::PhaseEvents, BinarySerialization::Serialization(list, true));
}

void ClientGameStateLoggerApi::LogSendIntent(const CommonsEntity::Intents::IntentContainer& intents, const PlayerId&,
                                             const Common::Guid&, std::int32_t turnNumber, PhaseBattleEnum phase) {
  // The serializer is given a shared pointer, so the caller's container is copied into a new one.
  Upload(turnNumber, phase, TypeClientLogEnum::Intent,
         BinarySerialization::Serialization(std::make_shared<CommonsEntity::Intents::IntentContainer>(intents), true));
}

void ClientGameStateLoggerApi::LogSendIntentOkResult(const Common::Guid& intentId, const PlayerId&, const Common::Guid&,
                                                     std::int32_t turnNumber, PhaseBattleEnum phase) {
  // The record holds just the intent's id; LogSendIntent is what uploads the content.
  Upload(turnNumber, phase, TypeClientLogEnum::OkSendIntent, BinarySerialization::Serialization(intentId, true));
}

// Does nothing, so a failed send adds no record of its own.
void ClientGameStateLoggerApi::LogSendIntentErrorResult(const Common::Guid&, const PlayerId&, const Common::Guid&,
                                                        std::int32_t, PhaseBattleEnum) {}

void ClientGameStateLoggerApi::Upload(std::int32_t turnNumber, PhaseBattleEnum phase, TypeClientLogEnum type, std::string data) {
  // Without an api the record is dropped silently, although the caller has already serialized it.
  if (api_ == nullptr) return;
  auto request = std::make_shared<Wire::SendBattleLogDataRequest>();
  request->NumberTurn = turnNumber;
  request->Phase = phase;
  request->TypeLog = type;
  request->Data = std::move(data);
  // The answers may come after this service went: they hold their own copy of the log.
  auto log = warningLog_ ? warningLog_ : std::function<void(const std::string&)>(EngineWarning);
  // Failure has two forms: a reply whose Result is false, and a ServerError, whose Data is added
  // to the warning. A good reply logs nothing.
  api_->SendBattleLogData(
      request,
      [log](const std::shared_ptr<Wire::SendBattleLogDataResponse>& reply) {
        if (!reply->Result) log("Error send client log state - result false");
      },
      [log](const ServerError& error) { log("Error send client log state: " + error.Data); });
}

}  // namespace Torvane::Api
