/*
 * Holds the settable reward function and forwards calls to it. The emptiness check makes an early
 * call fail with the link's name, not std::bad_function_call.
 */
#include "rules/economy/EconomyLinks.h"

#include <stdexcept>

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

std::function<void(EconomyLinks::GameState&, EconomyLinks::Player&, const EconomyLinks::Reward&)>
    EconomyLinks::ApplyReward;

void EconomyLinks::Apply(GameState& state, Player& player, const Reward& reward) {
  if (!ApplyReward) throw std::logic_error("economy link not connected: ApplyReward");
  ApplyReward(state, player, reward);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
