#pragma once
// What the log toolkit hands its caller of one room's downloaded battle log: the start data,
// then one round per logged step with the server's side and each player's side. The states are
// read from their files on first use only (a state file is large).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Intents {
class IIntent;
}
namespace Torvane::CommonsEntity::PhaseEvents {
class BasePhaseEvent;
}
namespace Torvane::CommonsEntity::Map {
class MapData;
class MapGeneratorParameters;
}  // namespace Torvane::CommonsEntity::Map
namespace Torvane::CommonsEntity::GameSettings::Core {
class CoreGameSettings;
}
namespace Torvane::CommonsEntity::NetworkCommunication::RoomEntities {
class RoomProperty;
}

namespace Torvane::GameLogServerApi::ToolkitEntity {

using EventPtr = std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>;
using IntentPtr = std::shared_ptr<CommonsEntity::Intents::IIntent>;

enum class PhaseType : std::int32_t { Planning = 0, Gap = 1, Upkeep = 2 };

struct StartBattleDescription {
  std::string CreateRoomGameState;
  std::shared_ptr<CommonsEntity::Map::MapData> CreateRoomMap;
  std::shared_ptr<CommonsEntity::GameSettings::Core::CoreGameSettings> GameSettings;
  std::shared_ptr<CommonsEntity::Map::MapGeneratorParameters> MapParameters;
  std::optional<std::string> RoomLog;
  std::shared_ptr<CommonsEntity::NetworkCommunication::RoomEntities::RoomProperty> RoomProperty;
  std::vector<std::string> AddPlayers;
  std::shared_ptr<CommonsEntity::Map::MapData> StartGameMap;
  std::string StartGameState;
};

struct ServerIntentData {
  PhaseType Phase = PhaseType::Planning;
  IntentPtr Intent;
  bool IsCanceled = false;
};

struct ServerPhaseEventData {
  PhaseType Phase = PhaseType::Gap;
  EventPtr PhaseEvent;
};

struct PlayerIntentData {
  IntentPtr Intent;
  bool IsSuccess = false;
  std::string Error;
  // Negative, zero or positive as x's intent was created before, with or after y's.
  static int IntentTimeComparer(const PlayerIntentData& x, const PlayerIntentData& y);
};

class ServerRoundBattleToolkitDescription {
 public:
  std::vector<ServerIntentData> Intents;
  std::vector<ServerPhaseEventData> PhaseEvents;
  std::string PlanningCalculateLog;
  std::string GapCalculateLog;
  std::string StartGameStatePath;
  std::string GameStateAfterPlanningPath;
  std::string GameStateResultPath;

  // Read on first use; a missing file throws std::filesystem::filesystem_error.
  const std::shared_ptr<CommonsEntity::CoreGame::ServerGameState>& StartGameState() const;
  const std::shared_ptr<CommonsEntity::CoreGame::ServerGameState>& GameStateAfterPlanning() const;
  const std::shared_ptr<CommonsEntity::CoreGame::ServerGameState>& GameStateResult() const;

 private:
  mutable std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> start_, afterPlanning_, result_;
};

class PlayerRoundBattleToolkitDescription {
 public:
  std::string StateStartPath;
  std::string PlanningStatePath, GapStatePath, GapReceiveAndMeleeAndUpkeepStatePath, MoveAndSyncPath;
  std::vector<EventPtr> PlanningPhaseEvents, GapPhaseEvents;
  std::vector<PlayerIntentData> PlanningIntents, GapIntents;

  // Read on first use; an empty path gives a new empty state.
  const std::shared_ptr<CommonsEntity::CoreGame::GameState>& StateStart() const;
  const std::shared_ptr<CommonsEntity::CoreGame::GameState>& PlanningState() const;
  const std::shared_ptr<CommonsEntity::CoreGame::GameState>& GapState() const;
  const std::shared_ptr<CommonsEntity::CoreGame::GameState>& GapReceiveAndMeleeAndUpkeepState() const;
  const std::shared_ptr<CommonsEntity::CoreGame::GameState>& MoveAndSync() const;

 private:
  mutable std::shared_ptr<CommonsEntity::CoreGame::GameState> start_, planning_, gap_, upkeep_, move_;
};

// Player ids ordered by their text.
struct PlayerIdLess {
  bool operator()(const CommonsEntity::CoreGame::PlayerId& a, const CommonsEntity::CoreGame::PlayerId& b) const {
    return a.ToString() < b.ToString();
  }
};

struct RoundBattleToolkitDescription {
  // "1" for step 0; none on a round made for player data alone (and then no Server either).
  std::optional<std::string> NameRound;
  std::shared_ptr<ServerRoundBattleToolkitDescription> Server;
  std::map<CommonsEntity::CoreGame::PlayerId, PlayerRoundBattleToolkitDescription, PlayerIdLess> PlayersLogs;
};

struct BattleDescription {
  StartBattleDescription StartData;
  std::vector<RoundBattleToolkitDescription> Steps;
};

}  // namespace Torvane::GameLogServerApi::ToolkitEntity

namespace Torvane::CommonsEditor::GameLogApiClient {

struct ClientBattleLogItem {
  Common::Guid IdBattle;
  bool IsServer = false;  // the log server lists the room
  bool IsClient = false;  // a downloaded folder of the room is here
};

}  // namespace Torvane::CommonsEditor::GameLogApiClient
