/*
 * Picks the unit kind for one city in two draws: first a group by weight, then a kind within that
 * group. The weights depend on whether the city is in danger. A group enters the draw if any unit
 * kind passes its selector, but candidates come from the bot's deck, so a drawn group can still
 * turn out empty. It is then removed and the draw repeats with the rest. Nothing is created or
 * paid here.
 */
#include "ai/recruiting/RegularUnitsSelector.h"

#include <string>

#include "ai/AiCityExtensions.h"
#include "ai/core/AiLogger.h"
#include "app_base/RandomGenerator.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "rules/cities/CityPopulationExtension.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

using namespace CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;
using Common::IO::Serialize::EnumName;
using Core::AiLogger;
using Extentions::CityPopulationExtension;
using Torvane::Core::RandomGenerator;

namespace {

std::string RecrutingCitySource(const City& city) { return "City " + city.Position.ToString(); }

}  // namespace

// The player and game state are kept by reference, so both must outlive this object.
RegularUnitsSelector::RegularUnitsSelector(const GameState& gamestate, const AiPlayer& player)
    : player(player),
      gamestate(gamestate),
      aggressiveUnitsSelector(gamestate, *player.Player),
      supportUnitsSelector(gamestate, *player.Player),
      waterUnitsSelector(gamestate, *player.Player) {}

UnitTypeEnum RegularUnitsSelector::SelectRecruingUnitForCity(const City& city) {
  const auto& recruting = *gamestate.GameSettings->Core->AISettings->AiRecrutingSettings;
  const auto& chances = AiCityExtensions::IsInDanger(city, gamestate) ? *recruting.RecrutingChancesInDangers
                                                                        : *recruting.RecrutingChancesInSafety;
  // The stored level counts from zero, so a stored 0 is logged as level 1.
  AiLogger::Log(RecrutingCitySource(city), "level: " + std::to_string(city.Level.Get() + 1) + " population limits: " +
                                      std::to_string(CityPopulationExtension::GetCityPopulation(city, gamestate)) +
                                      " / " +
                                      std::to_string(CityPopulationExtension::GetCityPopulationLimit(city, gamestate)));
  auto table = PrepareRecrutingProbabilityTable(city, chances);
  // Every round either answers or takes its group out: at most one round per group.
  for (std::size_t rounds = table.size(); rounds > 0; --rounds) {
    // Suppose the table holds the aggressive and support groups and the deck has no aggressive
    // kind. If the aggressive group is drawn, it yields no candidates and is removed, and the
    // second round can draw only support. If that is empty too, the loop ends and the answer is
    // None.
    const RecrutingGroup group = RandomGenerator::SelectGroupUsingProbability(table);
    AiLogger::Log(RecrutingCitySource(city), "recrutingGroup: " + EnumName(group));
    const auto candidates = SelectMostExpensiveUnitFromGroup(group, city);
    if (!candidates.empty()) return RandomGenerator::GetRandomItem(candidates, UnitTypeEnum::None);
    table.Remove(group);
  }
  return UnitTypeEnum::None;
}

// Weights are entered as set, without scaling to a fixed total when a group is absent. A city
// where no kind passes gives an empty table, and the caller then runs no round.
RegularUnitsSelector::ProbabilityTable RegularUnitsSelector::PrepareRecrutingProbabilityTable(
    const City& city, const CommonsEntity::GameSettings::Core::AiChancesToRecruteUnits& aiChancesToRecruteUnits) const {
  ProbabilityTable table;
  if (aggressiveUnitsSelector.IsUnitAvailable(city)) {
    table.Add(RecrutingGroup::AgressiveLandUnit, aiChancesToRecruteUnits.ChanceAggressiveLandUnit);
  }
  if (supportUnitsSelector.IsUnitAvailable(city)) {
    table.Add(RecrutingGroup::SupportUnit, aiChancesToRecruteUnits.ChanceSupportLandUnit);
  }
  if (waterUnitsSelector.IsUnitAvailable(city)) table.Add(RecrutingGroup::WaterUnit, aiChancesToRecruteUnits.ChanceWarship);
  return table;
}

// Returns all accepted kinds, cheap and dear alike, and leaves the choice to the caller's draw. A
// kind that fills two deck cells is listed twice. PlayerStartData must be set, as it is
// dereferenced unchecked.
std::vector<UnitTypeEnum> RegularUnitsSelector::SelectMostExpensiveUnitFromGroup(RecrutingGroup recrutingGroup,
                                                                                const City& city) const {
  std::vector<UnitTypeEnum> deck;
  for (const auto& [cell, type] : player.Player->PlayerStartData->DeckUnits) deck.push_back(type);
  return SelectorOf(recrutingGroup).GetAvailableRegularUnitList(city, deck);
}

const SelectorUnitFromRecrutingGroup& RegularUnitsSelector::SelectorOf(RecrutingGroup group) const {
  switch (group) {
    case RecrutingGroup::AgressiveLandUnit:
      return aggressiveUnitsSelector;
    case RecrutingGroup::SupportUnit:
      return supportUnitsSelector;
    // Leaves the switch for the final return, so the function has a result on every path.
    case RecrutingGroup::WaterUnit:
      break;
  }
  return waterUnitsSelector;
}

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
