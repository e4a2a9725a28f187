#pragma once
// The reward of a ruin, drawn from a generator seeded with the intent's seed, so every
// participant that knows the seed draws the same reward: a float for the kind, then, for a
// technology, an index among the technologies the player could learn next.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/TechnologyEnum.h"

namespace Torvane::Core {
class RandomExtension;
}
namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
namespace Rewards {
class Reward;
}
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings::Core {
class TechnologySettings;
}

namespace Torvane::CoreGameLogic::CoreRules {

enum class RewardTypeEnum : std::int32_t { None = 0, Coin = 1, Technology = 2, SummonToken = 3, Food = 4 };

TORVANE_ENUM(RewardTypeEnum, "Torvane.CoreGameLogic.CoreRules.RewardTypeEnum", "Torvane.CoreGameLogic",
             {RewardTypeEnum::None, "None"}, {RewardTypeEnum::Coin, "Coin"}, {RewardTypeEnum::Technology, "Technology"},
             {RewardTypeEnum::SummonToken, "SummonToken"}, {RewardTypeEnum::Food, "Food"});

class RuinsRewardRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Technologies = std::vector<TechnologyEnum>;

  // A reward kind with its cumulative upper bound.
  struct RewardProbability {
    RewardTypeEnum TypeReward = RewardTypeEnum::None;
    float Probability = 0.0f;
  };

  RuinsRewardRules() = delete;

  static std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward> GetRuinReward(
      const GameState& state, const CommonsEntity::CoreGame::Player& player, std::int32_t seed, RewardTypeEnum& type);
  static RewardTypeEnum GetTypeReward(const GameState& state, Core::RandomExtension& random);
  // Coin, Technology and SummonToken with running sums of their weights; Food last, bound 1.
  static std::vector<RewardProbability> GetProbabilityList(const GameState& state);
  // The technologies of the settings the player does not own and whose prerequisites it has.
  static Technologies GetNotOpenTechnology(const GameState& state, const CommonsEntity::CoreGame::Player& player);
  static bool IsStudiedParent(const CommonsEntity::GameSettings::Core::TechnologySettings& technology,
                              const Technologies& owned);
  // Every listed technology is owned (true for an empty list).
  static bool IsContainsAllItemInCollection(const Technologies& owned, const Technologies& list);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
