#pragma once
// Starts and resumes single-player matches: loads the map presets once, shows the loading
// transition, has a preparer build the match state on the Loader executor, hands it to the
// client match (which makes the offline transport), and turns every failure of preparation into
// a return to the main menu with an error popup.
//
// What the preparers read of the main thread's adapters (the profile, the presets' settings,
// the test-mode switch) is taken on the main thread when the start is asked for; the Loader
// thread works on those copies only.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Executor.h"
#include "app/GameAdapter.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "match_client/ICorePlayController.h"
#include "match_client/MatchServices.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/settings/MapSettings.h"
#include "model/state/PlayerId.h"
#include "offline_host/IGameStatePreparer.h"

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Core::View {
class IViews;
}
namespace Torvane::CommonsEntity::MetaGame {
class PlayerMeta;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}
namespace Torvane::CommonsEntity::Map {
class MapGeneratorParameters;
}
namespace Torvane::CommonsEntity::CoreGame {
class GameInfoEntity;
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
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class GameStateInitializer;
}
namespace Torvane::CommonsEntity::SingleStoredGameStateEntities {
class SingleStoredGameState;
}

namespace Torvane::OfflineHost {

class SingleGameStoreAdapter;

// What a start needs of the player's profile, copied on the main thread.
struct OfflineProfile {
  CommonsEntity::CoreGame::PlayerId UserId;
  std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta> PlayerMeta;
  CommonsEntity::CoreGame::TribesEnum SelectedTribe = CommonsEntity::CoreGame::TribesEnum::Non;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum SelectedChampion =
      CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;
  std::int32_t EloRating = 0;
  // The profile's own patch of a copy of its meta (its current deck replaces the copy's);
  // nothing when empty.
  std::function<void(CommonsEntity::MetaGame::PlayerMeta&)> PatchPlayerMeta;
};

struct OfflineGameServices {
  Core::View::IViews* Views = nullptr;
  MatchClient::IToasts* Toasts = nullptr;
  MatchClient::IMainQueue* Main = nullptr;
  MatchClient::IScheduler* Scheduler = nullptr;
  Core::IExecutor<std::function<void()>>* Loader = nullptr;
  SingleGameStoreAdapter* Store = nullptr;
  MatchClient::CorePlay* CorePlay = nullptr;
  // A copy of the profile's current values (main thread).
  std::function<OfflineProfile()> Profile;
  // The presets' game-state settings; every match works on its own deep copy.
  std::function<std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings>()> GameStateSettings;
  // The server-synchronised time of the first phase.
  std::function<Common::DateTime()> SynchronizedTime;
  // Text resources of the bundled resources only (absolute and climbing names answer nothing).
  std::function<std::optional<std::string>(std::string_view)> TextResource;
  // The transport of a match on its state; `resumedFrom` is the stored record a resumed match
  // goes on from (null for a new match).
  std::function<std::shared_ptr<MatchClient::ICorePlayController>(
      std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state,
      std::shared_ptr<const CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState> resumedFrom)>
      MakeTransport;
  // Makes the main camera's scene object active (the match screen draws through it); optional.
  std::function<void()> ActivateMainCamera;
  bool TestMode = false;
};

class OfflineGame : public Core::GameAdapter {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using GameTypeEnum = CommonsEntity::CoreGame::Enums::GameTypeEnum;
  using SingleGameDifficultyEnum = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
  using MapSizeEnum = CommonsEntity::GameSettings::Map::MapSizeEnum;

  static constexpr const char* ErrorTitle = "Ooops...";
  static constexpr const char* ErrorText =
      "We got an error here. please try again.\n\nERROR:\nCan't create map with selected parameters.";

  explicit OfflineGame(OfflineGameServices services);
  ~OfflineGame() override;

  // Reads "ConfigFiles/MapSettings" ("can't find MapSettings.json" when missing) and queues
  // PreparePresets on the Loader executor.
  void Load() override;
  // Loader thread: parses the presets; fails when they lack OfflinePresetName.
  void PreparePresets();
  bool Loaded() const { return loaded_.load(); }

  void SetBotNumber(std::int32_t count) { botCount = count; }
  void SetMapSize(MapSizeEnum size) { offlineMapSize = size; }
  void SetMapType(std::string presetName) { OfflinePresetName = std::move(presetName); }

  // A local match of this type and difficulty.
  void StartGame(GameTypeEnum type, SingleGameDifficultyEnum difficulty);
  // An offline raid on a land.
  void StartAttackLandGame(const PlayerId& owner, CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum position,
                           const Common::Guid& attackId, std::shared_ptr<CommonsEntity::Lands::RaidLandCoreData> coreData,
                           std::shared_ptr<CommonsEntity::Lands::Army::AttackRaidArmyData> armyData);
  // The common start sequence.
  void StartOfflineGame(std::shared_ptr<IGameStatePreparer> preparer);
  // Resumes the stored single-player match, or the stored journey level.
  void LoadConquestGame();
  void LoadJourneyGame(const std::string& journeyId);

  // The operations the preparers share (Loader thread, on the start's copies).
  std::shared_ptr<CommonsEntity::Map::MapGeneratorParameters> GetOfflineMapParameters(std::int32_t playerCount) const;
  std::shared_ptr<CommonsEntity::CoreGame::GameInfoEntity> GetGameInfo(
      const CommonsEntity::GameSettings::GameStateSettings& settings, std::int32_t playerCount, GameTypeEnum type,
      SingleGameDifficultyEnum difficulty) const;
  static CommonsEntity::Lobby::RoomPlayerData GetOfflinePlayerRoomData(const OfflineProfile& profile,
                                                                        const CommonsEntity::CoreGame::GameInfoEntity& info);
  // The first planning phase: from the synchronised time for the planning time of `rulesType`.
  static void SetFirstPhaseTimes(ServerGameState& state, Common::DateTime now, GameTypeEnum rulesType);
  std::shared_ptr<ServerGameState> CreateLocalGameState(const OfflineProfile& profile,
                                                        std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings,
                                                        GameTypeEnum type, SingleGameDifficultyEnum difficulty);

  const OfflineGameServices& Services() const { return services_; }
  const std::shared_ptr<ServerGameState>& LastState() const { return serverGameState; }
  const std::exception_ptr& ExceptionOnLoading() const { return exceptionOnLoading; }
  // A deep copy of the presets' settings for one match.
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> SettingsCopy() const;

  std::string OfflinePresetName = "Varied";
  MapSizeEnum offlineMapSize = MapSizeEnum::M;
  // The size row the player chose (the game's --size); unset: the row the player count gives.
  std::optional<MapSizeEnum> sizeRowChoice;
  std::int32_t botCount = 2;

 protected:
  // Main thread: back to the main menu with the error popup.
  void OnError();
  CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer& Initializer() { return *gameStateInitializer; }

  OfflineGameServices services_;

 private:
  void Resume(std::function<std::shared_ptr<CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState>()> find, const char* missing);
  void Begin(const std::shared_ptr<ServerGameState>& state,
             std::shared_ptr<const CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState> resumedFrom,
             const PlayerId& user);

  std::unique_ptr<CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer> gameStateInitializer;
  std::shared_ptr<CommonsEntity::GameSettings::Map::MapSettings> mapPresets;
  std::string jsonPresetData;
  std::shared_ptr<ServerGameState> serverGameState;
  std::atomic<bool> loaded_{false};
  std::exception_ptr exceptionOnLoading;
  // Shared with queued work: false once the adapter is gone.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace Torvane::OfflineHost
