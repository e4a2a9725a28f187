/*
 * Assembles a complete match state by hand and gives it to the offline host through a preparer
 * callback. The callback builds the map, has the state initializer make a state from it, sets the
 * phase timers and the first phase's times, adds the user and the bot, and places the units last.
 * The order matters, because the units are created for players that must already be in the state.
 * Missing settings, profile, rules or user end the build with an exception.
 */
#include "game/RangeAttackTest.h"

#include <stdexcept>

#include "data_keepers/Guid.h"
#include "map_generator/MapGenerator.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "offline_host/IGameStatePreparer.h"
#include "offline_host/OfflineGame.h"
#include "rules/units/UnitFactory.h"
#include "turn_engine/setup/GameStateInitializer.h"

namespace Torvane::Apps::Game {

namespace {

namespace CoreGame = CommonsEntity::CoreGame;
namespace Map = CommonsEntity::Map;
using CoreGame::Enums::GameTypeEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using CoreGame::Player;
using CoreGame::TileExtension;
using CoreGameLogic::CoreRules::UnitFactory;

// Used for both width and height, so coordinates run from 0 to 4. The capital, city, hill and
// centre tiles are literals: a new side does not move them, and a smaller one would leave (4, 0)
// and (0, 4) off the map.
constexpr std::int32_t kSide = 5;

// The player's first city, or none.
CoreGame::City* FirstCity(Player& player) {
  // Null entries are passed over, so the result is the first city that exists in the container's
  // order.
  for (const auto& [id, city] : player.Cities) {
    if (city != nullptr) return city.get();
  }
  return nullptr;
}

// A player with a city gets the unit through the overload that takes one; a player without any
// still gets a unit through the other. Each call draws a new Guid, so two spearmen of one player
// stay distinct.
std::shared_ptr<CoreGame::Unit> Spearman(Player& player, const CoreGame::Tile& at, const CommonsEntity::GameSettings::GameStateSettings& settings) {
  if (CoreGame::City* city = FirstCity(player)) {
    return UnitFactory::GenerateUnit(UnitTypeEnum::Spearman, player, at, ::Common::Guid::NewGuid(), *city, settings);
  }
  return UnitFactory::GenerateUnit(UnitTypeEnum::Spearman, player, at, ::Common::Guid::NewGuid(), settings);
}

}  // namespace

// The profile and the clock are copied here, while the settings are asked for when the callback
// runs. The host is captured as a raw pointer, so the game must outlive the callback.
void TestRangeAttacks::StartGame(OfflineHost::OfflineGame& game) {
  OfflineHost::OfflineGame* host = &game;
  const OfflineHost::OfflineProfile profile = game.Services().Profile();
  const auto clock = game.Services().SynchronizedTime;
  // A builder of its own: no map generator of another start is left in it.
  auto builder = std::make_shared<CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer>();
  // The id passed in is ignored, since the user comes from the profile. The clock is read inside
  // the callback, so the first phase counts from the moment the state is built, not from the call
  // to StartGame.
  game.StartOfflineGame(std::make_shared<OfflineHost::OfflineGSPreparer>([host, profile, clock, builder](const CoreGame::PlayerId&) {
    return CreateLocalGameState(*builder, host->SettingsCopy(), profile, clock ? clock() : ::Common::DateTime::UtcNow());
  }));
}

std::shared_ptr<Map::MapData> TestRangeAttacks::CreateMap() {
  auto map = std::make_shared<Map::MapData>();
  map->Width = kSide;
  map->Height = kSide;
  map->MapCells.Init(kSide, kSide);
  for (std::int32_t x = 0; x < kSide; ++x) {
    for (std::int32_t y = 0; y < kSide; ++y) {
      // Every tile needs a cell object of its own: with a shared one, a hill set on (1, 0) would
      // appear on all 25 tiles.
      auto cell = std::make_shared<Map::Cell>();
      cell->TerrainTypeCell = Map::TerrainTypeEnum::Desert;
      map->MapCells.SetCell(x, y, std::move(cell));
    }
  }
  map->CapitalPositions.clear();
  // The positions must be set before the territories are calculated, as that call gets nothing but
  // the map. Each of the three lies two steps from the centre (2, 2), counting diagonals as one.
  map->CapitalPositions = {Tile(0, 0), Tile(4, 0)};
  map->CityPositions = {Tile(0, 4)};
  CoreGameLogic::MapGeneratorLogic::MapGenerator::CalculateCityTerritories(*map);
  return map;
}

std::shared_ptr<TestRangeAttacks::ServerGameState> TestRangeAttacks::CreateLocalGameState(
    CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer& builder,
    std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings, const OfflineHost::OfflineProfile& profile,
    ::Common::DateTime now) {
  if (settings == nullptr || profile.PlayerMeta == nullptr) throw std::invalid_argument("the range-attack test needs the settings and the profile");
  // Find gives a pointer to the stored pointer, so an absent entry and a null entry are two cases,
  // and the next line tests both.
  const auto* found = settings->Core && settings->Core->GameRules ? settings->Core->GameRules->Find(GameTypeEnum::Singleplayer) : nullptr;
  if (found == nullptr || *found == nullptr) throw std::runtime_error("the settings hold no single-player rules");
  const auto& rules = **found;

  auto info = std::make_shared<CoreGame::GameInfoEntity>();
  info->TypeGame = GameTypeEnum::Singleplayer;
  info->MaxCountStep = rules.EndGameRules->CountSteps;
  info->MaxPlayers = 3;
  info->IsTestRoom = true;
  auto map = CreateMap();
  auto state = builder.Init(map, settings, info);
  // Both hills touch the capital at (0, 0), one along x and the other along y.
  for (const Tile& hill : {Tile(1, 0), Tile(0, 1)}) map->MapCells.Get(hill)->EnviromentResourceType = Map::EnviromentResourceTypeEnum::Hill;

  // The match's rules are the settings' single-player rules: the timers change for both.
  auto& timers = *state->GameInfo->Rules->Timers;
  timers.TimeGapPhase = 50;
  timers.TimeMoveAndSyncPhase = 10;
  timers.TimeGapReceiveAndMeleeAndUpkeepPhase = 40;
  timers.TimePlanningPhase = 50;
  // Comes after the timers are set, because it gets only the state, the time and the game type and
  // has to find the durations in the state.
  OfflineHost::OfflineGame::SetFirstPhaseTimes(*state, now, GameTypeEnum::Singleplayer);

  CommonsEntity::Lobby::RoomPlayerData room;
  room.Name = profile.PlayerMeta->Name;
  room.Tribe = profile.SelectedTribe;
  // The same id is looked up again in PlaceAdditionalUnits, which throws if no player was added
  // under it.
  room.PlayerId = profile.UserId;
  // Neither this call nor the next names a state: they work on the one the builder made in Init,
  // so it must be the same builder and Init must come first.
  builder.AddRealPlayerToGameState(room, profile.PlayerMeta);
  builder.AddBotToTutorialGameState(CreateBotMetaData(*profile.PlayerMeta));
  PlaceAdditionalUnits(*state, *map, profile.UserId);
  return state;
}

std::shared_ptr<CoreGame::PlayerStartBattleData> TestRangeAttacks::CreateBotMetaData(const CommonsEntity::MetaGame::PlayerMeta& meta) {
  auto data = std::make_shared<CoreGame::PlayerStartBattleData>(meta);
  for (const auto tribe : {CoreGame::TribesEnum::Persians, CoreGame::TribesEnum::Europeans, CoreGame::TribesEnum::Japanese,
                           CoreGame::TribesEnum::Tribal}) {
    // Appends to what the constructor put there, so a tribe already in the list would be in it
    // twice.
    data->Tribes.push_back(tribe);
  }
  data->DefaultChampion = UnitTypeEnum::Barbarian;
  data->StartCoins = 0;
  data->DefaultTribe = CoreGame::TribesEnum::Europeans;
  return data;
}

// The user's spearman goes above the centre, and the first other player that is neither null nor a
// city bot gets one on the centre and one below it. The return inside the loop keeps further
// players from getting units on the same tiles.
void TestRangeAttacks::PlaceAdditionalUnits(ServerGameState& state, const Map::MapData& map, const CoreGame::PlayerId& user) {
  const Tile top = TileExtension::Top(kCentre);
  const Tile bottom = TileExtension::Bottom(kCentre, map);
  const auto* mine = state.Players.Find(user);
  if (mine == nullptr || *mine == nullptr) throw std::runtime_error("the range-attack test has no player of the profile");
  Spearman(**mine, top, *state.GameSettings);
  for (const auto& [id, player] : state.Players) {
    if (player == nullptr || id == user || player->TypePlayer == CoreGame::TypePlayerEnum::CityBot) continue;
    auto first = Spearman(*player, kCentre, *state.GameSettings);
    auto second = Spearman(*player, bottom, *state.GameSettings);
    first->DefinedBehaviour->AddPlaningPhaseBehaviour(CoreGame::UnitAction::MoveTo(top));
    // This target is the tile the first spearman is ordered to leave, so the two advance in a
    // column.
    second->DefinedBehaviour->AddPlaningPhaseBehaviour(CoreGame::UnitAction::MoveTo(kCentre));
    return;
  }
}

}  // namespace Torvane::Apps::Game
