/*
 * Builds a match's start state in stages on one shared state object, which each later call reads
 * and extends. Init or Load must run first, because the placing and filling methods work on that
 * stored state without a null check. Humans and bots all pass through the same placing routine,
 * which gives out economy, capital and first unit, tells the map generator the tribe and fires the
 * event. The closing methods fill the open seats with bots and only then let the generator finish
 * the map, since it needs the tribes of the placed players.
 */
#include "turn_engine/setup/GameStateInitializer.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_base/RandomGenerator.h"
#include "model/settings/ConquestSettings.h"
#include "map_generator/MapGenerator.h"
#include "model/logs/SingleStoredGameState.h"
#include "model/meta_types/DefaultLeaderForTribeRules.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/TribesExtension.h"
#include "rules/territories/TerritoriesRules.h"
#include "turn_engine/IClock.h"
#include "turn_engine/setup/ConquestStartBattleDataCreator.h"
#include "turn_engine/setup/DefaultBotStartBattleDataCreator.h"
#include "turn_engine/setup/KitBotStartBattleDataCreator.h"
#include "turn_engine/setup/OrderedTechnologySet.h"
#include "turn_engine/setup/PlayerDataForState.h"
#include "turn_engine/setup/RaidGameStateInitializer.h"
#include "turn_engine/setup/SetupUnits.h"
#include "turn_engine/setup/TechnologyForRealPlayerCalculator.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::MetaGame::Enums::DeckCellType;
namespace Generator = DataForGameStateGenerator;

namespace {

// The function-local static is built on first use and lives until the program ends, so the pointer
// the constructor takes to it cannot dangle.
const SystemClock& DefaultClock() {
  static const SystemClock clock;
  return clock;
}

// The rules entry of the match's game type; std::out_of_range when the settings have none.
const std::shared_ptr<GameRulesEntity>& RulesOf(const GameInfoEntity& info,
                                                const CommonsEntity::GameSettings::GameStateSettings& settings) {
  const auto& rules = settings.Core->GameRules;
  if (!rules) throw std::out_of_range("The given key was not present in the dictionary.");
  return rules->At(info.TypeGame);
}

}  // namespace

GameStateInitializer::GameStateInitializer(const IClock* clock) : clock_(clock != nullptr ? clock : &DefaultClock()) {}
// Defined here because the header only forward-declares MapGenerator; destroying the unique_ptr
// needs the complete type.
GameStateInitializer::~GameStateInitializer() = default;

// ---- the empty state ------------------------------------------------------------------------

void GameStateInitializer::StartPhaseWindow(ServerGameState& state, const IClock& clock) {
  // Reads the match information and the settings through their pointers, so both must be set on
  // the state before this call. MakeEmptyState and Load therefore call it after filling them in.
  const auto& rules = RulesOf(*state.GameInfo, *state.GameSettings);
  const auto& timers = *rules->Timers;
  const float waiting = state.GameInfo->IsTestRoom ? timers.TimeWaitingPlayersNewTestRoom : timers.TimeWaitingPlayersNewRoom;
  auto phase = std::make_shared<PhaseDataEntity>();
  phase->TimeStartPhase = clock.UtcNow();
  // The end is derived from the stored start, not from a second clock reading, so the window is
  // exactly the waiting time long: a start of 12:00:00 and a waiting time of 30 seconds end it at
  // 12:00:30.
  phase->TimeEndPhase = phase->TimeStartPhase + Common::TimeSpan::FromSeconds(static_cast<double>(waiting));
  // The settings write the largest 32-bit integer as the gap time of phases without a limit;
  // as a float it reads 2147483648.
  phase->IsInfinity = std::fabs(static_cast<double>(timers.TimeGapPhase) - 2147483648.0) <= 1.0;
  state.PhaseData = std::move(phase);
  state.CompleteStatus = CoreGameEnums::CompleteStatusEnum::None;
  // The match information is held by shared pointer, so the rules also appear in the object the
  // caller passed to Init, or in the one inside the stored state for Load.
  state.GameInfo->Rules = rules;
}

