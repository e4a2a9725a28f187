#pragma once
// Performs one queued intent of one kind on the authoritative state and answers the phase events
// that describe the change; an invalid intent changes nothing, answers no events and is
// reported on onNotValidIntent.
#include <memory>
#include <vector>

#include "data_keepers/Events.h"
#include "model/intents/NotValidIntentEventArgs.h"

namespace Torvane::CommonsEntity::Intents {
class IIntent;
}
namespace Torvane::CommonsEntity::PhaseEvents {
class BasePhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules {

using PhaseEventList = std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>;
using NotValidIntentChannel = Common::DataKeepers::Events<CommonsEntity::NotValidIntentEventArgs>;

class IIntentHandler {
 public:
  virtual ~IIntentHandler() = default;
  virtual PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                       NotValidIntentChannel& onNotValidIntent) = 0;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
