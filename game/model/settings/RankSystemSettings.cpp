/*
 * Flattens a rank's reward track into plain lists of tribes, technologies or champions, and turns
 * one reward item into a MetaReward. The three getters share the Collect template and differ in
 * the item class they look for and the member they read. Nothing is cached, so each call walks
 * Items again.
 */
#include "model/settings/RankSystemSettings.h"

namespace Torvane::CommonsEntity::RankSystem::Settings {

namespace {

// Walks the track: items of kind Only add their value; reward items add theirs when not zero.
template <class Only, class T, class FromOnly, class FromReward>
std::vector<T> Collect(const std::vector<std::shared_ptr<BaseRankItemSettings>>& items, FromOnly fromOnly,
                       FromReward fromReward) {
  std::vector<T> result;
  for (const auto& item : items) {
    if (!item) continue;
    if (const auto* only = dynamic_cast<const Only*>(item.get())) {
      // Added unfiltered, even when the value is zero; duplicates stay too.
      result.push_back(fromOnly(*only));
    } else if (const auto* reward = dynamic_cast<const RewardRankItemSettings*>(item.get())) {
      T value = fromReward(*reward);
      // T{} is the zero enum value. For tribes, a tribe item with A, a reward without a tribe and
      // a reward with B give {A, B}.
      if (value != T{}) result.push_back(value);
    }
  }
  return result;
}

}  // namespace

std::shared_ptr<MetaGame::MetaReward> RewardRankItemSettings::GetMetaReward() const {
  // Id, Cost and the base item's fields are not carried over.
  auto reward = std::make_shared<MetaGame::MetaReward>();
  reward->Scrolls = ScrollsReward;
  reward->Fames = FameReward;
  reward->Champion = Champion;
  reward->Tribe = Tribe;
  reward->Technology = Technology;
  return reward;
}

std::vector<TribesEnum> RankSettings::GetRankTribes() const {
  return Collect<TribeRankItemSettings, TribesEnum>(
      Items, [](const TribeRankItemSettings& i) { return i.Tribe; },
      [](const RewardRankItemSettings& r) { return r.Tribe; });
}

std::vector<TechnologyEnum> RankSettings::GetRankTechnologies() const {
  return Collect<TechnologyRankItemSettings, TechnologyEnum>(
      Items, [](const TechnologyRankItemSettings& i) { return i.Technology; },
      [](const RewardRankItemSettings& r) { return r.Technology; });
}

std::vector<UnitTypeEnum> RankSettings::GetRankChampions() const {
  return Collect<ChampionRankItemSettings, UnitTypeEnum>(
      Items, [](const ChampionRankItemSettings& i) { return i.Champion; },
      [](const RewardRankItemSettings& r) { return r.Champion; });
}

RankChallengeBattleSettings::RankChallengeBattleSettings() = default;
}  // namespace Torvane::CommonsEntity::RankSystem::Settings