std::shared_ptr<ServerGameState> GameStateInitializer::MakeEmptyState(
    std::shared_ptr<CommonsEntity::Map::MapData> map, std::shared_ptr<Settings> settings,
    std::shared_ptr<GameInfoEntity> gameInfo, const IClock& clock) {
  auto state = std::make_shared<ServerGameState>();
  state->IdBattle = Common::Guid::NewGuid();
  state->Map = std::move(map);
  state->Players.Clear();
  state->GameSettings = std::move(settings);
  state->GameInfo = std::move(gameInfo);
  state->TurnInfo = std::make_shared<TurnInfoEntity>();
  // A new match stands at -1; Load uses the stored number, or 0 when the stored state has no turn
  // information.
  state->TurnInfo->TurnNumber = -1;
  StartPhaseWindow(*state, clock);
  return state;
}

std::shared_ptr<ServerGameState> GameStateInitializer::Init(const CommonsEntity::Map::MapGeneratorParameters& mapParameters,
                                                            std::shared_ptr<Settings> settings,
                                                            std::shared_ptr<GameInfoEntity> gameInfo) {
  // The generator is kept after the base map is made, because placing a player and finishing the
  // map both call it again. A second Init of this kind replaces it.
  mapGenerator_ = std::make_unique<MapGeneratorLogic::MapGenerator>(mapParameters);
  return Init(mapGenerator_->CreateMap(), std::move(settings), std::move(gameInfo));
}

std::shared_ptr<ServerGameState> GameStateInitializer::Init(std::shared_ptr<CommonsEntity::Map::MapData> map,
                                                            std::shared_ptr<Settings> settings,
                                                            std::shared_ptr<GameInfoEntity> gameInfo) {
  // The member is assigned only once the empty state is complete. If the game type has no rules,
  // the exception leaves the previous state in place.
  gameState_ = MakeEmptyState(std::move(map), std::move(settings), std::move(gameInfo), *clock_);
  // No player is placed yet, so the neutral player receives all city positions of the map, and
  // Players starts with exactly one entry. The seat counting below relies on that entry.
  AddCityBot(*gameState_);
  return gameState_;
}

std::shared_ptr<ServerGameState> GameStateInitializer::Load(
    const CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState& storedState) {
  const ServerGameState& stored = *storedState.State;
  auto state = std::make_shared<ServerGameState>();
  state->IdBattle = Common::Guid::NewGuid();
  state->Players.Clear();
  state->Map = stored.Map;
  state->GameSettings = stored.GameSettings;
  state->GameInfo = stored.GameInfo;
  state->TurnInfo = std::make_shared<TurnInfoEntity>();
  state->TurnInfo->TurnNumber = stored.TurnInfo ? stored.TurnInfo->TurnNumber : 0;
  // Looks the rules up again from the stored settings and game type instead of trusting those
  // saved with the match information. It runs before gameState_ changes, so a failure here keeps
  // the earlier state.
  StartPhaseWindow(*state, *clock_);
  gameState_ = state;
  for (const auto& [id, player] : stored.Players) state->Players.Add(id, player);
  return state;
}

// ---- cities and the neutral player ----------------------------------------------------------

std::shared_ptr<City> GameStateInitializer::AddCityOnTile(ServerGameState& state, Player& player, const Tile& tile,
                                                          bool isCapital) {
  auto city = std::make_shared<City>(tile);
  city->SetId(Common::Guid::NewGuid());
  // The tile must have an entry in the map's territory data. The lookup comes before the city is
  // handed to the player, so a failing lookup leaves the player's cities unchanged.
  const auto& territory = state.Map->AllCityTerritoryData.At(tile);
  city->Territory = territory->BaseTerritory;
  city->ExtendedTerritory = territory->ExtendedTerritory;
  if (isCapital) {
    PlayersCitiesManagment::AddCapital(player, city);
  } else {
    PlayersCitiesManagment::AddCity(player, city);
  }
  return city;
}

