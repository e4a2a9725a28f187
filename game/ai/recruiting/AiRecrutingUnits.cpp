/*
 * Turns the recruiting plan into intents and applies each recruit to the game state at once.
 * Control passes through three gates: the whole turn may be skipped, a city may still be waiting,
 * and the rules validate each unit just before it is made. The plan was made before any coins were
 * spent, so a planned unit can still fail that last check. The waiting count of each city is kept
 * in the AiPlayer, which lets it carry over between instances of this class.
 */
#include "ai/recruiting/AiRecrutingUnits.h"

#include <string>
#include <vector>

#include "ai/AiCityExtensions.h"
#include "ai/core/AiLogger.h"
#include "ai/recruiting/AiRecrutingAgenda.h"
#include "ai/utils/QueuedMoves.h"
#include "app_base/RandomGenerator.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/units/CreateUnitRules.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

using namespace CommonsEntity::CoreGame;
using Common::IO::Serialize::EnumName;
using Core::AiLogger;
using CoreRules::ActionBlockReasonCreateUnit;
using CoreRules::CreateUnitRules;
using Torvane::Core::RandomGenerator;

namespace {

constexpr const char* RecrutingSource = "Recruting unit";

bool IsLandAttack(const GameState& gameState) {
  return gameState.GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand;
}

// One turn in every `period` turns (the last of each period); never for a period of 0 or less.
bool IsLastTurnOfPeriod(std::int32_t turn, std::int32_t period) { return period > 0 && turn % period == period - 1; }

}  // namespace

// A land raid uses its own setting and ignores difficulty. The two branches are opposites: with a
// period of 4 a raid pauses on turns 3, 7 and 11, while an easy bot outside a raid recruits on
// just those turns. An easy or medium period of 1 recruits every turn, and one below 1 switches
// the limit off.
bool AiRecrutingUnits::IsNeedSkipTurn(const GameState& gameState, const Player& player) {
  const auto& ai = *gameState.GameSettings->Core->AISettings;
  const std::int32_t turn = gameState.TurnInfo->TurnNumber;
  if (IsLandAttack(gameState)) return IsLastTurnOfPeriod(turn, ai.SkipCreateUnitsOnRaids);
  const auto difficulty = player.BotData->BotComplexity;
  if (BotDifficultyExtension::IsEasyBot(difficulty) && ai.SkipCreateUnitsTurnsOnEasyMode >= 1) {
    return !IsLastTurnOfPeriod(turn, ai.SkipCreateUnitsTurnsOnEasyMode);
  }
  if (BotDifficultyExtension::IsMediumBot(difficulty) && ai.SkipCreateUnitsTurnsOnMediumMode >= 1) {
    return !IsLastTurnOfPeriod(turn, ai.SkipCreateUnitsTurnsOnMediumMode);
  }
  return false;
}

// The count starts at 0 when the planned unit is made and grows by one per call that waits. With a
// pause setting of 3, two calls wait (0 to 1, 1 to 2) and the third, finding 2, lets the city
// recruit. The count then stays at 2, so the city remains free until its next planned recruit.
// Since a call can change the count, ask once per city and turn.
bool AiRecrutingUnits::IsNeedSkip(const City& city) {
  if (!IsLandAttack(gameState)) return false;
  const auto& ai = *gameState.GameSettings->Core->AISettings;
  // These opening turns return before the count is touched. The limit is inclusive: with a setting
  // of 4, turn 4 still waits and turn 5 is the first that can pass.
  if (gameState.TurnInfo->TurnNumber <= ai.SkipCreateUnitsOnRaids) return true;
  const auto entry = player.CityRecruirmentSkip.find(city.Id());
  // A city without an entry has not yet made a planned unit and has nothing to wait for.
  if (entry == player.CityRecruirmentSkip.end()) return false;
  if (ai.SkipCreateUnitsPerTurnsOnRaids <= 0 || IsLastTurnOfPeriod(entry->second, ai.SkipCreateUnitsPerTurnsOnRaids)) {
    return false;
  }
  ++entry->second;
  return true;
}

bool AiRecrutingUnits::IsAllowCreateUnitInCity(const City& city) {
  if (IsNeedSkip(city)) return false;
  // Another player's unit already on its way into the city would meet the recruit there.
  return !Utils::QueuedMoves::HasForeignMoveOnto(gameState, player.Id(), city.Position);
}

