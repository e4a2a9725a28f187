/*
 * Guards the way into the state's intent queue. An intent passes the phase check, the door, the
 * check of the player's result and the phase's bounds, in that order, and only then is counted and
 * appended. The counts live apart from the queue and restart with each phase change, so taking an
 * intent back does not give its share of the bounds back.
 */
#include "turn_engine/controller/IntentsController.h"

#include <algorithm>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/intents/IIntent.h"
#include "model/state/game/GameState.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/handlers/IntentDoor.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::Intents::IIntent;
using CommonsEntity::Intents::IntentEnum;
}  // namespace

IntentsController::IntentsController(CoreGameController& controller) : CoreGameModule(controller) {
  // Each phase starts with a fresh bound for every player.
  using Phase = Common::DataKeepers::Holder<PhaseBattleEnum>;
  controller.Phase.AddListener(
      Phase::Listener([this](Phase&, const PhaseBattleEnum&, const PhaseBattleEnum&) { queuedInPhase_.clear(); }),
      false);
}

bool IntentsController::AddIntent(const PlayerId& playerId, const std::shared_ptr<IIntent>& intent) {
  auto& state = *coreGameController.ServerGameState;
  const PhaseBattleEnum phase = coreGameController.Phase.Get();
  // Refusals by phase, and the one for a decided player below, return false without firing
  // OnNotValidIntent.
  if (PhaseBattleEnumExt::IsActionPhase(phase)) return false;
  // The gap computes only ranged attacks: an intent of another kind sent then would never be
  // carried out, so it is not taken (the sender is told so rather than that it was accepted).
  if (phase == PhaseBattleEnum::Gap && intent && intent->GetType() != IntentEnum::RangeAttack) return false;
  // The door has to come before the lines below, which use the player and the intent without a
  // null check. The intent may still be null here, so the event falls back to an empty id and
  // None.
  if (const IntentDoorReason reason = IntentDoor::CheckIntake(state, playerId, intent.get());
      reason != IntentDoorReason::None) {
    coreGameController.OnNotValidIntent.Fire(CommonsEntity::NotValidIntentEventArgs(
        playerId, intent ? intent->Id : Common::Guid(), intent ? intent->GetType() : IntentEnum::None,
        std::string(IntentDoor::Name(reason))));
    return false;
  }
  const Player& player = **state.Players.Find(playerId);
  if (player.ResultGameData->ResultGame != Enums::ResultGameActionTypeEnum::Non &&
      state.GameInfo->TypeGame != Enums::GameTypeEnum::AttackLand) {
    return false;
  }
  // Creates a zero count on the player's first intent of the phase. Coming after the door, it adds
  // no entries for ids outside the match.
  Queued& queued = queuedInPhase_[playerId];
  // The bytes of the intent's binary form (its Base64 text holds four characters for three).
  const std::size_t bytes = Utils::Serializable::BinarySerialization::Serialization(intent, false).size() / 4 * 3;
  // The bound is 4194304 bytes: with 4194000 counted, 304 remain, so an intent of 303 bytes fits
  // and one of 306 does not. The subtraction cannot wrap, because a count grows only after passing
  // this test and so stays within the bound.
  if (queued.Intents >= MaxIntentsPerPhase || bytes > MaxIntentBytesPerPhase - queued.Bytes) {
    coreGameController.OnNotValidIntent.Fire(
        CommonsEntity::NotValidIntentEventArgs(playerId, intent->Id, intent->GetType(), "TooManyIntents"));
    return false;
  }
  ++queued.Intents;
  queued.Bytes += bytes;
  // Overwrites whatever player id the intent carried with the one it was queued under.
  intent->PlayerId = playerId;
  if (!state.StepIntents) state.StepIntents = std::make_shared<StepIntents>();
  auto& items = state.StepIntents->Items;
  auto* list = items.Find(playerId);
  if (list == nullptr) list = &items.Set(playerId, {});
  // The queue shares the object with the caller instead of copying it, so later changes to the
  // intent show in the queue.
  list->push_back(intent);
  return true;
}

bool IntentsController::CancelIntent(const PlayerId& playerId, const Common::Guid& requestIdIntent,
                                     NotValidIntentChannel& onNotValidIntent) {
  const auto& queue = coreGameController.ServerGameState->StepIntents;
  auto* list = queue ? queue->Items.Find(playerId) : nullptr;
  if (list == nullptr) return false;
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& i) { return i && i->Id == requestIdIntent; });
  if (it != list->end()) {
    // Erasing keeps the order of the player's remaining intents.
    list->erase(it);
    return true;
  }
  onNotValidIntent.Fire(
      CommonsEntity::NotValidIntentEventArgs(playerId, requestIdIntent, IntentEnum::None, "CancelIntent: no intent"));
  return false;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