void GameStateInitializer::AddCityBot(ServerGameState& state) {
  // This is a reference to the map's own list: positions already owned by a player are erased from
  // the map itself, not from a copy. What remains is exactly the list the neutral player gets
  // below.
  auto& cityPositions = state.Map->CityPositions;
  for (const auto& [id, owner] : state.Players) {
    for (const auto& [cityId, city] : owner->Cities) std::erase(cityPositions, city->Position);
  }
  auto cityBot = std::make_shared<Player>();
  cityBot->Id = PlayerId::CityBot();
  // Seats are numbered from 0, so -1 keeps the neutral player from ever occupying one in
  // HasFreeSeat.
  cityBot->Index = -1;
  cityBot->PlayerName = "CityBot";
  cityBot->TypePlayer = TypePlayerEnum::CityBot;
  cityBot->PlayerStartData = std::make_shared<PlayerStartBattleData>(CommonsEntity::MetaGame::PlayerMeta());
  state.Players.Add(cityBot->Id, cityBot);
  for (const Tile& tile : cityPositions) {
    const auto city = AddCityOnTile(state, *cityBot, tile, false);
    const auto garrison =
        SetupUnits::CreateUnit(state, *cityBot, *city, UnitTypeEnum::Barbarian, Common::Guid::NewGuid());
    // The neutral garrison is part of the map, not a unit born this turn.
    garrison->RoundData->IsBorn = false;
  }
}

// ---- placing players ------------------------------------------------------------------------

void GameStateInitializer::ApplyStartData(Player& player, const std::shared_ptr<PlayerStartBattleData>& data,
                                          std::int32_t index) {
  player.PlayerStartData = data;
  player.ExtraCoins = data->ExtraCoinPerTurn;
  // Coins are added to the balance the player already holds, while the summon tokens below are
  // overwritten.
  player.Coins.Add(data->StartCoins);
  player.SummonToken.Set(data->StartSummon);
  // The tribe must be settled here, before the first unit and the map region are made, because
  // both are chosen from player.Tribe and not from the start data.
  player.Tribe = Tribes::TribesExtension::GetTribe(data->DefaultTribe);
  player.IsOnline.Set(true);
  player.Index = index;
  player.Technologies.Add(data->StartCoreTechnologies);
}

void GameStateInitializer::AddLeaderUnit(ServerGameState& state, Player& player, const Tile& tile) {
  const auto unit = SetupUnits::GenerateUnit(GetStartUnitType(player), player, tile, Common::Guid::NewGuid(), nullptr,
                                             *state.GameSettings);
  player.IdLeaderUnit = unit->Id;
  // A unit without attributes counts as group None, so it becomes the leader but is not entered in
  // the summon statistics.
  const UnitGroupEnum group = unit->Attribute ? unit->Attribute->UnitGroup : UnitGroupEnum::None;
  if (group == UnitGroupEnum::Champions || group == UnitGroupEnum::Reinforcements) {
    // The leader is placed without a summon, so a champion or reinforcement is entered by hand to
    // count among the summoned ones.
    player.StatisticsManager->SummonedChamptions.push_back(unit->UnitType);
  }
}

UnitTypeEnum GameStateInitializer::GetStartUnitType(const Player& player) {
  if (player.PlayerStartData) {
    // A deck with no LightUnits cell and one whose cell holds None are treated alike: both fall
    // through to the tribe's default leader. The tribe must therefore be set before this is
    // called, as ApplyStartData does.
    const UnitTypeEnum* light = player.PlayerStartData->DeckUnits.Find(DeckCellType::LightUnits);
    if (light != nullptr && *light != UnitTypeEnum::None) return *light;
  }
  return CommonsEntity::MetaGame::DefaultLeaderForTribeRules::GetDefaultLeader(player.Tribe);
}

