/*
 * Carries a failure's message and stack trace as an ordinary event, so it can travel in the same
 * list as the others. It derives straight from BasePhaseEvent and therefore names no player.
 */
#pragma once
// What a phase calculation puts into the phase's list when it fails.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/BasePhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class ErrorServerPhaseEvent : public BasePhaseEvent {
 public:
  // The failure's message.
  std::string Error;
  std::string StackTrace;

  ErrorServerPhaseEvent() = default;
  // Both strings are taken by value and moved in, so temporaries are not copied.
  ErrorServerPhaseEvent(std::string error, std::string stackTrace)
      : Error(std::move(error)), StackTrace(std::move(stackTrace)) {}

  PhaseEventEnum GetType() const override { return PhaseEventEnum::Error; }
  // An empty trace still leaves the separating space at the end.
  std::string ToString() const override { return "ErrorAction data=" + Error + " " + StackTrace; }

  template <class V>
  static void Reflect(V& v) {
    BasePhaseEvent::Reflect(v);
    v.Field("Error", &ErrorServerPhaseEvent::Error);
    v.Field("StackTrace", &ErrorServerPhaseEvent::StackTrace);
  }
};

TORVANE_RECORD(ErrorServerPhaseEvent, BasePhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.ErrorServerPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
