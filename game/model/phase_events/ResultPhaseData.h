#pragma once
// The events of one step of the turn engine: what the room sends as the round result.
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/BasePhaseEvent.h"

namespace Torvane::CommonsEntity::NetworkCommunication {

class ResultPhaseData {
 public:
  std::vector<std::shared_ptr<::Torvane::CommonsEntity::PhaseEvents::BasePhaseEvent>> PhaseEvents;

  template <class V>
  static void Reflect(V& v) {
    v.Field("PhaseEvents", &ResultPhaseData::PhaseEvents);
  }
};

TORVANE_RECORD(ResultPhaseData, void, "Torvane.CommonsEntity.NetworkCommunication.ResultPhaseData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication
