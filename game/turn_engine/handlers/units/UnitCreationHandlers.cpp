// The handlers that make units: recruitment, the first unit; and the rest order.
#include <memory>
#include <string>

#include "app_base/CompositeFormat.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/CreateUnitRules.h"
#include "rules/units/SelectFirstUnitRules.h"
#include "turn_engine/handlers/units/CreateUnitHandler.h"
#include "turn_engine/handlers/units/HealUnitHandler.h"
#include "turn_engine/handlers/units/NewUnitId.h"
#include "turn_engine/handlers/units/SelectFirstUnitHandler.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using Core::Format;
}  // namespace

// The unit is created only after both the recruiting rules and the id check have passed; either
// failure leaves through NotValid with a reason name and adds no unit.
PhaseEventList CreateUnitHandler::PerformIntent(const std::shared_ptr<Intents::IIntent>& intent,
                                                NotValidIntentChannel& onNotValidIntent) {
  // Casting to a reference throws std::bad_cast for another intent type, where a pointer cast
  // would give null.
  const auto& create = dynamic_cast<const Intents::Items::CreateUnitIntent&>(*intent);
  Player& player = *gameState.Players.At(create.PlayerId);
  City& city = *PlayersCitiesManagment::GetCity(player, create.CityId);
  ActionBlockReasonCreateUnit reason = ActionBlockReasonCreateUnit::None;
  const bool valid = CreateUnitRules::Validate(gameState, player, city, create.BuildingId, create.UnitType, reason);
  std::string reasonName = Common::IO::Serialize::EnumName(reason);
  // The id is looked at only when the rules agree, so a broken rule keeps its own reason and is
  // not overwritten by the id's.
  if (valid && NewUnitId::IsTaken(gameState, create.UnitId)) reasonName = NewUnitId::TakenReason;
  // valid stays true for a taken id, so that case is recognised by the reason text itself. A block
  // reason with the same name would be mistaken for it.
  if (!valid || reasonName == NewUnitId::TakenReason) {
    // The text is built before the return because reasonName is moved from there.
    const std::string details = Format("Player {0} City id {1} reject created {2} - {3}",
                                       PlayerExtensions::GetLogName(player), city.Id(), create.UnitType, reasonName);
    return NotValid(*intent, onNotValidIntent, std::move(reasonName), details);
  }
  // The unit takes the id the sender chose, which is why the id check has to stand before this
  // call.
  const auto unit = CreateUnitRules::CreateUnit(gameState, player, city, create.BuildingId, create.UnitType, create.UnitId);
  LogValid(Format("Player {0} City id {1} created {2} unit id {3}", PlayerExtensions::GetLogName(player), city.Id(),
                  create.UnitType, unit->Id));
  // The place in the event is the city's position, not one read from the unit.
  return GetEventList(std::make_shared<PhaseEvents::Items::CreateUnitPhaseEvent>(player.Id, city.Id(), city.Position,
                                                                                 create.UnitType, unit->Id));
}

PhaseEventList HealUnitHandler::PerformIntent(const std::shared_ptr<Intents::IIntent>& intent, NotValidIntentChannel&) {
  const auto& heal = dynamic_cast<const Intents::Items::HealUnitIntent&>(*intent);
  // Only the flag is set here and no health changes, so a second heal order for the same unit in
  // the round adds nothing.
  gameState.Players.At(heal.PlayerId)->Units.Get(heal.UnitId)->RoundData->IsRested = true;
  return {};
}

PhaseEventList SelectFirstUnitHandler::PerformIntent(const std::shared_ptr<Intents::IIntent>& intent,
                                                     NotValidIntentChannel& onNotValidIntent) {
  const auto& select = dynamic_cast<const Intents::Items::SelectFirstUnitIntent&>(*intent);
  Player& player = *gameState.Players.At(select.PlayerId);
  City& city = *PlayersCitiesManagment::GetCity(player, select.CityId);
  // The unit goes only where the city could have placed it, under an id nobody holds.
  if (!SelectFirstUnitRules::IsValid(gameState, player, city, select.UnitType) ||
      !SelectFirstUnitRules::IsValidPosition(gameState, city, select.Tile) ||
      NewUnitId::IsTaken(gameState, select.UnitId)) {
    // The three checks above share this refusal, and its text names the player, city and unit type
    // but not the check that failed. They run left to right and stop at the first failure.
    return NotValid(*intent, onNotValidIntent, "",
                    Format("Player {0} City id {1} reject created {2} ", PlayerExtensions::GetLogName(player),
                           city.Id(), select.UnitType));
  }
  // Tile and id go in exactly as the sender gave them, so this call has to stay behind the checks.
  SelectFirstUnitRules::SelectFirstUnit(gameState, player, city, select.Tile, select.UnitType, select.UnitId);
  LogValid(Format("Player {0} City id {1} created {2} unit id in pos {3}", PlayerExtensions::GetLogName(player),
                  city.Id(), select.UnitType, select.Tile));
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
