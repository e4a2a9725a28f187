/*
 * Assembles a bot's technologies in one pass: free entries first, then random purchases level by
 * level from one shrinking fame budget, and for single-player bots a last filter by rank. The
 * result list doubles as the record of what is already held, so the free entries must go in before
 * any purchase.
 */
#include "turn_engine/setup/TechnologyForBotCalculator.h"

#include <vector>

#include "app_base/RandomGenerator.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/player/StartProperties.h"
#include "turn_engine/setup/OrderedTechnologySet.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

using Core::RandomGenerator;
using Set = OrderedTechnologySet;
using T = TechnologyForBotCalculator::TechnologyEnum;

const std::vector<std::vector<T>>& TechnologyForBotCalculator::Levels() {
  // Built once on the first call; the returned reference stays valid for later callers.
  static const std::vector<std::vector<T>> levels{
      {T::Fishing, T::Sailing, T::Farms, T::Foraging, T::Cottages, T::Hunting, T::Warrior, T::Demolition, T::Archer,
       T::Chopping, T::Roads},
      {T::Berserker, T::Cabins, T::Forts, T::Guard, T::Juggernaut, T::Mines, T::Orchards, T::Pastures, T::Trawlers},
      {T::Assassin, T::Bombard, T::Sawmills, T::TradeHouses, T::WarpWalker, T::Windmills},
      {T::Armories, T::EarthMastery, T::WaterMastery, T::WoodsMastery},
  };
  return levels;
}

std::vector<T> TechnologyForBotCalculator::GetBotMetaTecnologies(
    CommonsEntity::CoreGame::TribesEnum botTribe, bool isSingleGame,
    const CommonsEntity::GameSettings::Meta::SingleGameDifficultyDataItem& levelBotData, const Settings& settings,
    std::int32_t playerElo) {
  std::vector<T> result{T::None};
  if (!isSingleGame) {
    for (const auto& [id, technology] : settings.Meta->Technologies) {
      if (technology->IsOpenInNewPlayer) Set::Add(result, id);
    }
  }
  // Added before the purchases, so drawing this technology later does not charge the bot for it.
  Set::Add(result, CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(botTribe).Technology);
  std::int32_t budget = RandomGenerator::Range(levelBotData.TechnologyFameMin, levelBotData.TechnologyFameMax);
  // Fame left over from one level carries into the next, so the order of the levels affects what
  // can be bought.
  for (const auto& level : Levels()) budget = AddTechnologyLevel(level, result, budget, settings);
  // PvP bots leave here, so playerElo has no effect on them.
  if (!isSingleGame) return result;

  const auto& ranks = *settings.Meta->Ranks;
  const auto& rank = MetaGame::RankCalculatorRules::GetRankSettingsForELO(playerElo, ranks);
  const auto allowed = MetaGame::RankCalculatorRules::GetAllRewardsForRanksBelow(rank->Id, ranks)->Technologies;
  std::vector<T> kept;
  // The filter covers the whole list, so None, the start technology and bought ones stay only if
  // the ranks grant them; fame spent on a dropped one is not returned.
  for (T technology : result) {
    if (Set::Contains(allowed, technology)) kept.push_back(technology);
  }
  return kept;
}

std::int32_t TechnologyForBotCalculator::AddTechnologyLevel(const std::vector<T>& level, std::vector<T>& result,
                                                            std::int32_t botFame, const Settings& settings) {
  std::vector<std::pair<T, std::int32_t>> affordable;
  for (const auto& pair : GetListTechnologyWithCost(level, settings)) {
    if (pair.second <= botFame) affordable.push_back(pair);
  }
  // With budget 10 and costs 4, 7 and 12, the 12 never enters the list; drawing the 4 leaves 6,
  // which removes the 7, and 6 is returned.
  while (!affordable.empty()) {
    const auto index = static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(affordable.size())));
    const auto pick = affordable[index];
    if (Set::Add(result, pick.first)) botFame -= pick.second;
    // The pick is removed even when it was already held, so each pass shortens the list and the
    // loop ends.
    affordable.erase(affordable.begin() + static_cast<std::ptrdiff_t>(index));
    // Keeps every remaining candidate payable, so the budget cannot go below zero through a later
    // pick.
    std::erase_if(affordable, [&](const auto& pair) { return pair.second > botFame; });
  }
  return botFame;
}

std::vector<std::pair<T, std::int32_t>> TechnologyForBotCalculator::GetListTechnologyWithCost(
    const std::vector<T>& technologies, const Settings& settings) {
  std::vector<std::pair<T, std::int32_t>> result;
  result.reserve(technologies.size());
  for (T technology : technologies) result.emplace_back(technology, settings.Meta->Technologies.At(technology)->Fame);
  return result;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
