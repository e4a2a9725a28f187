// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include "MatchStates.h"

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "map_generator/MapPresetConverter.h"
#include "model/enums/FractalMapUiType.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MapSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"

namespace MatchClientTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;

// Builds a match state for the tests from the shipped settings and the caller's seed, player
// count, type and turn limit. The settings and a seeded random stream come first, then map
// parameters and match info feed one builder, which makes the state, adds the local player and
// completes the start.
std::shared_ptr<ServerGameState> MatchState(const MatchStateOptions& options) {
  // Loaded once per process, on the first call; the path is relative, so it depends on the working
  // directory.
  static const auto shipped = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  static const auto snapshot = shipped->GetDefaultGameSettings();
  // Each match gets its own copy, so a test that changes its settings leaves the shared snapshot
  // as it was.
  auto settings = Torvane::Utils::Serializable::BinarySerialization::GetCopy(snapshot);

  Torvane::Core::RandomExtension stream(options.Seed);
  // Must stand before the map and state are made, and after the stream, which it has to be
  // destroyed before.
  Torvane::Core::MatchRandom::Scope scope(stream);
  const auto& map = *settings->Map;
  auto params = Torvane::CoreGameLogic::MapGeneratorLogic::MapPresetConverter::GetParameters(
      *map.Size->At(GameSettings::Map::MapSizeEnum::S), *map.Presets->At("Default"), Map::FractalMapUiType::Irregular, options.Players,
      GameSettings::Map::MapSizeEnum::S, "Default");
  auto info = std::make_shared<GameInfoEntity>();
  info->TypeGame = options.Type;
  info->MaxPlayers = options.Players;
  info->MaxCountStep = options.Turns;
  info->SingleGameDifficulty = CoreGameEnums::SingleGameDifficultyEnum::Medium;
  Torvane::CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer builder;
  auto state = builder.Init(params, settings, info);
  Lobby::RoomPlayerData room;
  room.PlayerId = LocalPlayer();
  auto profile = std::make_shared<MetaGame::PlayerMeta>();
  // The same id as the room entry above, here as text.
  profile->Id = LocalPlayer().ToString();
  profile->Name = "Anna";
  builder.AddRealPlayerToGameState(room, profile);
  // Repeats the difficulty set in the match info; change both together.
  builder.GenerateResultStateForStartGame(CoreGameEnums::SingleGameDifficultyEnum::Medium, 0);
  return state;
}

}  // namespace MatchClientTests
