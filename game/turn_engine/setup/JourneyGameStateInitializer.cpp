// The journey set-up of GameStateInitializer: a campaign level from its hand-made data.
#include <stdexcept>

#include "map_generator/MapGenerator.h"
#include "model/meta_types/Journey.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/start_data/InitialGameStateData.h"
#include "model/state/game/GameState.h"
#include "model/queries/GameStateExtention.h"
#include "rules/territories/TerritoriesRules.h"
#include "turn_engine/setup/GameStateInitializer.h"
#include "turn_engine/setup/JourneyStartBattleDataCreator.h"
#include "turn_engine/setup/PlayerDataForState.h"
#include "turn_engine/setup/SetupUnits.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;

namespace {

// Places a journey participant's cities: the first as its capital.
void AddListedCities(ServerGameState& state, Player& player, const std::vector<Tile>& cities) {
  // Only the first tile passes true, so cities at tiles A, B, C make A the capital. An empty list
  // places nothing and leaves the player without a capital from here.
  bool first = true;
  for (const Tile& tile : cities) {
    GameStateInitializer::AddCityOnTile(state, player, tile, first);
    first = false;
  }
}

// The scripted action of a level file as the unit's planning-phase action.
UnitAction ScriptedAction(const UnitAction& action) {
  // Read before the switch so that an Idle entry may come without a parameter; a Move, Teleport or
  // MoveOnWasAttacked entry without one aims at a default Tile instead of failing.
  const Tile target = action.actionParamter.value_or(Tile());
  switch (action.actionType) {
    case UnitActionType::Idle:
      return UnitAction::IdleTurn();
    case UnitActionType::Move:
      return UnitAction::MoveTo(target);
    case UnitActionType::Teleport:
      return UnitAction::TeleportTo(target);
    case UnitActionType::MoveOnWasAttacked:
      return UnitAction::MoveToOnAttacked(target);
    default:
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'actionType')");
  }
}

}  // namespace

// The order matters: the AI settings are written before the settings move into the state, the
// state exists before any start data is read from it, and each player joins state.Players before
// the next one asks for a free index.
std::shared_ptr<ServerGameState> GameStateInitializer::InitJourney(
    const CommonsEntity::ChallengeBattle::InitialGameStateData& customState, std::shared_ptr<Settings> settings,
    const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& playerMeta,
    const CommonsEntity::GameSettings::Core::AiStartSettings& startAiSettings, std::int32_t maxStepCount,
    bool isTestMode, const std::string& chapterId, const std::string& levelId) {
  auto info = std::make_shared<GameInfoEntity>();
  info->MaxCountStep = maxStepCount;
  info->IsTestRoom = isTestMode;
  info->TypeGame = GameTypeEnum::Journey;
  // One place per scripted bot plus the human: three entries in BotsData give 4.
  info->MaxPlayers = static_cast<std::int32_t>(customState.BotsData.size()) + 1;
  info->JourneyId = CommonsEntity::MetaGame::Journey::GetKey(chapterId, levelId);

  // A reference into the settings object the caller passed, not a copy, so the writes below are
  // seen by whoever else holds that object.
  auto& ai = *settings->Core->AISettings;
  ai.DisableUnitMoveBeforTurnOnEasyMode = startAiSettings.AiStartMove;
  ai.DisableUnitMoveBeforTurnOnMediumMode = startAiSettings.AiStartMove;
  ai.SkipCreateUnitsTurnsOnEasyMode = startAiSettings.AiDelayUnitSkip;
  ai.SkipCreateUnitsTurnsOnMediumMode = startAiSettings.AiDelayUnitSkip;
  ai.BuildOnlyAllowedTypes = true;
  // Cleared first, or types left by an earlier use of the same settings would stay allowed beside
  // this level's units.
  ai.AllowedUnitTypes.clear();
  for (const auto& unit : startAiSettings.AiUnitsList) ai.AllowedUnitTypes.push_back(unit->TypeUnit);

  // Settings and info are moved from here; later code has to reach them through state.
  gameState_ = MakeEmptyState(customState.Map, std::move(settings), std::move(info), *clock_);
  ServerGameState& state = *gameState_;
  MapGeneratorLogic::MapGenerator::CalculateCityTerritories(*state.Map);
  AddCityBot(state);

  // The human player.
  const auto& playerCities = customState.PlayerData->Cities;
  // Checked before the front() call below, which is undefined on an empty list. Scripted bots have
  // no such check and may come without cities.
  if (playerCities.empty()) throw std::invalid_argument("Sequence contains no elements");
  auto human = std::make_shared<Player>();
  human->Id = PlayerId(playerMeta->Id);
  human->PlayerName = playerMeta->Name;
  human->TypePlayer = TypePlayerEnum::User;
  // The start gold is looked up in the settings held by state, so this can't run before the state
  // is made.
  const auto humanData = DataForGameStateGenerator::PlayerDataForState::GetDataForRoom(playerMeta, state);
  ApplyStartData(*human, humanData, GameStateExtention::GetFreePlayerIndex(state));
  AddListedCities(state, *human, playerCities);
  // The leader is placed on the same tile as the capital, the first listed city.
  AddLeaderUnit(state, *human, playerCities.front());
  human->PlayerPreDefinedBehaviourCollection = customState.PlayerData->PlayerPreDefinedBehaviourCollection;
  state.Players.Add(human->Id, human);

  // The scripted bots, at Hard whatever the builder's own difficulty.
  for (const auto& botData : customState.BotsData) {
    // The creator keeps references only, which is fine for a temporary used within this one
    // statement. Each bot gets its own record.
    const auto data = DataForGameStateGenerator::JourneyStartBattleDataCreator(startAiSettings, state, *botData).Create();
    auto bot = std::make_shared<Player>();
    // A fresh id per bot keeps two bots with the same Name apart in state.Players.
    bot->Id = PlayerId(Common::Guid::NewGuid().ToString());
    bot->PlayerName = botData->Name;
    bot->TypePlayer = TypePlayerEnum::Bot;
    bot->BotData->BotComplexity = SingleGameDifficultyEnum::Hard;
    ApplyStartData(*bot, data, GameStateExtention::GetFreePlayerIndex(state));
    AddListedCities(state, *bot, botData->Cities);
    for (const auto& unitData : botData->Units) {
      // No city is passed for a scripted unit, where a raid garrison passes its own.
      const auto unit = SetupUnits::GenerateUnit(unitData->TypeUnit, *bot, unitData->Position, Common::Guid::NewGuid(),
                                                 nullptr, *state.GameSettings);
      // Actions are added in the order of the level file; a unit with an empty list gets no
      // planned behaviour here.
      for (const auto& action : unitData->Actions) unit->DefinedBehaviour->AddPlaningPhaseBehaviour(ScriptedAction(*action));
    }
    bot->PlayerPreDefinedBehaviourCollection = botData->PlayerPreDefinedBehaviourCollection;
    state.Players.Add(bot->Id, bot);
  }

  // Run once, after the last player is added, so that it works on the cities of all of them.
  TerritoriesRules::UpdateAllTerritories(state);
  return gameState_;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
