/*
 * Turns an Elo rating into a rank by comparing it with the Experience thresholds in the settings,
 * and gathers the items that ranks carry. The settings lookup builds on the rank lookup, while the
 * reward walk starts from a rank the caller already has. Nothing is kept between calls.
 */
#include "model/meta_types/RankCalculatorRules.h"

#include <stdexcept>

#include "model/settings/RankSystemSettings.h"

namespace Torvane::MetaGame {

using namespace CommonsEntity::RankSystem::Settings;
using CommonsEntity::RankSystem::RankIdEnum;

RankIdEnum RankCalculatorRules::GetRankLevelForELO(std::int32_t elo, const RankSystemSettings& settings) {
  if (settings.Ranks.empty()) return RankIdEnum::None;
  const RankIdEnum first = settings.Ranks.begin()->first;
  if (elo == 0) return first;
  RankIdEnum last = first;
  std::int32_t lastExperience = 0;
  // Leaves the last entry in iteration order in last; a null entry there counts as threshold 0.
  for (const auto& [id, rank] : settings.Ranks) {
    last = id;
    lastExperience = rank ? rank->Experience : 0;
  }
  // Has to precede the scan: at or above the top threshold no key would exceed the Elo, and the
  // result would be None.
  if (elo >= lastExperience) return last;
  constexpr std::int32_t ranksCount = 16;
  for (std::int32_t key = 1; key < ranksCount; ++key) {
    const auto* rank = settings.Ranks.Find(static_cast<RankIdEnum>(key));
    // With thresholds 0, 100 and 200 at keys 1 to 3, an Elo of 150 passes 0 and 100, stops at key
    // 3 and gives rank 2. An Elo of exactly 100 also gives 2, as the comparison is strict.
    if (rank != nullptr && *rank && (*rank)->Experience > elo) return static_cast<RankIdEnum>(key - 1);
  }
  return RankIdEnum::None;
}

const std::shared_ptr<RankSettings>& RankCalculatorRules::GetRankSettingsForELO(std::int32_t elo,
                                                                                const RankSystemSettings& settings) {
  const RankIdEnum id = GetRankLevelForELO(elo, settings);
  const auto* rank = settings.Ranks.Find(id);
  if (rank == nullptr) throw std::out_of_range("The given key was not present in the dictionary.");
  // The reference leads into the settings table, so it must not outlive that entry. The pointer it
  // names can be null, since only a missing key throws.
  return *rank;
}

std::shared_ptr<AllRanksReward> RankCalculatorRules::GetAllRewardsForRanksBelow(RankIdEnum rank,
                                                                              const RankSystemSettings& settings) {
  auto result = std::make_shared<AllRanksReward>();
  // A rank below Warrior skips the loop and gives an empty result, not null.
  for (std::int32_t key = static_cast<std::int32_t>(RankIdEnum::Warrior); key <= static_cast<std::int32_t>(rank);
       ++key) {
    const auto* settingsOfRank = settings.Ranks.Find(static_cast<RankIdEnum>(key));
    if (settingsOfRank == nullptr || !*settingsOfRank) continue;
    for (const auto& item : (*settingsOfRank)->Items) {
      // The item's runtime type picks the list; a null item or another kind fails the casts and
      // adds nothing. Duplicates are kept.
      if (const auto* champion = dynamic_cast<const ChampionRankItemSettings*>(item.get())) {
        result->Champions.push_back(champion->Champion);
      } else if (const auto* technology = dynamic_cast<const TechnologyRankItemSettings*>(item.get())) {
        result->Technologies.push_back(technology->Technology);
      } else if (const auto* tribe = dynamic_cast<const TribeRankItemSettings*>(item.get())) {
        result->Tribes.push_back(tribe->Tribe);
      }
    }
  }
  return result;
}

}  // namespace Torvane::MetaGame
