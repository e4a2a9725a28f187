#pragma once
// A phase change as the engine announces it: the match's own phase record (not a copy) and the
// turn number.
#include <cstdint>
#include <memory>
#include <utility>

namespace Torvane::CommonsEntity::CoreGame {
class PhaseDataEntity;
}

namespace Torvane::CommonsEntity::NetworkCommunication {

class OnRoomChangePhaseResponse {
 public:
  OnRoomChangePhaseResponse() = default;
  OnRoomChangePhaseResponse(std::shared_ptr<CoreGame::PhaseDataEntity> phaseData, std::int32_t stepNumber)
      : PhaseData(std::move(phaseData)), StepNumber(stepNumber) {}

  std::shared_ptr<CoreGame::PhaseDataEntity> PhaseData;
  std::int32_t StepNumber = 0;
};

}  // namespace Torvane::CommonsEntity::NetworkCommunication