void GameStateInitializer::AddGamerToGameState(const std::shared_ptr<Player>& player,
                                               const std::shared_ptr<PlayerStartBattleData>& data) {
  // The free-index query answers 0 also when every seat is taken; placing there would put a
  // second player on the first capital.
  if (!HasFreeSeat()) {
    throw std::length_error("The match has no free seat: all " + std::to_string(gameState_->GameInfo->MaxPlayers) +
                            " of GameInfo.MaxPlayers are taken.");
  }
  const std::int32_t index = GameStateExtention::GetFreePlayerIndex(*gameState_);
  // The seat count comes from the match information and the capitals from the map, so the two can
  // differ. With MaxPlayers 4 and three capitals, the fourth player gets index 3 and fails here,
  // before anything of the player has been placed.
  const auto& capitals = gameState_->Map->CapitalPositions;
  if (index < 0 || static_cast<std::size_t>(index) >= capitals.size()) {
    throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
  }
  AddGamerToGameState(player, data, index, capitals[static_cast<std::size_t>(index)]);
}

void GameStateInitializer::AddGamerToGameState(const std::shared_ptr<Player>& player,
                                               const std::shared_ptr<PlayerStartBattleData>& data,
                                               std::int32_t playerIndex, const Tile& cityPosition) {
  ServerGameState& state = *gameState_;
  // Must come first: AddLeaderUnit picks the unit from the start data and tribe written here, and
  // SetPlayerToMap needs the settled tribe.
  ApplyStartData(*player, data, playerIndex);
  AddCityOnTile(state, *player, cityPosition, true);
  AddLeaderUnit(state, *player, cityPosition);
  state.Players.Add(player->Id, player);
  // On a ready map without a generator this step is skipped and the map stays as it was given.
  if (mapGenerator_) mapGenerator_->SetPlayerToMap(player->Tribe, playerIndex);
  // Handlers already find the player in Players with its capital and leader, but they run before
  // the territories are recalculated below.
  OnAddPlayerToGameState.Fire(AddPlayerToGameStateArgs(player->Id, gameState_));
  TerritoriesRules::UpdateAllTerritories(state);
}

void GameStateInitializer::AddRealPlayerToGameState(const CommonsEntity::Lobby::RoomPlayerData& roomPlayerData,
                                                    const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& playerMetaData) {
  // The profile is turned into start data against the current state, so the state must exist
  // before the first human joins.
  AddRealPlayerToGameState(roomPlayerData.PlayerId,
                           Generator::PlayerDataForState::GetDataForRoom(playerMetaData, *gameState_));
}

void GameStateInitializer::AddRealPlayerToGameState(const PlayerId& idPlayer,
                                                    const std::shared_ptr<PlayerStartBattleData>& data) {
  auto player = std::make_shared<Player>();
  player->Id = idPlayer;
  player->PlayerName = data->Name;
  player->TypePlayer = TypePlayerEnum::User;
  // Works on the caller's start data object itself, not on a copy. It runs before placing, so
  // handlers of the placing event see the completed technologies.
  Generator::Calculators::TechnologyForRealPlayerCalculator::CalculateDefaultMetaTechnologyForRealPlayer(
      *data, *gameState_->GameSettings);
  AddGamerToGameState(player, data);
}

namespace {

// A bot with a new GUID identity and a random name of the settings' bot names (none when the
// settings list none).
std::shared_ptr<Player> NewBot(const CommonsEntity::GameSettings::GameStateSettings& settings,
                               CoreGameEnums::SingleGameDifficultyEnum difficulty) {
  auto player = std::make_shared<Player>();
  player->Id = PlayerId(Common::Guid::NewGuid().ToString());
  const auto& names = settings.Core->BotNames;
  if (names && !names->empty()) {
    player->PlayerName =
        (*names)[static_cast<std::size_t>(Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(names->size())))];
  }
  player->TypePlayer = TypePlayerEnum::Bot;
  player->BotData->BotComplexity = difficulty;
  return player;
}

}  // namespace

std::shared_ptr<Player> GameStateInitializer::CreateBotPlayer(const std::shared_ptr<PlayerStartBattleData>& startBattleData,
                                                              SingleGameDifficultyEnum difficulty) {
  auto player = NewBot(*gameState_->GameSettings, difficulty);
  AddGamerToGameState(player, startBattleData);
  return player;
}

