/*
 * Carries out a city's recruitment: the subclass names a type, the unit is created in the working
 * copy, and a matching intent is appended. It also defines the log source shared by the city
 * actions.
 */
#include "ai/cities/CitySummonActions.h"

#include "ai/core/AiLogger.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/units/CreateUnitRules.h"

namespace Torvane::CoreGameLogic::AILogic::CityActions {

namespace {
using CommonsEntity::CoreGame::City;
using CoreRules::CreateUnitRules;
}  // namespace

std::string CityActions::Source(const City& city) { return "City" + city.Position.ToString(); }

bool CitySummonActions::DoAction(City& city) {
  // An empty rule means no turn is skipped; calling it untested would throw
  // std::bad_function_call.
  if (isNeedSkipTurn && isNeedSkipTurn(gameState, player)) return false;
  const UnitTypeEnum unitType = GetAvailbleUnitType(city);
  if (unitType == UnitTypeEnum::None) return false;
  // One id serves both the created unit and its intent, so the two name the same unit.
  const Common::Guid unitId = Common::Guid::NewGuid();
  CreateUnitRules::CreateUnit(gameState, *player.Player, city, std::nullopt, unitType, unitId);
  auto intent = std::make_shared<CommonsEntity::Intents::Items::CreateUnitIntent>(city.Id(), unitId, unitType);
  intent->PlayerId = player.Id();
  intents.push_back(std::move(intent));
  Core::AiLogger::Log(Source(city), "summon|deploy " + Common::IO::Serialize::EnumName(unitType));
  city.RoundData->UnitCreated.SetTrue();
  return true;
}

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
