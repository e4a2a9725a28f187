/*
 * Carries out a pillage order in a single call: check, destroy, log, event. A refused order
 * returns before the state is touched. The event is built from two sources, the order itself and
 * the result of the destruction.
 */
#include "turn_engine/handlers/cities/DestroyCityHandler.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/phase_events/items/DestroyCityPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/cities/CityDestroyRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Cities::ActionBlockReasonCityDestroy;
using Cities::CityDestroyRules;

PhaseEventList DestroyCityHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                 NotValidIntentChannel& onNotValidIntent) {
  // The reference cast throws std::bad_cast for an intent of another type; the pointer itself must
  // not be null.
  const auto& order = dynamic_cast<const CommonsEntity::Intents::Items::DestroyCityIntent&>(*intent);
  const std::string who = "player " + order.PlayerId.ToString() + " unit " + order.UnitId.ToString() + " ";
  const std::string where = "cityId " + order.UnitId.ToString() + ", tile " + order.TileCity.ToString();
  ActionBlockReasonCityDestroy reason = ActionBlockReasonCityDestroy::None;
  // `reason` is an out-parameter, and its name is read only on the failing path.
  if (!CityDestroyRules::ValidateDestroyCity(gameState, order.PlayerId, order.UnitId, order.TileCity, reason)) {
    const std::string name = Common::IO::Serialize::EnumName(reason);
    return NotValid(order, onNotValidIntent, name, "Not DestroyCity city - " + who + where + " - " + name);
  }
  // The result has to be kept: it supplies the event's city id and last owner, while the order
  // supplies only the player, the unit and the tile.
  const auto detail = CityDestroyRules::DestroyCity(gameState, order.PlayerId, order.UnitId, order.TileCity);
  LogValid("DestroyCity Destroy city " + who + where + " ");
  return GetEventList(std::make_shared<CommonsEntity::PhaseEvents::Items::DestroyCityPhaseEvent>(
      order.PlayerId, order.UnitId, order.TileCity, detail.LastOwnedPlayer, detail.CityId, true));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
