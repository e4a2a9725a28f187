#pragma once
// The computed result of a phase as the engine publishes it.
#include <utility>

#include "turn_engine/network/NetworkResultPhaseData.h"

namespace Torvane::CommonsEntity::NetworkCommunication {

class OnResultPhaseResponse {
 public:
  OnResultPhaseResponse() = default;
  explicit OnResultPhaseResponse(NetworkResultPhaseData data) : Data(std::move(data)) {}

  NetworkResultPhaseData Data;
};

}  // namespace Torvane::CommonsEntity::NetworkCommunication
