/*
 * Carries the purchase result to the caller; InspirationRules::Calculate allocates the Reward and
 * sets its Technology.
 */
#pragma once
// What an inspiration granted.
#include <memory>

#include "model/state/end_game/Reward.h"

namespace Torvane::CoreGameLogic::CoreRules::Inspiration {

class InspirationResultDetails {
 public:
  std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward> Reward;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Inspiration