void GameStateInitializer::AddBotToTutorialGameState(const std::shared_ptr<PlayerStartBattleData>& startBattleData) {
  // The difficulty comes from the builder's field, so a host must set BotComplexity before this
  // call for it to take effect.
  CreateBotPlayer(startBattleData, BotComplexity);
}

PlayerId GameStateInitializer::AddToolkitBotToGameState(const KitBotInitializeData& initData) {
  auto player = NewBot(*gameState_->GameSettings, initData.Difficulty);
  player->Index = initData.Index;
  const auto data = Generator::KitBotStartBattleDataCreator(initData, gameState_->GameSettings).Create();
  AddGamerToGameState(player, data);
  return player->Id;
}

// Seats are judged from Players alone, so the removed player's index counts as free at once and
// the next placed player can receive it.
void GameStateInitializer::RemovePlayer(const PlayerId& playerId) { gameState_->Players.Remove(playerId); }

// ---- filling the seats and finishing the map ------------------------------------------------

std::int32_t GameStateInitializer::FreeSeatsStart() const {
  // Counts the neutral player too: after Init and two humans the answer is 3.
  return static_cast<std::int32_t>(gameState_->Players.size());
}

bool GameStateInitializer::HasFreeSeat() const {
  // Without match information there are zero seats, so the answer is false and no one can be
  // added.
  const std::int32_t seats = gameState_->GameInfo ? gameState_->GameInfo->MaxPlayers : 0;
  for (std::int32_t i = 0; i < seats; ++i) {
    bool taken = false;
    // Compares indices instead of counting players, so gaps are found: with MaxPlayers 3 and the
    // indices -1, 0 and 2 held, index 1 is free and the answer is true.
    for (const auto& [id, player] : gameState_->Players) taken = taken || player->Index == i;
    if (!taken) return true;
  }
  return false;
}

// With a map for 4 players, the neutral player and one human, the count runs 2, 3, 4 and adds
// three bots, which makes four players beside the neutral one. The free-seat check ends the loop
// early when MaxPlayers is smaller than the map allows, where placing another bot would throw.
void GameStateInitializer::AddBotsToGameState(SingleGameDifficultyEnum difficulty, std::int32_t playerFame) {
  const bool isSingleGame = gameState_->GameInfo->TypeGame != GameTypeEnum::Multiplayer;
  // The city bot counts, so a map for N players ends with N humans and bots.
  for (std::int32_t count = FreeSeatsStart(); count <= gameState_->Map->MaxPlayerCount && HasFreeSeat(); ++count) {
    // A new creator for each bot matters: a creator keeps the tribe it has drawn, so a shared one
    // would give all bots the same tribe.
    const auto data = Generator::DefaultBotStartBattleDataCreator(difficulty, playerFame, TribesEnum::Non,
                                                                  gameState_->GameSettings, isSingleGame)
                          .Create();
    // The difficulty parameter selects only the start data. The complexity stored on the bot is
    // the builder's BotComplexity, so Hard start data can go with a Medium bot.
    CreateBotPlayer(data, BotComplexity);
  }
}

void GameStateInitializer::GenerateResultMap() {
  if (mapGenerator_) mapGenerator_->GenerateResultMap();
}

void GameStateInitializer::GenerateResultStateForStartGame(SingleGameDifficultyEnum singleGameDifficulty,
                                                           std::int32_t playerFame) {
  // Bots go in before the map is finished, because each placement reports a tribe region to the
  // generator.
  AddBotsToGameState(singleGameDifficulty, playerFame);
  GenerateResultMap();
}

