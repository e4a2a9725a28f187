/*
 * Chooses the unit type a city recruits from the bot's deck. The deck is first filtered by the
 * recruiting rules, then the dearest type left is handed to CitySummonActions::DoAction, which
 * creates the unit. Nothing here changes the state.
 */
#include "ai/cities/CityDeployActions.h"

#include <algorithm>


#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/units/CreateUnitRules.h"

namespace Torvane::CoreGameLogic::AILogic::CityActions {

namespace {
using CommonsEntity::CoreGame::City;
using CoreRules::ActionBlockReasonCreateUnit;
using CoreRules::CreateUnitRules;
using Extentions::CityPopulationExtension;
}  // namespace

std::vector<CitySummonActions::UnitTypeEnum> CityDeployActions::GetAvailableRegularUnitList(const City& city) const {
  std::vector<UnitTypeEnum> list;
  if (CityPopulationExtension::GetCityPopulation(city, gameState) ==
      CityPopulationExtension::GetCityPopulationLimit(city, gameState)) {
    return list;
  }
  const auto& start = player.Player->PlayerStartData;
  if (!start) return list;
  // Nothing changes while the kinds are asked: the city's spawn tile and population are looked at
  // once (checked builds look again at every kind).
  CreateUnitRules::KindlessFacts facts;
  for (const auto& [cell, type] : start->DeckUnits) {
    ActionBlockReasonCreateUnit reason = ActionBlockReasonCreateUnit::None;
    // Empty slots are skipped. The reason for a refusal is not kept: a refused type is just
    // missing from the list. A type held in two cells is listed twice.
    if (type != UnitTypeEnum::None &&
        CreateUnitRules::Validate(gameState, *player.Player, city, std::nullopt, type, reason, facts)) {
      list.push_back(type);
    }
  }
  return list;
}

CitySummonActions::UnitTypeEnum CityDeployActions::GetAvailbleUnitType(const City& city) {
  std::vector<UnitTypeEnum> list = GetAvailableRegularUnitList(city);
  if (list.empty()) return UnitTypeEnum::None;
  static const CommonsEntity::MetaGame::UnitsLevelEntity noLevels;
  // PlayerStartData needs no null check here, as a missing one gives an empty list and has already
  // returned None. UnitsLevels may be null, and then noLevels stands in for it.
  const auto& levels = player.Player->PlayerStartData->UnitsLevels;
  const auto& units = *gameState.GameSettings->Units;
  const auto cost = [&](UnitTypeEnum type) { return units.GetUnitAttribute(type, levels ? *levels : noLevels)->Cost; };
  // Of equally dear types the last in deck order wins: costs 5, 2, 5 sort to 2, 5, 5, and back()
  // is the deck's third type. Taking the first maximum instead would change the choice.
  std::stable_sort(list.begin(), list.end(), [&](UnitTypeEnum a, UnitTypeEnum b) { return cost(a) < cost(b); });
  return list.back();
}

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
