#pragma once
// One round of a room as the server side keeps it: the state before and after the calculation,
// the intents of players and bots, the resulting phase events and the calculation log.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/intents/IIntent.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/state/game/GameState.h"

namespace Torvane::CommonsEntity::StoredGameState {

using IntentsByPlayer =
    Common::DataKeepers::OrderedDictionary<std::string, std::vector<std::shared_ptr<Intents::IIntent>>>;

class StoredGameState {
 public:
  // Time stamp of the record; its unit is the writer's choice.
  std::int64_t DateTime = 0;
  // The text of the PlayerId the record belongs to.
  std::optional<std::string> PlayerId;
  Common::Guid IdRoom;
  std::int32_t NumberRound = 0;
  // The phase that was calculated.
  CoreGame::PhaseBattleEnum Phase = CoreGame::PhaseBattleEnum::Planning;
  // The calculation failed.
  bool IsError = false;
  std::optional<std::string> Comment;
  std::shared_ptr<CoreGame::ServerGameState> StartGameState;
  std::shared_ptr<CoreGame::ServerGameState> ResultGameState;
  // Human players' intents by the text of their PlayerId.
  IntentsByPlayer PlayerIntents;
  // Bots' intents by the text of their PlayerId.
  IntentsByPlayer BotIntents;
  std::vector<std::shared_ptr<PhaseEvents::BasePhaseEvent>> ResultPhaseEvents;
  // The calculation log.
  std::optional<std::string> Log;

  template <class V>
  static void Reflect(V& v) {
    v.Field("DateTime", &StoredGameState::DateTime);
    v.Field("PlayerId", &StoredGameState::PlayerId);
    v.Field("IdRoom", &StoredGameState::IdRoom);
    v.Field("NumberRound", &StoredGameState::NumberRound);
    v.Field("Phase", &StoredGameState::Phase);
    v.Field("IsError", &StoredGameState::IsError);
    v.Field("Comment", &StoredGameState::Comment);
    v.Field("StartGameState", &StoredGameState::StartGameState);
    v.Field("ResultGameState", &StoredGameState::ResultGameState);
    v.Field("PlayerIntents", &StoredGameState::PlayerIntents);
    v.Field("BotIntents", &StoredGameState::BotIntents);
    v.Field("ResultPhaseEvents", &StoredGameState::ResultPhaseEvents);
    v.Field("Log", &StoredGameState::Log);
  }
};

TORVANE_RECORD(StoredGameState, void, "Torvane.CommonsEntity.StoredGameState.StoredGameState", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::StoredGameState
