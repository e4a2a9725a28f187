/*
 * Turns a seed into one reward by drawing from a single generator in a fixed order. The first draw
 * is matched against running sums of the configured weights to pick the kind; a second one is made
 * only when a technology must be chosen from the candidates. Amounts come from the settings and
 * are not random. The order of the draws, of the kinds and of the candidates is part of the
 * result: changing one of them changes what a given seed yields.
 */
#include "rules/ruins/RuinsRewardRules.h"

#include <algorithm>
#include <stdexcept>

#include "app_base/RandomExtension.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using TechnologyEnum = RuinsRewardRules::TechnologyEnum;

bool Contains(const RuinsRewardRules::Technologies& list, TechnologyEnum value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

std::shared_ptr<Rewards::Reward> RuinsRewardRules::GetRuinReward(const GameState& state, const Player& player,
                                                                 std::int32_t seed, RewardTypeEnum& type) {
  Core::RandomExtension random(seed);
  type = GetTypeReward(state, random);
  const auto& parameters = *state.GameSettings->Core->RuinsReward;
  auto reward = std::make_shared<Rewards::Reward>();
  if (type == RewardTypeEnum::Technology) {
    // Journey matches get no candidates, so a technology draw there ends as coins.
    const bool journey = state.GameInfo && state.GameInfo->TypeGame == Enums::GameTypeEnum::Journey;
    const Technologies candidates = journey ? Technologies{} : GetNotOpenTechnology(state, player);
    if (!candidates.empty()) {
      reward->Technology =
          candidates[static_cast<std::size_t>(random.GetRandom(static_cast<std::int32_t>(candidates.size())))];
      return reward;
    }
    // Nothing is left to learn, so the kind itself is changed: the switch below then pays coins
    // and the caller sees Coin in type.
    type = RewardTypeEnum::Coin;
  }
  switch (type) {
    case RewardTypeEnum::Coin:
      reward->Coins = parameters.CoinsVal;
      break;
    case RewardTypeEnum::SummonToken:
      reward->SummonToken = parameters.SummonTokenVal;
      break;
    case RewardTypeEnum::Food:
      reward->Food = parameters.FoodVal;
      break;
    default:
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'typeReward')");
  }
  return reward;
}

RewardTypeEnum RuinsRewardRules::GetTypeReward(const GameState& state, Core::RandomExtension& random) {
  const double draw = random.GetDoubleRandom();
  const auto list = GetProbabilityList(state);
  // The first bound strictly above the draw wins. With example weights 0.5, 0.25 and 0.125 the
  // bounds are 0.5, 0.75 and 0.875: a draw of 0.6 gives Technology, exactly 0.5 also gives
  // Technology, and 0.9 passes all three and gives Food. The loop stops before the last entry, so
  // Food is the fallback and its bound is not compared.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    if (static_cast<double>(list[i].Probability) > draw) return list[i].TypeReward;
  }
  return RewardTypeEnum::Food;
}

std::vector<RuinsRewardRules::RewardProbability> RuinsRewardRules::GetProbabilityList(const GameState& state) {
  const auto& parameters = *state.GameSettings->Core->RuinsReward;
  float sum = 0.0f;
  std::vector<RewardProbability> list;
  sum += parameters.CoinsWeight;
  list.push_back({RewardTypeEnum::Coin, sum});
  sum += parameters.TechnologyWeight;
  list.push_back({RewardTypeEnum::Technology, sum});
  sum += parameters.SummonTokenWeight;
  list.push_back({RewardTypeEnum::SummonToken, sum});
  list.push_back({RewardTypeEnum::Food, 1.0f});
  return list;
}

RuinsRewardRules::Technologies RuinsRewardRules::GetNotOpenTechnology(const GameState& state, const Player& player) {
  Technologies owned;
  for (const auto technology : player.Technologies) {
    // None entries are left out so that they cannot count as an owned prerequisite.
    if (technology != TechnologyEnum::None) owned.push_back(technology);
  }
  Technologies candidates;
  const auto& table = state.GameSettings->Core->TechnologySettingsList;
  if (!table) return candidates;
  for (const auto& [technology, settings] : *table) {
    // Candidates keep the order of the settings table, which the drawn index relies on, and each
    // is listed once so that none gets a double chance.
    if (technology == TechnologyEnum::None || Contains(owned, technology) || Contains(candidates, technology)) continue;
    if (settings && IsStudiedParent(*settings, owned)) candidates.push_back(technology);
  }
  return candidates;
}

// One complete list is enough: with parents A and B and the additional condition C, owning only C
// qualifies, while owning only A does not.
bool RuinsRewardRules::IsStudiedParent(const CommonsEntity::GameSettings::Core::TechnologySettings& technology,
                                       const Technologies& owned) {
  return IsContainsAllItemInCollection(owned, technology.Parents) ||
         IsContainsAllItemInCollection(owned, technology.AdditionalUnlockConditions);
}

bool RuinsRewardRules::IsContainsAllItemInCollection(const Technologies& owned, const Technologies& list) {
  return std::all_of(list.begin(), list.end(), [&](TechnologyEnum t) { return Contains(owned, t); });
}

}  // namespace Torvane::CoreGameLogic::CoreRules
