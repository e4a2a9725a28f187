/*
 * Rewrites the technology list in a player's start data, either by adding the defaults or by
 * cutting it down to what a rank allows. Both methods build a new list while reading the old one
 * and replace it only at the end.
 */
#include "turn_engine/setup/TechnologyForRealPlayerCalculator.h"

#include "model/meta_types/RankCalculatorRules.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "turn_engine/setup/OrderedTechnologySet.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

using Set = OrderedTechnologySet;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

void TechnologyForRealPlayerCalculator::CalculateDefaultMetaTechnologyForRealPlayer(
    CommonsEntity::CoreGame::PlayerStartBattleData& playerStartData,
    const CommonsEntity::GameSettings::GameStateSettings& settings) {
  std::vector<TechnologyEnum> result{TechnologyEnum::Default};
  for (const auto& [id, technology] : settings.Meta->Technologies) {
    if (technology->IsOpenInNewPlayer) Set::Add(result, id);
  }
  // Entries already added as defaults are not repeated.
  Set::AddAll(result, playerStartData.Technologies);
  playerStartData.Technologies = std::move(result);
}

void TechnologyForRealPlayerCalculator::CalculateRankMetaTechnologyForRealPlayer(
    CommonsEntity::CoreGame::PlayerStartBattleData& playerMetaData,
    const CommonsEntity::GameSettings::GameStateSettings& settings, CommonsEntity::RankSystem::RankIdEnum idRank) {
  const auto granted = MetaGame::RankCalculatorRules::GetAllRewardsForRanksBelow(idRank, *settings.Meta->Ranks)->Technologies;
  std::vector<TechnologyEnum> result;
  for (TechnologyEnum technology : playerMetaData.Technologies) {
    // A technology the ranks do not grant is dropped here, even a new-profile one, which the next
    // loop puts back.
    if (Set::Contains(granted, technology)) Set::Add(result, technology);
  }
  // Runs after the rank filter, so the filter cannot remove these. Default is not added
  // separately, unlike in the method above.
  for (const auto& [id, technology] : settings.Meta->Technologies) {
    if (technology->IsOpenInNewPlayer) Set::Add(result, technology->Id);
  }
  playerMetaData.Technologies = std::move(result);
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
