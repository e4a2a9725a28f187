// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include "offline_host/ConquestGame.h"

#include <stdexcept>

#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/TableRangedAttribute.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapGeneratorParameters.h"

namespace Torvane::OfflineHost {

namespace {
using namespace CommonsEntity;
using CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CoreGame::Enums::GameTypeEnum;
using Utils::Serializable::BinarySerialization;
}  // namespace

// Sets up a single-player conquest match on top of OfflineGame. StartGame hands over a preparer
// whose callback later builds the state: it picks a level by the profile's rating, draws a player
// count, initializes the map and game, adds the player and then the conquest result. The other
// offline game is kept by reference and has to outlive this one.
ConquestGame::ConquestGame(OfflineGameServices services, OfflineGame& offlineGame)
    : OfflineGame(std::move(services)), offlineGame_(offlineGame) {}

void ConquestGame::StartGame() {
  const OfflineProfile profile = services_.Profile();
  // The profile is captured by value, while the settings are copied only when the callback runs.
  // The callback also captures this, so the game must still exist at that point.
  StartOfflineGame(std::make_shared<OfflineGSPreparer>(
      [this, profile](const PlayerId&) { return CreateConquestState(profile, SettingsCopy()); }));
}

std::shared_ptr<CoreGame::ServerGameState> ConquestGame::CreateConquestState(
    const OfflineProfile& profile, std::shared_ptr<GameSettings::GameStateSettings> settings) {
  // Checked before any work, since the level lookup below dereferences this pointer.
  if (!settings->ConquestSettings) throw std::runtime_error("the settings hold no conquest levels");
  const auto level = settings->ConquestSettings->GetDifficultLevelSettings(profile.EloRating);
  const auto& range = *level->PlayersCount;
  const std::int32_t players = Core::RandomGenerator::GetRandomFromInterval(range.MinValue, range.MaxValue);
  auto params = GetOfflineMapParameters(players);
  params->PlayersCount = players;
  auto info = GetGameInfo(*settings, players, GameTypeEnum::Singleplayer, SingleGameDifficultyEnum::Medium);
  auto& builder = Initializer();
  // The settings pointer is given away here, so the game info has to be made before this call, and
  // later changes go through state->GameSettings.
  auto state = builder.Init(*params, std::move(settings), info);
  builder.BotComplexity = SingleGameDifficultyEnum::Medium;
  SetFirstPhaseTimes(*state, services_.SynchronizedTime ? services_.SynchronizedTime() : Common::DateTime::UtcNow(),
                     GameTypeEnum::Singleplayer);
  // The profile's own meta is not changed from the Loader thread: a patched copy plays.
  auto meta = profile.PlayerMeta ? BinarySerialization::GetCopy(profile.PlayerMeta) : std::make_shared<MetaGame::PlayerMeta>();
  if (profile.PatchPlayerMeta) profile.PatchPlayerMeta(*meta);
  builder.AddRealPlayerToGameState(GetOfflinePlayerRoomData(profile, *info), meta);
  builder.GenerateResultForConquest(*level);
  auto& ai = *state->GameSettings->Core->AISettings;
  // Lifts the building restriction for the AI in this state's settings; the list of allowed types
  // is emptied along with the switch, so no old entries remain.
  ai.BuildOnlyAllowedTypes = false;
  ai.AllowedUnitTypes.clear();
  return state;
}

}  // namespace Torvane::OfflineHost
