// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include "offline_host/OfflineGame.h"

#include <stdexcept>

#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "map_generator/MapPresetConverter.h"
#include "match_client/CorePlay.h"
#include "model/enums/FractalMapUiType.h"
#include "model/meta_types/DefaultLeaderForTribeRules.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::OfflineHost {

namespace {
using namespace CommonsEntity;
using CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState;
using Core::View::ViewLayer;
using Core::View::ViewType;
using Utils::Serializable::BinarySerialization;
using Utils::Serializable::JsonSerialization;

// Looks the rules up step by step and throws when Core, the rules table or the entry itself is
// missing, so callers can use the result without a null check. The reference points into
// `settings` and is good only while those settings live.
const CoreGame::GameRulesEntity& RulesOf(const GameSettings::GameStateSettings& settings, CoreGame::Enums::GameTypeEnum type) {
  const auto* rules = settings.Core && settings.Core->GameRules ? settings.Core->GameRules->Find(type) : nullptr;
  if (rules == nullptr || !*rules) throw std::runtime_error("the settings hold no rules for the game type");
  return **rules;
}
}  // namespace

OfflineGame::OfflineGame(OfflineGameServices services)
    : services_(std::move(services)),
      gameStateInitializer(std::make_unique<CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer>()) {
  // Toasts, SynchronizedTime and ActivateMainCamera are left out of this check: each is tested
  // where it is used, so a host may leave them empty.
  if (!services_.Views || !services_.Main || !services_.Scheduler || !services_.Loader || !services_.Store ||
      !services_.CorePlay || !services_.Profile || !services_.GameStateSettings || !services_.TextResource ||
      !services_.MakeTransport) {
    throw std::invalid_argument("the offline game adapter needs its services");
  }
}

// Queued tasks hold their own share of the flag, so they can still read it after the members are
// gone and return before they use `this`.
OfflineGame::~OfflineGame() { *alive_ = false; }

void OfflineGame::Load() {
  // The text is read on the caller's thread and only the parsing is queued. A missing resource
  // therefore throws to the caller of Load, while a bad preset throws inside the Loader task and
  // leaves Loaded() false.
  auto text = services_.TextResource("ConfigFiles/MapSettings");
  if (!text) throw std::runtime_error("can't find MapSettings.json");
  jsonPresetData = std::move(*text);
  services_.Loader->Run([this, alive = alive_] {
    if (*alive) PreparePresets();
  });
}

void OfflineGame::PreparePresets() {
  auto presets = JsonSerialization::Deserialization<GameSettings::Map::MapSettings>(jsonPresetData);
  if (!presets || !presets->Presets || !presets->Presets->Find(OfflinePresetName)) {
    throw std::runtime_error("preset with name " + OfflinePresetName + "don't found");
  }
  // The presets must be in place before the flag is set: a thread that sees Loaded() return true
  // then also sees mapPresets.
  mapPresets = std::move(presets);
  loaded_.store(true);
}

std::shared_ptr<GameSettings::GameStateSettings> OfflineGame::SettingsCopy() const {
  auto settings = services_.GameStateSettings();
  if (!settings) throw std::runtime_error("no game-state settings");
  return BinarySerialization::GetCopy(settings);
}

// Picks the size row, then converts it with the named preset. An explicit sizeRowChoice wins;
// otherwise 2 players take S, 3 or 4 take M, and other counts take offlineMapSize. With the
// default botCount of 2 there are 3 players, hence M.
std::shared_ptr<Map::MapGeneratorParameters> OfflineGame::GetOfflineMapParameters(std::int32_t playerCount) const {
  // Looked up again although PreparePresets checked it, because SetMapType can change the name
  // after the presets were parsed.
  const auto* preset = mapPresets && mapPresets->Presets ? mapPresets->Presets->Find(OfflinePresetName) : nullptr;
  if (preset == nullptr || !*preset) throw std::runtime_error("preset with name " + OfflinePresetName + "don't found");
  const MapSizeEnum row = sizeRowChoice ? *sizeRowChoice
                         : playerCount == 2                       ? MapSizeEnum::S
                         : (playerCount == 3 || playerCount == 4) ? MapSizeEnum::M
                                                                  : offlineMapSize;
  const auto* size = mapPresets->Size ? mapPresets->Size->Find(row) : nullptr;
  if (size == nullptr || !*size) throw std::runtime_error("no map size row for the player count");
  return std::make_shared<Map::MapGeneratorParameters>(CoreGameLogic::MapGeneratorLogic::MapPresetConverter::GetParameters(
      **size, **preset, Map::FractalMapUiType::Irregular, playerCount, offlineMapSize, OfflinePresetName));
}

