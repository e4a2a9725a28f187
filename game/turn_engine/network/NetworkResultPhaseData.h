#pragma once
// A phase result as the room carries it: the packed text form (object-graph stream, compressed,
// Base64) of a ResultPhaseData.
#include <memory>
#include <string>

namespace Torvane::CommonsEntity::NetworkCommunication {

class ResultPhaseData;

class NetworkResultPhaseData {
 public:
  NetworkResultPhaseData() = default;
  // Packs the result.
  explicit NetworkResultPhaseData(const std::shared_ptr<ResultPhaseData>& result);

  std::string StrGS;

  // The result read back from StrGS.
  std::shared_ptr<ResultPhaseData> Unpack() const;
};

}  // namespace Torvane::CommonsEntity::NetworkCommunication