void GameStateInitializer::GenerateResultStateForStartGame() {
  // The fame comes from the first human in the order of Players and stays 0 when there is none or
  // when that human has no start data. With humans rated 1200 and 900 in that order, the bots are
  // built for 1200.
  std::int32_t playerFame = 0;
  for (const auto& [id, player] : gameState_->Players) {
    if (player->TypePlayer != TypePlayerEnum::User) continue;
    if (player->PlayerStartData) playerFame = player->PlayerStartData->EloRating;
    break;
  }
  if (gameState_->GameInfo->TypeGame == GameTypeEnum::Multiplayer) {
    // Runs before the bots are added, so the bots that fill the seats keep the technologies of
    // their own start data.
    SetTechnology();
    AddBotsToGameState(SingleGameDifficultyEnum::Hard, playerFame);
  } else {
    AddBotsToGameState(gameState_->GameInfo->SingleGameDifficulty, playerFame);
  }
  GenerateResultMap();
}

void GameStateInitializer::SetTechnology() {
  // Two passes are needed, since the union is complete only after the last human has been read.
  // Humans with A, B and with B, C both end up with A, B and C.
  std::vector<TechnologyEnum> shared;
  for (const auto& [id, player] : gameState_->Players) {
    if (player->TypePlayer != TypePlayerEnum::User || !player->PlayerStartData) continue;
    Generator::OrderedTechnologySet::AddAll(shared, player->PlayerStartData->Technologies);
  }
  for (const auto& [id, player] : gameState_->Players) {
    // Replaces the meta technologies in the start data of each player that has one, the neutral
    // player included. The technologies the player already received when placed are not touched
    // here.
    if (player->PlayerStartData) player->PlayerStartData->Technologies = shared;
  }
}

void GameStateInitializer::GenerateResultForConquest(const CommonsEntity::GameSettings::ConquestDiffLevelSettings& conquestDiff) {
  AddBotsToConquest(conquestDiff);
  GenerateResultMap();
}

void GameStateInitializer::AddBotsToConquest(const CommonsEntity::GameSettings::ConquestDiffLevelSettings& conquestDiff) {
  // The settings are shared with whoever passed them in, so these writes outlast this state and
  // show up in any other state built on the same object.
  auto& ai = *gameState_->GameSettings->Core->AISettings;
  // Drawn once and written to both modes, so easy and medium bots of this match are held back by
  // the same number.
  const std::int32_t freeze = conquestDiff.StartUnitFreeze->GetCurrentRandomValue();
  ai.DisableUnitMoveBeforTurnOnEasyMode = freeze;
  ai.DisableUnitMoveBeforTurnOnMediumMode = freeze;
  const std::int32_t skip = conquestDiff.Deployskip->GetCurrentRandomValue();
  ai.SkipCreateUnitsTurnsOnEasyMode = skip;
  ai.SkipCreateUnitsTurnsOnMediumMode = skip;
  ai.AiRecrutingSettings->MaxSummonCount = conquestDiff.AISummonsCount->GetCurrentRandomValue();
  for (std::int32_t count = FreeSeatsStart(); count <= gameState_->Map->MaxPlayerCount && HasFreeSeat(); ++count) {
    // The creator is given the state as it stands, with the bots of earlier rounds already placed.
    const auto data = Generator::ConquestStartBattleDataCreator(conquestDiff, *gameState_).Create();
    // Takes the complexity from the conquest level, unlike the default bots, which use the
    // builder's BotComplexity.
    CreateBotPlayer(data, conquestDiff.BotComplexity);
  }
}

std::pair<std::optional<std::string>, std::shared_ptr<ServerGameState>> GameStateInitializer::InitAttackLandMode(
    const CommonsEntity::Lands::RaidLandCoreData& coreData, const CommonsEntity::Lands::Army::AttackRaidArmyData& armyData,
    std::shared_ptr<Settings> settings, const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& attackerMeta,
    const PlayerId& playerOwner, CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum pos, const Common::Guid& idAttack,
    bool isTestMode) {
  // Only the builder's clock is passed on. The raid state comes back in the result and is not
  // stored here, so GameState() still answers what it did before.
  return RaidGameStateInitializer::InitAttackLandMode(playerOwner, coreData, armyData, std::move(settings), attackerMeta,
                                                      pos, idAttack, isTestMode, clock_);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
