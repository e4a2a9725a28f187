/*
 * Runs one phase calculation over the shared match state and turns whatever happens into a result
 * with events, state and log. Calculate drives the hooks of the derived calculator and sends each
 * accepted intent to its handler from the pool. Events are gathered outside the try block, so a
 * failure in any hook or handler still returns those made before it.
 */
#include "turn_engine/calculators/PhaseCalculator.h"

#include <algorithm>
#include <string>

#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/scripted/PreDefinedBehaviourRules.h"
#include "turn_engine/handlers/IntentDoor.h"
#include "turn_engine/handlers/IntentRefusal.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using Intents::IIntent;

// This and TurnNumber accept missing data because the constructor calls them, outside the try
// block of Calculate.
std::string SettingsName(const ServerGameState& state) {
  if (!state.GameSettings || !state.GameSettings->Core || !state.GameSettings->Core->Version) return std::string();
  return state.GameSettings->Core->Version->FullNameSettings();
}

std::int32_t TurnNumber(const ServerGameState& state) { return state.TurnInfo ? state.TurnInfo->TurnNumber : 0; }

void Append(PhaseEventList& to, PhaseEventList&& more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Earliest creation first; an empty entry sorts last.
bool CreatedEarlier(const std::shared_ptr<IIntent>& a, const std::shared_ptr<IIntent>& b) {
  // Two empty entries compare as equal, which keeps the strict ordering that the sort needs.
  if (!a || !b) return a && !b;
  return IIntent::IntentTimeComparer(*a, *b) < 0;
}
}  // namespace

// Members are built in the order the class declares them: the log comes before the pool and the
// context that refer to it. The pool reads the handlers from the parameter because setup_ is not
// built yet. The setup holds plain pointers, so its tables must outlive the calculator.
PhaseCalculator::PhaseCalculator(ServerGameState& gameState, const CalculatorSetup& setup)
    : gameState(gameState),
      log(gameState.IdBattle, TurnNumber(gameState), SettingsName(gameState)),
      factoryPool(gameState, log, PhaseBattleEnum::Planning, *setup.Handlers),
      setup_(setup),
      context_(gameState, log) {}

CalculateRoundResult PhaseCalculator::Calculate(NotValidIntentChannel& onNotValidIntent) {
  PhaseEventList events;
  try {
    Append(events, BeforePlayerIntents());
    for (auto& [id, player] : gameState.Players) {
      Append(events, PerformOnStartPhaseActions(*player));
      if (gameState.StepIntents == nullptr) continue;
      if (auto* list = gameState.StepIntents->Items.Find(id)) {
        // Sorts the queue inside the state itself; intents with equal times keep their queued
        // order.
        std::stable_sort(list->begin(), list->end(), CreatedEarlier);
        const auto intents = *list;  // handlers may touch the queue
        PerformPlayerIntents(id, intents, onNotValidIntent, events);
      }
    }
    // A separate loop, so that the first player's finish step also sees what the last player's
    // intents changed.
    for (auto& [id, player] : gameState.Players) Append(events, PerformOnFinishPhaseActions(*player));
    Append(events, AfterIntents());
    for (auto& [id, player] : gameState.Players) Append(events, PlayerAfterIntents(*player));
  } catch (const StepsFailure& e) {
    // The caught exception is const, so its events are copied before being appended. This handler
    // must stand before the one for std::exception, a base of StepsFailure, or those events would
    // be lost.
    Append(events, PhaseEventList(e.Made));
    log.AddError(e);
    events.push_back(std::make_shared<PhaseEvents::Items::ErrorServerPhaseEvent>(e.what(), std::string()));
  } catch (const PreDefinedBehaviourError& e) {
    Append(events, PhaseEventList(e.Created));
    log.AddError(e);
    events.push_back(std::make_shared<PhaseEvents::Items::ErrorServerPhaseEvent>(e.what(), std::string()));
  } catch (const std::exception& e) {
    log.AddError(e);
    events.push_back(std::make_shared<PhaseEvents::Items::ErrorServerPhaseEvent>(e.what(), std::string()));
  } catch (...) {
    const std::string message = "Unknown exception";
    log.AddError(message, std::string_view());
    events.push_back(std::make_shared<PhaseEvents::Items::ErrorServerPhaseEvent>(message, std::string()));
  }
  CalculateRoundResult result;
  result.PhaseEvents = std::move(events);
  result.ResultState = &gameState;
  result.Log = log.GetLog();
  return result;
}

void PhaseCalculator::PerformPlayerIntents(const PlayerId& player, const std::vector<std::shared_ptr<IIntent>>& intents,
                                           NotValidIntentChannel& onNotValidIntent, PhaseEventList& events) {
  for (const auto& intent : intents) {
    // Filtered before the door check, so an intent meant for another calculation is passed over
    // without a refusal: a range attack met in Planning simply stays queued for Gap.
    if (!intent || !IsPerformedIntent(*intent)) continue;
    // The check gets the owner of the queue, who may differ from the player named in the intent;
    // the refusal text shows both.
    if (const IntentDoorReason reason = IntentDoor::Check(gameState, player, intent.get());
        reason != IntentDoorReason::None) {
      // Null when no handler is registered for this type; the refusal is then logged under the
      // name IntentDoor.
      const IntentHandlerTable::Entry* entry = setup_.Handlers->Find(intent->GetType());
      const std::string name(IntentDoor::Name(reason));
      IntentRefusal::Refuse(log, entry ? std::string_view(entry->Name) : std::string_view("IntentDoor"), *intent,
                            onNotValidIntent, name,
                            name + ": queue " + player.ToString() + "; player " + intent->PlayerId.ToString() +
                                "; intent " + intent->Id.ToString() + " " + intent->ToString());
      continue;
    }
    Append(events, factoryPool.GetFactory(*intent).PerformIntent(intent, onNotValidIntent));
  }
}

// Equal times are in order: 5, 5, 3 is out of order only at the 3. Lists shorter than two never
// are.
bool PhaseCalculator::IsOutOfOrder(const std::vector<std::shared_ptr<IIntent>>& intents) {
  for (std::size_t i = 1; i < intents.size(); ++i) {
    if (CreatedEarlier(intents[i], intents[i - 1])) return true;
  }
  return false;
}

// Clears the player so that a whole-state step sees null, as StepContext promises.
PhaseEventList PhaseCalculator::RunStep(PhaseStep slot) {
  context_.Player = nullptr;
  return setup_.Steps->Run(slot, context_);
}

PhaseEventList PhaseCalculator::RunStep(PhaseStep slot, Player& player) {
  context_.Player = &player;
  PhaseEventList events = setup_.Steps->Run(slot, context_);
  context_.Player = nullptr;
  return events;
}

PhaseEventList PhaseCalculator::RunStepForEachPlayer(PhaseStep slot) {
  PhaseEventList events;
  for (auto& [id, player] : gameState.Players) Append(events, RunStep(slot, *player));
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
