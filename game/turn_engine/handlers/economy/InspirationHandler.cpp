/*
 * Runs an inspiration purchase in a fixed order: tidy the player's technology list, check,
 * calculate, then report. Only the player id is read from the order; the technology comes out of
 * the calculation. The order of the steps matters because the check and the calculation must see
 * the same list.
 */
#include "turn_engine/handlers/economy/InspirationHandler.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/InspirationIntent.h"
#include "model/phase_events/items/InspirationPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/TechnologyTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Inspiration::InspirationBlockReason;
using Inspiration::InspirationRules;

PhaseEventList InspirationHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                 NotValidIntentChannel& onNotValidIntent) {
  const auto& order = dynamic_cast<const CommonsEntity::Intents::Items::InspirationIntent&>(*intent);
  // Validation judges the list the purchase prices: the first None entry of the player's
  // technologies goes before either, as every candidate computation takes it out.
  if (const auto* player = gameState.Players.Find(order.PlayerId); player != nullptr && *player) {
    // This changes the state ahead of the check, so the removed entry stays removed even if the
    // order is then refused. An unknown player skips the step and is left for Validate to judge.
    Technology::TechnologyTable::RemoveFirstNone(**player);
  }
  InspirationBlockReason reason = InspirationBlockReason::None;
  if (!InspirationRules::Validate(gameState, order.PlayerId, reason)) {
    return NotValid(order, onNotValidIntent, Common::IO::Serialize::EnumName(reason),
                    "NotValid Inspiration validation! player " + order.PlayerId.ToString() + ";");
  }
  // Looked up again here because the pointer above exists only inside its `if`.
  auto& player = *gameState.Players.At(order.PlayerId);
  // The seed is the one issued for this player and is not read from the order, so the sender does
  // not choose the outcome through the intent.
  const auto details = InspirationRules::Calculate(gameState, player, IssuedSeed(order.PlayerId));
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::InspirationPhaseEvent>();
  event->PlayerId = order.PlayerId;
  // The granted technology is known only from the result, so the event has to carry it.
  event->Reward = details.Reward;
  LogValid("InspirationHandler: player " + order.PlayerId.ToString() + " - " +
           Common::IO::Serialize::EnumName(reason) + ";");
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
