/*
 * Sets up a raid on a stored land: a base state from the land's map, a bot that owns the land's
 * cities with drawn garrisons, and an attacker whose army stands on the map's raid spots.
 * InitAttackLandMode runs these steps in that order and reports a standard exception as text.
 * Drawn units take two steps, first a tier from a probability table, then a unit type from that
 * tier's list. CreateRandomUnit uses the same draw to propose a unit near a city of the land bot
 * in an existing state.
 */
#include "turn_engine/setup/RaidGameStateInitializer.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "app_base/ListExtention.h"
#include "app_base/RandomGenerator.h"
#include "model/meta_types/AttackRaidArmyData.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityRewardPerDestroyRules.h"
#include "rules/lands/LandStateConvertor.h"
#include "rules/territories/TerritoriesRules.h"
#include "turn_engine/IClock.h"
#include "turn_engine/setup/DefaultBotStartBattleDataCreator.h"
#include "turn_engine/setup/GameStateInitializer.h"
#include "turn_engine/setup/PlayerDataForState.h"
#include "turn_engine/setup/SetupUnits.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::GameSettings::Land::LandsGameSettings;

// Exactly one half of the result is filled: a state with no error, or an error text with a null
// state. A land without a map gives "The land has no map/" followed by the exception's type name.
// A partly built state is dropped on failure.
std::pair<std::optional<std::string>, std::shared_ptr<ServerGameState>> RaidGameStateInitializer::InitAttackLandMode(
    const PlayerId& playerOwner, const CommonsEntity::Lands::RaidLandCoreData& coreData,
    const CommonsEntity::Lands::Army::AttackRaidArmyData& armyData, std::shared_ptr<Settings> settings,
    const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& attackerMeta,
    CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum pos, const Common::Guid& idAttack, bool isTestMode,
    const IClock* clock) {
  // Static, so that a reference to it stays valid after this call returns.
  static const SystemClock systemClock;
  try {
    // Settings are passed as a copy of the pointer, not moved, because the lines below still
    // dereference them.
    auto state = GenerateBaseGameStateForRaidGame(coreData, GameTypeEnum::AttackLand, settings, playerOwner, pos,
                                                  idAttack, isTestMode, clock != nullptr ? *clock : systemClock);
    // The difficulty given here shapes the bot's start data only; how it plays is set from
    // AiComplexityForRaids.
    GenerateBotPlayerForRaidGame(coreData, *settings, SingleGameDifficultyEnum::VeryHard, *state);
    const auto attackerData = DataForGameStateGenerator::PlayerDataForState::GetDataForRoom(attackerMeta, *state);
    GenerateAttackPlayerForRaidGame(armyData, *settings, attackerData, *state);
    // The base state was updated while it had no players; this second pass runs with the land's
    // cities in place.
    TerritoriesRules::UpdateAllTerritories(*state);
    return {std::nullopt, state};
  } catch (const std::exception& e) {
    // No stack travels with a C++ exception; the kind of failure stands in its place.
    return {std::string(e.what()) + "/" + typeid(e).name(), nullptr};
  }
}

// Makes the state without players; the land bot and the attacker are added afterwards by their own
// methods.
std::shared_ptr<ServerGameState> RaidGameStateInitializer::GenerateBaseGameStateForRaidGame(
    const CommonsEntity::Lands::RaidLandCoreData& coreData, GameTypeEnum typeGame, std::shared_ptr<Settings> settings,
    const PlayerId& playerOwner, CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum pos,
    const Common::Guid& idAttack, bool isTestMode, const IClock& clock) {
  auto info = std::make_shared<GameInfoEntity>();
  info->IsTutorialAllow = false;
  info->IsTestRoom = isTestMode;
  info->TypeGame = typeGame;
  info->RoundOnBeginGame = 0;
  info->MaxCountStep = 15;
  // The land bot and the attacker.
  info->MaxPlayers = 2;
  info->SingleGameDifficulty = SingleGameDifficultyEnum::Medium;
  info->IsCustomStateGame = false;
  info->DisabledFog = false;
  info->Land->IdAttack = idAttack;
  info->Land->PlayerOwner = playerOwner;
  info->Land->LandPosition = pos;
  info->Land->LandStatistic = coreData.StateStatistic;
  // Tested before the map is dereferenced below. Under InitAttackLandMode this exception becomes
  // the error text.
  if (!coreData.Map) throw std::invalid_argument("The land has no map");
  // Settings and info are moved away here, so every field of info has to be set above.
  auto state = GameStateInitializer::MakeEmptyState(CoreGameLogic::LandsRules::LandStateConvertor::LandMapToGameMap(*coreData.Map),
                                                    std::move(settings), std::move(info), clock);
  TerritoriesRules::UpdateAllTerritories(*state);
  return state;
}

