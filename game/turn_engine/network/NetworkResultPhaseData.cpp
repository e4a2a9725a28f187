/*
 * Turns a phase result into text when constructed and parses that text again on each Unpack. Both
 * directions pass the same flag to BinarySerialization, and they must be changed together.
 */
#include "turn_engine/network/NetworkResultPhaseData.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/phase_events/ResultPhaseData.h"

namespace Torvane::CommonsEntity::NetworkCommunication {

using Torvane::Utils::Serializable::BinarySerialization;

NetworkResultPhaseData::NetworkResultPhaseData(const std::shared_ptr<ResultPhaseData>& result)
    : StrGS(BinarySerialization::Serialization(result, true)) {}

std::shared_ptr<ResultPhaseData> NetworkResultPhaseData::Unpack() const {
  return BinarySerialization::Deserialization<std::shared_ptr<ResultPhaseData>>(StrGS, true);
}

}  // namespace Torvane::CommonsEntity::NetworkCommunication
