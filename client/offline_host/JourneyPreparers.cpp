// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include "offline_host/JourneyPreparers.h"

#include <stdexcept>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/meta_types/UnitTypeWithLevel.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "offline_host/JourneyUnitLevelPatcher.h"
#include "offline_host/SingleGameTutors.h"
#include "turn_engine/setup/JourneyLevelReader.h"

namespace Torvane::OfflineHost {

namespace {
using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer;
using CoreGameLogic::CoreRules::CoreGameController::JourneyLevelReader;
using Enums::GameTypeEnum;
using Utils::Serializable::BinarySerialization;

// The profile's meta is copied before PatchPlayerMeta runs, so the patch changes this match's
// record and never the profile's own. A profile without a meta starts from a default one, which is
// patched too.
std::shared_ptr<MetaGame::PlayerMeta> PatchedCopy(const OfflineProfile& profile) {
  auto meta = profile.PlayerMeta ? BinarySerialization::GetCopy(profile.PlayerMeta) : std::make_shared<MetaGame::PlayerMeta>();
  if (profile.PatchPlayerMeta) profile.PatchPlayerMeta(*meta);
  return meta;
}

// The result is a reference: either into the level, valid only as long as the level lives, or to
// one shared default that stays for the whole run.
const GameSettings::Core::AiStartSettings& AiOf(const GameSettings::Journey::JourneyLevelSettings& level) {
  static const GameSettings::Core::AiStartSettings none;
  return level.AiStartSettings ? *level.AiStartSettings : none;
}
}  // namespace

JourneyGamePreparer::JourneyGamePreparer(OfflineGame& game,
                                         std::shared_ptr<const GameSettings::Journey::JourneyLevelSettings> level,
                                         std::string chapterId, std::string levelId)
    : game_(game),
      profile_(game.Services().Profile()),
      journeyLevelSettings(std::move(level)),
      chapterId_(std::move(chapterId)),
      levelId_(std::move(levelId)) {
  // The level was moved into the member above, so the parameter is null by now and only
  // journeyLevelSettings may be read.
  const std::string path = journeyLevelSettings->StatePath.value_or("");
  auto text = game_.Services().TextResource(path);
  if (!text) throw std::runtime_error("Path not found: $" + path);
  fetchedData = std::move(*text);
}

// The state file's text was fetched by the constructor; here it is parsed and combined with fresh
// copies of the settings and the meta. The level cap comes last, because it edits the start data
// of a player who must already be in the state.
std::shared_ptr<ServerGameState> JourneyGamePreparer::Prepare(const PlayerId&) {
  const auto& level = *journeyLevelSettings;
  auto data = JourneyLevelReader::GetChallengeBattleGameState(fetchedData);
  GameStateInitializer builder;
  auto settings = game_.SettingsCopy();
  auto meta = PatchedCopy(profile_);
  builder.BotComplexity = CoreGameEnums::SingleGameDifficultyEnum::Hard;
  auto state = builder.InitJourney(*data, settings, meta, AiOf(level), level.TurnsLimit, game_.Services().TestMode,
                                   chapterId_, levelId_);
  // SynchronizedTime may be an empty function; the phase times then start from the device's UTC
  // clock.
  const auto& now = game_.Services().SynchronizedTime;
  OfflineGame::SetFirstPhaseTimes(*state, now ? now() : Common::DateTime::UtcNow(), GameTypeEnum::Journey);
  Core::Adapters::JourneyUnitLevelPatcher::Patch(*state, profile_.UserId, level);
  return state;
}

// Members are initialised in the order the class declares them, so StatePath is read for the
// script name before the level is moved away. Declaring journeyLevelSettings ahead of
// tutorialClassName would make this read a null pointer.
TutorGameStatePreparer::TutorGameStatePreparer(OfflineGame& game,
                                               std::shared_ptr<const GameSettings::Journey::JourneyLevelSettings> level)
    : game_(game),
      profile_(game.Services().Profile()),
      tutorialClassName(std::string(SingleGameTutors::NamePrefix) + level->StatePath.value_or("")),
      journeyLevelSettings(std::move(level)) {}

// The cap has to follow CreateTutorGameState, which replaces the player's start data near its end;
// levels capped earlier would be lost with the old record.
std::shared_ptr<ServerGameState> TutorGameStatePreparer::Prepare(const PlayerId& user) {
  auto script = SingleGameTutors::Make(tutorialClassName, profile_);
  auto state = CreateTutorGameState(user, *script);
  Core::Adapters::JourneyUnitLevelPatcher::Patch(*state, user, *journeyLevelSettings);
  return state;
}

// Builds the match in stages: map and game info from the script, then the two seats, the AI
// limits, the generated start state, and last the script's own additions. The script must outlive
// this call only, as Prepare holds it in a local.
std::shared_ptr<ServerGameState> TutorGameStatePreparer::CreateTutorGameState(const PlayerId& user, ISingleGameTutor& script) {
  const auto& level = *journeyLevelSettings;
  auto settings = game_.SettingsCopy();
  auto map = script.CreateMap();
  auto info = game_.GetGameInfo(*settings, 3, GameTypeEnum::Tutorial, CoreGameEnums::SingleGameDifficultyEnum::None);
  info->IsCustomStateGame = true;
  info->MaxCountStep = level.TurnsLimit;
  script.PatchGameInfo(*info);

  GameStateInitializer builder;
  auto state = builder.Init(std::move(map), settings, info);
  // Set before the bot is added below.
  builder.BotComplexity = CoreGameEnums::SingleGameDifficultyEnum::Easy;
  const auto& now = game_.Services().SynchronizedTime;
  OfflineGame::SetFirstPhaseTimes(*state, now ? now() : Common::DateTime::UtcNow(), GameTypeEnum::Tutorial);

  // The copy takes the id passed in, so the seat is made under the same key that Players.At and
  // the level patcher look up later.
  OfflineProfile profile = profile_;
  profile.UserId = user;
  builder.AddRealPlayerToGameState(OfflineGame::GetOfflinePlayerRoomData(profile, *info), profile.PlayerMeta);
  builder.AddBotToTutorialGameState(script.CreateBotMetaData());

  // The match's own AI limits: the settings are this match's copy.
  auto& ai = *state->GameSettings->Core->AISettings;
  // A level without AI settings falls back to the defaults here, just as in the challenge path.
  const auto& start = AiOf(level);
  ai.BuildOnlyAllowedTypes = true;
  ai.AllowedUnitTypes.clear();
  // Null entries are skipped: a list of unit A, null and unit B allows A and B. An empty list
  // leaves no allowed type while BuildOnlyAllowedTypes is on.
  for (const auto& unit : start.AiUnitsList) {
    if (unit) ai.AllowedUnitTypes.push_back(unit->TypeUnit);
  }
  // The level has one value for each limit, written to both the easy and the medium field.
  ai.DisableUnitMoveBeforTurnOnEasyMode = start.AiStartMove;
  ai.DisableUnitMoveBeforTurnOnMediumMode = start.AiStartMove;
  ai.SkipCreateUnitsTurnsOnEasyMode = start.AiDelayUnitSkip;
  ai.SkipCreateUnitsTurnsOnMediumMode = start.AiDelayUnitSkip;

  // Both seats exist by now, and the script places its extra units and buildings on the state this
  // call leaves.
  builder.GenerateResultStateForStartGame();
  script.PlaceAdditionalUnits(*state);
  script.PlaceAdditionalBuilding(*state);

  auto& player = *state->Players.At(user);
  // The script's answer is copied into a new record, which takes the place of the player's earlier
  // start data.
  player.PlayerStartData = std::make_shared<PlayerStartBattleData>(*script.PatchPlayerMeta(profile.PlayerMeta));
  player.PlayerPreDefinedBehaviourCollection = script.CreateRealPlayerDefinedBehaviourAction();
  // The match is set up as a tutorial but runs as a journey: the transport looks at this type when
  // it decides whether to pack a save.
  state->GameInfo->TypeGame = GameTypeEnum::Journey;
  script.PatchPlayer(player);
  return state;
}

}  // namespace Torvane::OfflineHost