// Restores the land's stored cities as the bot's and draws new defenders for them. The returned
// bot is already in state.Players.
std::shared_ptr<Player> RaidGameStateInitializer::GenerateBotPlayerForRaidGame(
    const CommonsEntity::Lands::RaidLandCoreData& coreData, const Settings& settings,
    SingleGameDifficultyEnum difficulty, ServerGameState& state) {
  auto bot = std::make_shared<Player>();
  bot->Id = PlayerId::LandBotPlayer();
  state.Players.Add(bot->Id, bot);
  // Raid indexes are fixed, 0 for the land bot and 1 for the attacker, where a journey asks for a
  // free one.
  bot->Index = 0;
  bot->TypePlayer = TypePlayerEnum::Bot;
  bot->Tribe = TribesEnum::Europeans;
  bot->IsOnline.Set(true);
  bot->BotData->BotComplexity = settings.Core->AISettings->AiComplexityForRaids;
  bot->Technologies.Add(coreData.StateStatistic->PlayerTechnologies);

  // The creator takes shared ownership, which the plain settings reference can't give, so the
  // pointer comes from the state.
  auto sharedSettings = state.GameSettings;
  auto data = DataForGameStateGenerator::DefaultBotStartBattleDataCreator(difficulty, 1000, TribesEnum::Non,
                                                                          sharedSettings, true)
                  .Create();
  // Replaces the creator's levels with those stored for the land, before the loop below generates
  // units for this bot.
  data->UnitsLevels = coreData.UnitsLevels;
  bot->PlayerStartData = data;

  for (const auto& land : coreData.Cities) {
    auto city = std::make_shared<City>(land->Position);
    // The stored id is kept, so CreateRandomUnit can later find the city by it.
    city->SetId(land->Id);
    city->RandomStartIndex = land->RandomStartIndex;
    city->Territory = TileSet::FromList(land->Territory);
    city->ExtendedTerritory = TileSet::FromList(land->ExtendedTerritory);
    city->Level.Set(land->Level);
    city->BonusPopulation.Set(land->BonusPopulation);
    city->BonusCoins.Set(land->BonusCoins);
    city->ConnectionsCount.Set(land->ConnectionsCount);
    city->Food.Set(land->Food);
    for (std::int32_t level : land->UnReceivedRewardOnLevels) city->UnReceivedRewardOnLevels.Add(level);
    city->HasWalls.Set(land->HasWalls);
    city->HasMonument.Set(land->HasMonument);
    // Every city starts the raid standing; this value isn't read from the land's data.
    city->IsDestroy.Set(false);

    // The city's level picks the probability table, and Adept stands in when no tier is drawn.
    const UnitTypeEnum garrisonType = GetRandomUnitForCity(land->Level, settings, bot->Tribe, UnitTypeEnum::Adept);
    const auto garrison =
        SetupUnits::GenerateUnit(garrisonType, *bot, land->Position, Common::Guid::NewGuid(), city.get(), settings);
    // Only the first city finds these ids empty. With three cities, the first becomes the capital
    // and its garrison the leader, and the other two change neither.
    if (bot->IdCapitalCity.IsEmpty()) bot->IdCapitalCity = city->Id();
    if (bot->IdLeaderUnit.IsEmpty()) bot->IdLeaderUnit = garrison->Id;

    for (const auto& landBuilding : land->Buildings) {
      auto building = std::make_shared<Building>();
      building->Id = landBuilding->Id;
      building->Position = landBuilding->Position;
      building->TypeBuilding = landBuilding->TypeBuilding;
      building->FoodPerCreate = landBuilding->FoodPerCreate;
      building->PlayerId = bot->Id;
      city->Buildings.Add(building->Id, building);
      // None means no extra defender. Only an Armory or a Fort can replace it, and both may still
      // draw None.
      UnitTypeEnum extra = UnitTypeEnum::None;
      if (building->TypeBuilding == BuildingTypeEnum::Armory) extra = GetRandomUnitForArmory(settings, bot->Tribe);
      if (building->TypeBuilding == BuildingTypeEnum::Fort) extra = GetRandomUnitForFort(settings, bot->Tribe);
      if (extra != UnitTypeEnum::None) {
        // The extra unit stands on the building's tile, not on the city's, but is given the same
        // city as the garrison.
        SetupUnits::GenerateUnit(extra, *bot, building->Position, Common::Guid::NewGuid(), city.get(), settings);
      }
    }
    // The city is handed to the bot once its fields and buildings are filled; until then the units
    // get it through a raw pointer that this loop's shared_ptr keeps valid.
    PlayersCitiesManagment::AddCity(*bot, city);
  }
  return bot;
}

