#pragma once
// Builds the start state of a match for the turn engine: the empty state with its clock and
// rules, the bot of the neutral cities, the human players, the bots and the map generator's
// steps that give each capital its tribe's climate and finish the map. One builder serves
// single-player, sandbox, conquest, tutorial, PvP, journey and raid matches; it is synchronous
// and not thread-safe (a host builds one state at a time on it).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "turn_engine/setup/AddPlayerToGameStateArgs.h"
#include "turn_engine/setup/KitBotInitializeData.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameInfoEntity;
class Player;
class PlayerStartBattleData;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class MapData;
class MapGeneratorParameters;
}  // namespace Torvane::CommonsEntity::Map
namespace Torvane::CommonsEntity::GameSettings {
class ConquestDiffLevelSettings;
class GameStateSettings;
namespace Core {
class AiStartSettings;
}
}  // namespace Torvane::CommonsEntity::GameSettings
namespace Torvane::CommonsEntity::MetaGame {
class PlayerMeta;
}
namespace Torvane::CommonsEntity::Lobby {
class RoomPlayerData;
}
namespace Torvane::CommonsEntity::Lands {
class RaidLandCoreData;
namespace Army {
class AttackRaidArmyData;
}
}  // namespace Torvane::CommonsEntity::Lands
namespace Torvane::CommonsEntity::ChallengeBattle {
class InitialGameStateData;
}
namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {
class SingleStoredGameState;
}
namespace Torvane::CoreGameLogic::MapGeneratorLogic {
class MapGenerator;
}
namespace Torvane::CoreGameLogic::CoreRules {
class IClock;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class GameStateInitializer {
 public:
  using Player = CommonsEntity::CoreGame::Player;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using PlayerStartBattleData = CommonsEntity::CoreGame::PlayerStartBattleData;
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;
  using SingleGameDifficultyEnum = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
  using KitBotInitializeData = ::Torvane::CoreGameLogic::CoreRules::CoreGameController::KitBotInitializeData;

  // `clock` stamps the phase window of new states; the system clock when null. A given clock
  // must outlive the builder.
  explicit GameStateInitializer(const IClock* clock = nullptr);
  ~GameStateInitializer();
  GameStateInitializer(const GameStateInitializer&) = delete;
  GameStateInitializer& operator=(const GameStateInitializer&) = delete;

  // The difficulty of bots added by AddBotsToGameState and AddBotToTutorialGameState.
  SingleGameDifficultyEnum BotComplexity = SingleGameDifficultyEnum::Medium;
  // Fired for every human player and bot placed by AddGamerToGameState (never the city bot).
  Common::DataKeepers::Events<AddPlayerToGameStateArgs> OnAddPlayerToGameState;

  // Makes the map generator from the parameters and its base map, then the empty state on it.
  std::shared_ptr<ServerGameState> Init(const CommonsEntity::Map::MapGeneratorParameters& mapParameters,
                                        std::shared_ptr<Settings> settings,
                                        std::shared_ptr<CommonsEntity::CoreGame::GameInfoEntity> gameInfo);
  // The empty state on a ready map, with the city bot holding every map city. The map
  // generator of an earlier Init stays.
  std::shared_ptr<ServerGameState> Init(std::shared_ptr<CommonsEntity::Map::MapData> map, std::shared_ptr<Settings> settings,
                                        std::shared_ptr<CommonsEntity::CoreGame::GameInfoEntity> gameInfo);
  // A runnable state from a stored one: a new battle id, the stored turn number, the stored
  // map, settings, match information and player objects (shared, not copied), a new phase
  // window, no queued intents.
  std::shared_ptr<ServerGameState> Load(const CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState& storedState);

  // A human player with the lobby record's id and start data from the profile.
  void AddRealPlayerToGameState(const CommonsEntity::Lobby::RoomPlayerData& roomPlayerData,
                                const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& playerMetaData);
  // A human player with this id and start data; its meta technologies get Default and the
  // new-profile technologies.
  void AddRealPlayerToGameState(const PlayerId& idPlayer, const std::shared_ptr<PlayerStartBattleData>& data);
  // One bot with this start data at the builder's BotComplexity.
  void AddBotToTutorialGameState(const std::shared_ptr<PlayerStartBattleData>& startBattleData);
  // One bot with a new GUID identity and a random name of the settings' bot names.
  std::shared_ptr<Player> CreateBotPlayer(const std::shared_ptr<PlayerStartBattleData>& startBattleData,
                                          SingleGameDifficultyEnum difficulty);
  // One developer-toolkit bot at the free index; answers its id.
  PlayerId AddToolkitBotToGameState(const KitBotInitializeData& initData);

