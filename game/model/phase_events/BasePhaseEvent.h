#pragma once
// The root of every phase event: one result of resolving a phase of a turn, emitted by the turn
// engine and replayed by each client.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/RecordText.h"
#include "model/phase_events/PhaseEventEnum.h"

namespace Torvane::CommonsEntity::PhaseEvents {

class BasePhaseEvent {
 public:
  virtual ~BasePhaseEvent() = default;

  // The kind; None on the base, the kind's own number on every concrete event.
  virtual PhaseEventEnum GetType() const { return PhaseEventEnum::None; }
  // The event's one-line log text; the full class name for kinds without a line of their own.
  virtual std::string ToString() const { return RecordText::ClassNameOf(*this); }

  template <class V>
  static void Reflect(V& v) {
    v.Property("Type", &BasePhaseEvent::GetType);
  }

 protected:
  // Only concrete kinds are made.
  BasePhaseEvent() = default;
  BasePhaseEvent(const BasePhaseEvent&) = default;
  BasePhaseEvent& operator=(const BasePhaseEvent&) = default;
};

TORVANE_RECORD(BasePhaseEvent, void, "Torvane.CommonsEntity.PhaseEvents.BasePhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents
