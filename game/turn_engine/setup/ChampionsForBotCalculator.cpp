/*
 * Gives a bot its champions either by a fixed choice or by spending a random fame budget. The
 * fixed choices apply to single-player games alone and return before the price table is read.
 * Otherwise prices are checked first, then random champions are bought until the rest of the
 * budget affords none. Positive prices are what makes the loop end, as each purchase lowers the
 * budget.
 */
#include "turn_engine/setup/ChampionsForBotCalculator.h"

#include <stdexcept>

#include "app_base/RandomGenerator.h"
#include "model/meta_types/DefaultLeaderForTribeRules.h"
#include "model/settings/GameStateSettings.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

using CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using Core::RandomGenerator;

std::pair<std::vector<ChampionsForBotCalculator::UnitTypeEnum>, ChampionsForBotCalculator::UnitTypeEnum>
ChampionsForBotCalculator::GetBotChampions(const CommonsEntity::GameSettings::Meta::SingleGameDifficultyDataItem& levelBotData,
                                           const CommonsEntity::GameSettings::GameStateSettings& settings,
                                           bool isSingleGame, CommonsEntity::CoreGame::TribesEnum botTribe,
                                           SingleGameDifficultyEnum difficulty) {
  if (isSingleGame && difficulty == SingleGameDifficultyEnum::Medium) {
    return {{UnitTypeEnum::Mercenary}, UnitTypeEnum::Mercenary};
  }
  if (isSingleGame && difficulty == SingleGameDifficultyEnum::Easy) {
    const UnitTypeEnum leader = CommonsEntity::MetaGame::DefaultLeaderForTribeRules::GetDefaultLeader(botTribe);
    return {{leader}, leader};
  }
  const auto& champions = settings.Meta->Champions;
  for (const auto& [type, champion] : champions) {
    // The whole table is checked whatever the budget, so a bad price fails at once and not just
    // when that champion happens to be drawn.
    if (champion->Fame <= 0) {
      throw std::invalid_argument("Champion " + std::to_string(static_cast<int>(type)) +
                                  " has no positive fame price; a bot cannot buy champions with it");
    }
  }
  std::int32_t budget = RandomGenerator::Range(levelBotData.ChampionsFameMin, levelBotData.ChampionsFameMax);
  // budget is captured by reference, so each call filters by what is left at that moment.
  auto affordable = [&] {
    std::vector<const CommonsEntity::GameSettings::Meta::MetaUnitSettings*> candidates;
    for (const auto& [type, champion] : champions) {
      if (champion->Fame <= budget) candidates.push_back(champion.get());
    }
    return candidates;
  };
  auto candidates = affordable();
  if (candidates.empty()) return {{UnitTypeEnum::Spearman}, UnitTypeEnum::Spearman};
  std::vector<UnitTypeEnum> result;
  while (!candidates.empty()) {
    const auto* pick =
        candidates[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(candidates.size())))];
    // With a budget of 10 and prices 4 and 7, picking 4 leaves 6, a second 4 leaves 2, and the
    // list ends with two entries. Picking 7 first leaves 3 and ends with one.
    result.push_back(pick->TypeUnit);
    budget -= pick->Fame;
    candidates = affordable();
  }
  // The list has at least one entry here, and a champion bought twice holds two of the places this
  // draw can hit.
  const UnitTypeEnum defaultChampion =
      result[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(result.size())))];
  return {result, defaultChampion};
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