std::shared_ptr<CoreGame::GameInfoEntity> OfflineGame::GetGameInfo(const GameSettings::GameStateSettings& settings,
                                                                    std::int32_t playerCount, GameTypeEnum type,
                                                                    SingleGameDifficultyEnum difficulty) const {
  auto info = std::make_shared<CoreGame::GameInfoEntity>();
  // Throws through RulesOf when the type has no rules; the entry found must carry EndGameRules.
  info->MaxCountStep = RulesOf(settings, type).EndGameRules->CountSteps;
  info->MaxPlayers = playerCount;
  info->TypeGame = type;
  info->IsTestRoom = services_.TestMode;
  info->SingleGameDifficulty = difficulty;
  return info;
}

Lobby::RoomPlayerData OfflineGame::GetOfflinePlayerRoomData(const OfflineProfile& profile, const CoreGame::GameInfoEntity& info) {
  Lobby::RoomPlayerData room;
  room.PlayerId = profile.UserId;
  room.Tribe = profile.SelectedTribe;
  // A custom-state game ignores the champion chosen in the profile and takes the tribe's default
  // leader.
  room.LeaderType = info.IsCustomStateGame ? MetaGame::DefaultLeaderForTribeRules::GetDefaultLeader(profile.SelectedTribe)
                                           : profile.SelectedChampion;
  return room;
}

// Reads the duration from the state's own settings, so the state must already hold GameSettings
// and PhaseData. With a TimePlanningPhase of 60 and a start at 12:00:00, the phase ends at
// 12:01:00.
void OfflineGame::SetFirstPhaseTimes(ServerGameState& state, Common::DateTime now, GameTypeEnum rulesType) {
  state.PhaseData->TimeStartPhase = now;
  state.PhaseData->TimeEndPhase =
      now + Common::TimeSpan::FromSeconds(RulesOf(*state.GameSettings, rulesType).Timers->TimePlanningPhase);
}

// Builds a new match in a fixed order on the shared initializer: Init makes the state, then the
// real player is added, then the starting state is generated. The later builder calls are not
// handed the state, so the builder carries it between them and two builds must not overlap.
std::shared_ptr<CoreGame::ServerGameState> OfflineGame::CreateLocalGameState(const OfflineProfile& profile,
                                                                   std::shared_ptr<GameSettings::GameStateSettings> settings,
                                                                   GameTypeEnum type, SingleGameDifficultyEnum difficulty) {
  // The bots plus the one real player.
  const std::int32_t players = botCount + 1;
  auto params = GetOfflineMapParameters(players);
  params->PlayersCount = players;
  // Must come before Init, which takes the settings by move and leaves this pointer empty.
  auto info = GetGameInfo(*settings, players, type, difficulty);
  auto& builder = Initializer();
  auto state = builder.Init(*params, std::move(settings), info);
  builder.BotComplexity = difficulty;
  // Without a synchronised clock the phase starts from the local UTC time.
  SetFirstPhaseTimes(*state, services_.SynchronizedTime ? services_.SynchronizedTime() : Common::DateTime::UtcNow(), type);
  builder.AddRealPlayerToGameState(GetOfflinePlayerRoomData(profile, *info), profile.PlayerMeta);
  // A profile without meta counts as having 0 experience.
  builder.GenerateResultStateForStartGame(difficulty, profile.PlayerMeta ? profile.PlayerMeta->Experience : 0);
  return state;
}