void AiRecrutingUnits::RecruteUnitsWithPlan(const AiRecrutingAgenda& aiRecrutingAgenta) {
  AiLogger::Log(RecrutingSource, "RecruteUnitsWithPlan");
  if (IsNeedSkipTurn(gameState, *player.Player)) {
    AiLogger::Log(RecrutingSource, "Skip turn");
    return;
  }
  std::vector<std::shared_ptr<City>> safe, inDanger;
  for (const auto& [id, city] : player.Cities()) {
    if (city->IsDestroy.Get()) continue;
    (AiCityExtensions::IsInDanger(*city, gameState) ? inDanger : safe).push_back(city);
  }
  // Cities in danger go to the back of the list, so they recruit with the coins the safe ones
  // leave.
  safe.insert(safe.end(), inDanger.begin(), inDanger.end());
  for (const auto& city : safe) {
    // Asked for every city, planned or not, so each city's pause advances.
    if (!IsAllowCreateUnitInCity(*city) || !aiRecrutingAgenta.HasPlanForCity(city->Id())) continue;
    // The warship goes first and may use coins the planned unit needed; the planned unit is then
    // validated against what remains.
    RecruteUnitInCityPort(*city);
    RecruteUnitInCity(*city, aiRecrutingAgenta.PlannedUnit(city->Id()));
  }
}

void AiRecrutingUnits::RecruteUnitInCityPort(City& city) {
  std::vector<std::shared_ptr<Building>> ports;
  for (const auto& [id, building] : city.Buildings) {
    if (building->TypeBuilding == CoreGameEnums::BuildingTypeEnum::Port) ports.push_back(building);
  }
  if (ports.empty()) return;
  // One port and one kind are drawn before validation. If that pair is refused, no other port or
  // kind is tried this turn.
  const auto& port = *ports[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(ports.size())))];
  const UnitTypeEnum type = RandomGenerator::GetRandom(2) == 0 ? UnitTypeEnum::ArrowShip : UnitTypeEnum::Juggernaut;
  AiLogger::Log(RecrutingSource, "Try to create warship " + EnumName(type) + " in port + " + port.Position.ToString());
  ActionBlockReasonCreateUnit reason = ActionBlockReasonCreateUnit::None;
  if (!CreateUnitRules::Validate(gameState, *player.Player, city, port.Id, type, reason)) {
    AiLogger::Log(RecrutingSource, "RecruteUnitInCityPort in city " + city.Position.ToString() + " failed " + EnumName(reason));
    return;
  }
  // The same id goes into the intent and into the unit made below, so both refer to one unit.
  const auto unitId = Common::Guid::NewGuid();
  AiLogger::Log(RecrutingSource, "RecruteUnitInCity in port " + port.Position.ToString() + "  city " + city.Position.ToString() +
                            " unitType= " + EnumName(type));
  auto intent = std::make_shared<CommonsEntity::Intents::Items::CreateUnitIntent>(city.Id(), unitId, type, port.Id);
  intent->PlayerId = player.Id();
  intents.push_back(std::move(intent));
  // The city's waiting count is left alone here; a warship does not start the pause.
  CreateUnitRules::CreateUnit(gameState, *player.Player, city, port.Id, type, unitId);
}

void AiRecrutingUnits::RecruteUnitInCity(City& city, UnitTypeEnum unitType) {
  ActionBlockReasonCreateUnit reason = ActionBlockReasonCreateUnit::None;
  if (!CreateUnitRules::Validate(gameState, *player.Player, city, std::nullopt, unitType, reason)) {
    AiLogger::Log(RecrutingSource, "RecruteUnitInCity in city " + city.Position.ToString() + " failed " + EnumName(reason));
    return;
  }
  const auto unitId = Common::Guid::NewGuid();
  AiLogger::Log(RecrutingSource, "RecruteUnitInCity in city " + city.Position.ToString() + " unitType= " + EnumName(unitType));
  auto intent = std::make_shared<CommonsEntity::Intents::Items::CreateUnitIntent>(city.Id(), unitId, unitType);
  intent->PlayerId = player.Id();
  intents.push_back(std::move(intent));
  // Indexing creates the entry on the city's first planned recruit and resets it on later ones,
  // which starts the pause that IsNeedSkip counts. It is reached only after validation, so a
  // refused unit starts no pause.
  player.CityRecruirmentSkip[city.Id()] = 0;
  CreateUnitRules::CreateUnit(gameState, *player.Player, city, std::nullopt, unitType, unitId);
}

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
