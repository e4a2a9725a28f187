#pragma once
// The whole state of one match: players (owned), map, settings snapshot, phase clock, turn
// counters, the match's description and its completion status.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/CompleteStatusEnum.h"
#include "model/intents/IIntent.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/PlayerId.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::CoreGame {

class GameState {
 public:
  virtual ~GameState() = default;

  Common::Guid IdBattle;
  // Walked in insertion order; a player added after a removal takes the removed one's place.
  Common::DataKeepers::OrderedDictionary<PlayerId, std::shared_ptr<Player>> Players;
  std::shared_ptr<::Torvane::CommonsEntity::Map::MapData> Map;
  std::shared_ptr<::Torvane::CommonsEntity::GameSettings::GameStateSettings> GameSettings;
  std::shared_ptr<PhaseDataEntity> PhaseData;
  std::shared_ptr<TurnInfoEntity> TurnInfo;
  std::shared_ptr<GameInfoEntity> GameInfo;
  CoreGameEnums::CompleteStatusEnum CompleteStatus = CoreGameEnums::CompleteStatusEnum::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("IdBattle", &GameState::IdBattle);
    v.Field("Players", &GameState::Players);
    v.Field("Map", &GameState::Map);
    v.Field("GameSettings", &GameState::GameSettings);
    v.Field("PhaseData", &GameState::PhaseData);
    v.Field("TurnInfo", &GameState::TurnInfo);
    v.Field("GameInfo", &GameState::GameInfo);
    v.Field("CompleteStatus", &GameState::CompleteStatus);
  }
};

TORVANE_RECORD(GameState, void, "Torvane.CommonsEntity.CoreGame.GameState", "Torvane.CommonsEntity");

// The intents each player has queued for the current step.
class StepIntents {
 public:
  Common::DataKeepers::OrderedDictionary<PlayerId, std::vector<std::shared_ptr<Intents::IIntent>>> Items;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Items", &StepIntents::Items);
  }
};

TORVANE_RECORD(StepIntents, void, "Torvane.CommonsEntity.CoreGame.StepIntents", "Torvane.CommonsEntity");

// The turn engine's authoritative state: the match state plus the queued intents.
class ServerGameState : public GameState {
 public:
  ServerGameState();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<CoreGame::StepIntents> StepIntents = Common::IO::Serialize::MakeRecord<CoreGame::StepIntents>();
  // Texts of players; kept, otherwise untouched.
  std::vector<std::optional<std::string>> PlayerEndRound;

  template <class V>
  static void Reflect(V& v) {
    GameState::Reflect(v);
    v.Field("StepIntents", &ServerGameState::StepIntents);
    v.Field("PlayerEndRound", &ServerGameState::PlayerEndRound);
  }
};

TORVANE_RECORD(ServerGameState, GameState, "Torvane.CommonsEntity.CoreGame.ServerGameState", "Torvane.CommonsEntity");

struct ServerGameStateExtension {
  // A new server state (own empty StepIntents and PlayerEndRound) whose root members are the
  // same objects as the state's: a shallow conversion. Players is a value table here, so the
  // two roots share the players but not the table: a player added to one root afterwards is
  // not seen through the other.
  static std::shared_ptr<ServerGameState> ToServerState(const GameState& state);
};

struct SettingsExtension {
  // The number of rows of the core city level table minus 1 (-1 without a table).
  static std::int32_t MaxLevelCity(const GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::CommonsEntity::CoreGame

// The keepers of these members are compiled once, in GameState.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::PlayerId, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player>>;
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::PlayerId, std::vector<std::shared_ptr<Torvane::CommonsEntity::Intents::IIntent>>>;