void OfflineGame::StartGame(GameTypeEnum type, SingleGameDifficultyEnum difficulty) {
  const OfflineProfile profile = services_.Profile();
  // The profile is captured by value now, while the settings are copied only when the preparer
  // runs. The player id passed in is ignored, since the captured profile already carries it.
  StartOfflineGame(std::make_shared<OfflineGSPreparer>([this, profile, type, difficulty](const PlayerId&) {
    return CreateLocalGameState(profile, SettingsCopy(), type, difficulty);
  }));
}

void OfflineGame::StartAttackLandGame(const PlayerId& owner, Lands::Enums::PlayerRaidLandPositionEnum position,
                                      const Common::Guid& attackId, std::shared_ptr<Lands::RaidLandCoreData> coreData,
                                      std::shared_ptr<Lands::Army::AttackRaidArmyData> armyData) {
  const OfflineProfile profile = services_.Profile();
  const bool testMode = services_.TestMode;
  // coreData and armyData are shared with the caller, not copied; both must be non-null, and
  // should stay unchanged until the preparer has run.
  StartOfflineGame(std::make_shared<OfflineGSPreparer>(
      [this, profile, owner, position, attackId, coreData, armyData, testMode](const PlayerId&) -> std::shared_ptr<ServerGameState> {
        auto [error, state] = Initializer().InitAttackLandMode(*coreData, *armyData, SettingsCopy(), profile.PlayerMeta, owner,
                                                               position, attackId, testMode);
        // On an error the user gets the text as a toast and the null result makes StartOfflineGame
        // go back to the menu, so nothing is thrown here.
        if (!error) return state;
        if (services_.Toasts) services_.Toasts->ShowToast("Error create states \n" + *error);
        return nullptr;
      }));
}

// Runs in stages: loading transition, Prepare on the Loader, back to the main queue, a 0.2 second
// delay, then Begin. The adapter may be destroyed between any two stages, so each one tests
// `alive` before touching a member.
void OfflineGame::StartOfflineGame(std::shared_ptr<IGameStatePreparer> preparer) {
  services_.Views->ShowLoadingWithTransition([this, alive = alive_, preparer = std::move(preparer)] {
    if (!*alive) return;
    const PlayerId user = services_.Profile().UserId;
    // Applies to every preparer, including a raid, which does not read the presets itself.
    if (!Loaded()) {
      OnError();
      return;
    }
    services_.Loader->Run([this, alive, preparer, user] {
      if (!*alive) return;
      std::shared_ptr<ServerGameState> state;
      try {
        state = preparer->Prepare(user);
      } catch (...) {
        // The exception is carried to the main queue as a pointer, so that exceptionOnLoading is
        // written and the views are called there and not on the Loader thread.
        auto failure = std::current_exception();
        services_.Main->RunInMain([this, alive, failure] {
          if (!*alive) return;
          exceptionOnLoading = failure;
          OnError();
        });
        return;
      }
      // A preparer that built nothing has told the user why; the loading screen must not stay.
      services_.Main->RunNextTime([this, alive, state, user] {
        if (!*alive) return;
        if (!state) {
          OnError();
          return;
        }
        // Stored before the delay, so LastState() already returns the new match while the loading
        // screen is still up.
        serverGameState = state;
        services_.Views->ShowLoadingWithTransition();
        services_.Scheduler->ScheduleAfterSec(
            [this, alive, state, user] {
              if (!*alive) return;
              if (services_.ActivateMainCamera) services_.ActivateMainCamera();
              Begin(state, nullptr, user);
            },
            0.2f);
      });
    });
  });
}