  // Places a prepared player at the free index and that index's capital position.
  void AddGamerToGameState(const std::shared_ptr<Player>& player, const std::shared_ptr<PlayerStartBattleData>& data);
  // Places a prepared player: start data and economy, tribe (a random one for Non), index,
  // start technologies, capital, first unit, the player itself, the map generator's tribe
  // region, the event, territories. An id already present fails with std::invalid_argument
  // after the capital and first unit were made.
  void AddGamerToGameState(const std::shared_ptr<Player>& player, const std::shared_ptr<PlayerStartBattleData>& data,
                           std::int32_t playerIndex, const CommonsEntity::CoreGame::Tile& cityPosition);

  // Fills the free seats with default bots of the difficulty, then finishes the map.
  void GenerateResultStateForStartGame(SingleGameDifficultyEnum singleGameDifficulty, std::int32_t playerFame);
  // Tutorial maps and PvP rooms: PvP humans share the union of their meta technologies and the
  // seats are filled with Hard bots; otherwise with bots of the match's difficulty. Then the
  // map is finished.
  void GenerateResultStateForStartGame();
  // Writes the level's AI limits into the state's settings, fills the seats with conquest bots,
  // then finishes the map.
  void GenerateResultForConquest(const CommonsEntity::GameSettings::ConquestDiffLevelSettings& conquestDiff);

  // The deck's LightUnits entry when set, else the tribe's default leader.
  static CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum GetStartUnitType(const Player& player);
  // Removes the entry from Players only; a missing id is ignored.
  void RemovePlayer(const PlayerId& playerId);

  // The raid set-up; answers (error text, null) on failure and (nullopt, state) on success.
  std::pair<std::optional<std::string>, std::shared_ptr<ServerGameState>> InitAttackLandMode(
      const CommonsEntity::Lands::RaidLandCoreData& coreData, const CommonsEntity::Lands::Army::AttackRaidArmyData& armyData,
      std::shared_ptr<Settings> settings, const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& attackerMeta,
      const PlayerId& playerOwner, CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum pos,
      const Common::Guid& idAttack, bool isTestMode);

  // A journey level from its hand-made data: no map generator, every player placed on its
  // listed cities, bots at Hard with their scripted units.
  std::shared_ptr<ServerGameState> InitJourney(const CommonsEntity::ChallengeBattle::InitialGameStateData& customState,
                                               std::shared_ptr<Settings> settings,
                                               const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& playerMeta,
                                               const CommonsEntity::GameSettings::Core::AiStartSettings& startAiSettings,
                                               std::int32_t maxStepCount, bool isTestMode, const std::string& chapterId,
                                               const std::string& levelId);

  // The state being built; null before the first build.
  const std::shared_ptr<ServerGameState>& GameState() const { return gameState_; }

  // The empty state: a new battle id, no players, turn -1, a phase window from now plus the
  // room waiting time of the game type's rules, unlimited phases when those rules' gap time
  // is the largest 32-bit integer, and the rules looked up by game type (std::out_of_range
  // for a game type without rules).
  static std::shared_ptr<ServerGameState> MakeEmptyState(std::shared_ptr<CommonsEntity::Map::MapData> map,
                                                         std::shared_ptr<Settings> settings,
                                                         std::shared_ptr<CommonsEntity::CoreGame::GameInfoEntity> gameInfo,
                                                         const IClock& clock);
  // Sets the phase window and the rules of the state from its match information.
  static void StartPhaseWindow(ServerGameState& state, const IClock& clock);
  // The neutral player holding a city with one Barbarian on every tile of the map's city
  // positions that no player owns yet.
  static void AddCityBot(ServerGameState& state);
  // Start data, economy, tribe, index and start technologies of a player about to be placed.
  static void ApplyStartData(Player& player, const std::shared_ptr<PlayerStartBattleData>& data, std::int32_t index);
  // The player's first unit on the tile, recorded as its leader.
  static void AddLeaderUnit(ServerGameState& state, Player& player, const CommonsEntity::CoreGame::Tile& tile);
  // A new city of the player on the tile with the map's territories for it, as capital or not.
  static std::shared_ptr<CommonsEntity::CoreGame::City> AddCityOnTile(ServerGameState& state, Player& player,
                                                                     const CommonsEntity::CoreGame::Tile& tile,
                                                                     bool isCapital);

 private:
  void AddBotsToGameState(SingleGameDifficultyEnum difficulty, std::int32_t playerFame);
  void AddBotsToConquest(const CommonsEntity::GameSettings::ConquestDiffLevelSettings& conquestDiff);
  void SetTechnology();
  void GenerateResultMap();
  std::int32_t FreeSeatsStart() const;
  // Whether some index below GameInfo.MaxPlayers is held by no player.
  bool HasFreeSeat() const;

  const IClock* clock_;
  std::shared_ptr<ServerGameState> gameState_;
  std::unique_ptr<MapGeneratorLogic::MapGenerator> mapGenerator_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
