#pragma once
// Credits a match reward to a player: coins, a technology and summon tokens always; population
// and food to the player's first city when it has one.
namespace Torvane::CommonsEntity::CoreGame {
class Player;
namespace Rewards {
class Reward;
}
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::CoreRules {

class ApplyRewardRules {
 public:
  ApplyRewardRules() = delete;
  static void Apply(CommonsEntity::CoreGame::Player& player, const CommonsEntity::CoreGame::Rewards::Reward& reward,
                    const CommonsEntity::GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