// Puts the army on the map's raid spots, unit i on spot i, and adds the attacker to the state
// before any unit is generated.
std::shared_ptr<Player> RaidGameStateInitializer::GenerateAttackPlayerForRaidGame(
    const CommonsEntity::Lands::Army::AttackRaidArmyData& data, const Settings& settings,
    const std::shared_ptr<PlayerStartBattleData>& playerData, GameState& gs) {
  auto attacker = std::make_shared<Player>();
  attacker->Id = data.AttackerId;
  gs.Players.Add(attacker->Id, attacker);
  attacker->Index = 1;
  attacker->TypePlayer = TypePlayerEnum::User;
  attacker->Tribe = TribesEnum::Europeans;
  attacker->IsOnline.Set(true);
  attacker->Technologies.Add(playerData->Technologies);
  attacker->PlayerStartData = playerData;
  const auto& spots = gs.Map->RaidsSpotTiles;
  for (std::size_t i = 0; i < data.Units.size(); ++i) {
    // There must be at least as many spots as units: four units on three spots fail at the fourth,
    // after three have been placed. Spare spots stay empty.
    if (i >= spots.size()) {
      throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    const Tile& spot = spots[i];
    const auto unit =
        SetupUnits::GenerateUnit(data.Units[i]->TypeUnit, *attacker, spot, Common::Guid::NewGuid(), nullptr, settings);
    // Overwritten on each pass, so the last unit of the army ends up as leader: the third of
    // three. An empty army sets none.
    attacker->IdLeaderUnit = unit->Id;
    // A unit set down on water gets the type change that goes with a move, since it never moved
    // there. It needs the generated unit, so it comes last.
    if (CellExtention::IsWater(*gs.Map->MapCells.Get(spot))) SetupUnits::ChangeTypeAfterMove(gs, *unit);
  }
  return attacker;
}

namespace {

// A random unit of the tier usable by the tribe, in the tier list's order without repeats;
// None when there is none.
RaidGameStateInitializer::UnitTypeEnum RandomUnitOfTier(RaidGameStateInitializer::LandUnitTire tier,
                                                        const GameStateInitializer::Settings& settings,
                                                        TribesEnum tribe) {
  const auto& tierUnits = settings.Lands->AvailableUnitsByTier->Units.At(tier);
  const auto tribeUnits = settings.Units->GetTribeUnits(settings, tribe);
  std::vector<RaidGameStateInitializer::UnitTypeEnum> candidates;
  for (auto unit : tierUnits) {
    // Keeps only types that both the tier and the tribe have.
    if (std::find(tribeUnits.begin(), tribeUnits.end(), unit) == tribeUnits.end()) continue;
    // A type repeated in the tier list enters once: A, B, A gives A, B.
    if (std::find(candidates.begin(), candidates.end(), unit) == candidates.end()) candidates.push_back(unit);
  }
  return Core::ListExtention::GetRandomStruct(candidates);
}

}  // namespace

// The default covers only the case where no tier is drawn. A tier without a type the tribe can use
// gives None, not the default.
RaidGameStateInitializer::UnitTypeEnum RaidGameStateInitializer::GetRandomUnitForCity(std::int32_t levelCity,
                                                                                      const Settings& settings,
                                                                                      TribesEnum tribe,
                                                                                      UnitTypeEnum defaultValue) {
  const LandUnitTire tier = GetRandomTire(GetProbabilityCity(levelCity, *settings.Lands));
  if (tier == LandUnitTire::None) return defaultValue;
  return RandomUnitOfTier(tier, settings, tribe);
}

// Unlike a city's garrison, the table doesn't depend on the city's level, and no drawn tier means
// no unit at all.
RaidGameStateInitializer::UnitTypeEnum RaidGameStateInitializer::GetRandomUnitForArmory(const Settings& settings,
                                                                                        TribesEnum tribe) {
  const LandUnitTire tier = GetRandomTire(settings.Lands->LandStateConversionValues->Armory);
  return tier == LandUnitTire::None ? UnitTypeEnum::None : RandomUnitOfTier(tier, settings, tribe);
}

// Works as for an armory, but with the Fort table.
RaidGameStateInitializer::UnitTypeEnum RaidGameStateInitializer::GetRandomUnitForFort(const Settings& settings,
                                                                                      TribesEnum tribe) {
  const LandUnitTire tier = GetRandomTire(settings.Lands->LandStateConversionValues->Fort);
  return tier == LandUnitTire::None ? UnitTypeEnum::None : RandomUnitOfTier(tier, settings, tribe);
}

// The single place where a city level is turned into a table, shared by the garrison draw,
// GetRandomUnitType and GetTireForCity.
const RaidGameStateInitializer::TierTable& RaidGameStateInitializer::GetProbabilityCity(
    std::int32_t levelCity, const LandsGameSettings& landSettings) {
  return landSettings.LandStateConversionValues->ForCityLevel(levelCity);
}

// Each call makes a new draw, so two calls with the same table may differ.
RaidGameStateInitializer::LandUnitTire RaidGameStateInitializer::GetRandomTire(const TierTable& table) {
  std::vector<std::pair<LandUnitTire, float>> pairs;
  for (const auto& [tier, probability] : table) pairs.emplace_back(tier, probability);
  // Drawn from the match's stream, so that a raid replays from its seed.
  const LandUnitTire tier = Core::RandomGenerator::GetItemForProbability(pairs);
  // A tier with zero probability never counts as drawn: a table of nothing but zeros gives None,
  // even though the draw names one of its tiers.
  return table.At(tier) == 0.0f ? LandUnitTire::None : tier;
}

// Only proposes a type and a tile; the state is const and no unit is created. The city is looked
// up among the land bot's cities, so cityId has to name one of those.
std::pair<RaidGameStateInitializer::UnitTypeEnum, CommonsEntity::CoreGame::Tile>
RaidGameStateInitializer::CreateRandomUnit(const CommonsEntity::CoreGame::GameState& state,
                                           const CommonsEntity::CoreGame::PlayerId& playerId,
                                           const Common::Guid& cityId) {
  const auto& land =
      CommonsEntity::CoreGame::GameStateExtention::GetPlayer(state, CommonsEntity::CoreGame::PlayerId::LandBotPlayer());
  const auto& city = CommonsEntity::CoreGame::PlayersCitiesManagment::GetCity(*land, cityId);
  const CommonsEntity::CoreGame::Tile tile = Cities::CityRewardPerDestroyRules::GetFreeTile(state, city->Position);
  const auto& raider = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(state, playerId);
  return {GetRandomUnitType(state, city->Level.Get(), raider, UnitTypeEnum::Archer), tile};
}

// Looser than GetRandomUnitForCity: the tribe isn't considered, the player argument goes unread,
// and repeated types stay in the list.
RaidGameStateInitializer::UnitTypeEnum RaidGameStateInitializer::GetRandomUnitType(
    const CommonsEntity::CoreGame::GameState& state, std::int32_t cityLevel, const CommonsEntity::CoreGame::Player&,
    UnitTypeEnum defaultType) {
  const auto& lands = *state.GameSettings->Lands;
  const LandUnitTire tier = GetRandomTire(GetProbabilityCity(cityLevel, lands));
  if (tier == LandUnitTire::None) return defaultType;
  const auto* units = lands.AvailableUnitsByTier->Units.Find(tier);
  // The default also covers a tier that has no list or an empty one, so the final draw has
  // something to choose from.
  if (units == nullptr || units->empty()) return defaultType;
  return Core::ListExtention::GetRandomStruct(*units);
}

// Draws a tier without choosing a unit. It is a draw of its own and needn't match the tier behind
// a garrison already placed in that city.
RaidGameStateInitializer::LandUnitTire RaidGameStateInitializer::GetTireForCity(std::int32_t levelCity,
                                                                                const LandsGameSettings& landSettings) {
  return GetRandomTire(GetProbabilityCity(levelCity, landSettings));
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
