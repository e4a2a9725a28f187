/*
 * Wraps a list of events of mixed kinds in one record; the elements are shared pointers to the
 * common base, so each event keeps its derived type.
 */
#pragma once
// The events announced before a phase, as sent to the clients.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/BasePhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents {

class PhaseEventContainer {
 public:
  std::vector<std::shared_ptr<BasePhaseEvent>> ListPhaseEvents;

  // Built from the record's class name, so the text says nothing about the events held.
  std::string ToString() const { return RecordText::ClassNameOf(*this); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("ListPhaseEvents", &PhaseEventContainer::ListPhaseEvents);
  }
};

TORVANE_RECORD(PhaseEventContainer, void, "Torvane.CommonsEntity.PhaseEvents.PhaseEventContainer",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents
