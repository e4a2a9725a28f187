/*
 * Checks a capture order against the current state, then either refuses it with the rule's reason
 * or queues it and answers with a prepare event. The ownership change is left to CaptureAll, which
 * hands the step's own state and log to the capture rules.
 */
#include "turn_engine/handlers/cities/CaptureCityHandler.h"

#include <typeinfo>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/phase_events/items/PrepareCaptureCityPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/cities/CityCaptureRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Cities::ActionBlockReasonCityCapture;
using Cities::CityCaptureRules;

PhaseEventList CaptureCityHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                 NotValidIntentChannel& onNotValidIntent) {
  // The pointer form of the cast is used because PrepareCapture below takes the shared intent
  // itself, not only its fields. A null intent or one of another type ends in std::bad_cast.
  const auto capture = std::dynamic_pointer_cast<CommonsEntity::Intents::Items::CaptureIntent>(intent);
  if (!capture) throw std::bad_cast();
  const std::string who = "player " + capture->PlayerId.ToString() + " unit " + capture->UnitId.ToString() + " ";
  const std::string where = "cityId " + capture->UnitId.ToString() + ", tile " + capture->TileCity.ToString();
  ActionBlockReasonCityCapture reason = ActionBlockReasonCityCapture::None;
  // On failure the check fills `reason`; its enum name becomes both the notice's reason and the
  // end of the log text.
  if (!CityCaptureRules::PrepareValidateCapture(gameState, capture->PlayerId, capture->UnitId, capture->TileCity,
                                                reason)) {
    const std::string name = Common::IO::Serialize::EnumName(reason);
    return NotValid(*capture, onNotValidIntent, name, "Not PrepareCapture city - " + who + where + " - " + name);
  }
  // Reached only after the check has passed, since this is the call that changes the state.
  CityCaptureRules::PrepareCapture(gameState, capture->PlayerId, capture->UnitId, capture);
  LogValid("PrepareCapture capture city " + who + where + " ");
  return GetEventList(std::make_shared<CommonsEntity::PhaseEvents::Items::PrepareCaptureCityPhaseEvent>(
      capture->PlayerId, capture->UnitId, capture->TileCity));
}

PhaseEventList CaptureCityHandler::CaptureAll(StepContext& context) {
  // Static and run on the step's context, so it needs no handler instance and no intent.
  return CityCaptureRules::CaptureAll(context.State, context.Log);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