void OfflineGame::Begin(const std::shared_ptr<ServerGameState>& state,
                        std::shared_ptr<const SingleStoredGameState> resumedFrom, const PlayerId& user) {
  // The factory is copied so that the lambda given to CorePlay does not depend on this object.
  auto make = services_.MakeTransport;
  try {
    services_.CorePlay->StartOfflineGame(state, user, [make, resumedFrom](std::shared_ptr<ServerGameState> own) {
      return make(std::move(own), resumedFrom);
    });
  } catch (...) {
    // A match that cannot start (a transport refusing its state) returns to the menu too.
    exceptionOnLoading = std::current_exception();
    // The user is back in the menu before the rethrow. The rethrow still matters: it keeps Resume
    // from going on to set the turn number of a match that did not start.
    OnError();
    throw;
  }
}

void OfflineGame::LoadConquestGame() {
  // Only the store pointer is captured, as the lookup runs later on the Loader thread. A null
  // result means there is nothing to resume.
  SingleGameStoreAdapter* store = services_.Store;
  Resume([store]() -> std::shared_ptr<SingleStoredGameState> {
    return store->IsExistConquestState() ? store->GetConquestGameState() : nullptr;
  }, "No ConquestGameState");
}

void OfflineGame::LoadJourneyGame(const std::string& journeyId) {
  SingleGameStoreAdapter* store = services_.Store;
  // The id is captured by value because the caller's string may be gone when the lookup runs.
  Resume([store, journeyId]() -> std::shared_ptr<SingleStoredGameState> {
    return store->IsExistJourneyState(journeyId) ? store->GetJourneyGameState(journeyId) : nullptr;
  }, "No JourneyGameState");
}

// Shared path of both resumes: `find` runs on the Loader, the record is copied there, and the
// match begins on the main queue. A missing record ends in a toast and the menu; an exception from
// the lookup or the copy is kept in exceptionOnLoading.
void OfflineGame::Resume(std::function<std::shared_ptr<SingleStoredGameState>()> find, const char* missing) {
  const PlayerId user = services_.Profile().UserId;
  if (!Loaded()) {
    OnError();
    return;
  }
  services_.Views->ShowLoadingWithTransition();
  const std::string missingText = missing;
  services_.Loader->Run([this, alive = alive_, find = std::move(find), missingText, user] {
    if (!*alive) return;
    try {
      // No match runs while a resume looks the store up, so its records are only read here; the
      // match is resumed on a copy (with the tables' freed slots) and the record stays as stored.
      const auto record = find();
      if (!record) {
        if (services_.Toasts) services_.Toasts->ShowToast(missingText);
        services_.Main->RunNextTime([this, alive] {
          if (*alive) OnError();
        });
        return;
      }
      std::shared_ptr<const SingleStoredGameState> resumedFrom = BinarySerialization::GetCopyKeepingSlots(record);
      // This is the copy's own State, not a second copy: what the match changes in it also shows
      // through resumedFrom.
      auto state = resumedFrom->State;
      // Marks where this session starts: a match stored at turn 7 resumes with RoundOnBeginGame 7.
      state->GameInfo->RoundOnBeginGame = state->TurnInfo->TurnNumber;
      // This task runs after the surrounding try block has been left, so a failure to start is
      // handled by the catch in Begin, not by the one below.
      services_.Main->RunNextTime([this, alive, state, resumedFrom, user] {
        if (!*alive) return;
        serverGameState = state;
        Begin(state, resumedFrom, user);
        services_.CorePlay->TurnNumber.Set(state->TurnInfo->TurnNumber);
      });
    } catch (...) {
      auto failure = std::current_exception();
      services_.Main->RunInMain([this, alive, failure] {
        if (!*alive) return;
        exceptionOnLoading = failure;
        OnError();
      });
    }
  });
}

// Clears the loading screen and the view history before showing the menu, and opens the popup
// last. The text is fixed; the cause, where there was an exception, is stored in
// exceptionOnLoading by the caller beforehand.
void OfflineGame::OnError() {
  auto& views = *services_.Views;
  views.HideLoading();
  views.ClearHistory();
  views.Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
  views.ShowInfoPopup(ErrorTitle, ErrorText, "", nullptr, "", nullptr, nullptr, true);
}

}  // namespace Torvane::OfflineHost
