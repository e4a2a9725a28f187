#pragma once
// The economy's one call into a rule family it is built without: granting a reward (the ruins'
// reward rules). It is a settable function until that family is linked in; unset, it fails with
// std::logic_error.
#include <functional>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
namespace Rewards {
class Reward;
}
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

class EconomyLinks {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Reward = CommonsEntity::CoreGame::Rewards::Reward;

  EconomyLinks() = delete;

  // Grants the reward's coins or technology to the player.
  static std::function<void(GameState&, Player&, const Reward&)> ApplyReward;

  static void Apply(GameState& state, Player& player, const Reward& reward);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
