#pragma once
// One player's reward seed for a turn, as the engine hands it to that player alone at the start
// of each planning: the seed its ruin and inspiration draws use this turn, so that its client can
// preview the reward the engine will grant.
#include <cstdint>

namespace Torvane::CommonsEntity::NetworkCommunication {

class OnRewardSeedResponse {
 public:
  OnRewardSeedResponse() = default;
  OnRewardSeedResponse(std::int32_t stepNumber, std::int32_t seedReward)
      : StepNumber(stepNumber), SeedReward(seedReward) {}

  // The turn the seed is for.
  std::int32_t StepNumber = 0;
  std::int32_t SeedReward = 0;
};

}  // namespace Torvane::CommonsEntity::NetworkCommunication
