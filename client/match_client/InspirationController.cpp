/*
 * Turns changes in the local player's inspiration flag, coins and technologies into action-phase
 * events and a notification flag. OnStartGame reads the settings first and subscribes only when
 * the game type has inspiration switched on; after that the subscriptions drive everything else.
 * isNotificationShow_ is the single switch for the notification: code sets the flag, and its
 * subscription adds or removes the entry.
 */
#include "match_client/InspirationController.h"

#include <stdexcept>
#include <string>

#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/GameTypeEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "rules/technologies/InspirationRules.h"

namespace Torvane::MatchClient {

using CoreGameLogic::CoreRules::Inspiration::InspirationRules;

bool InspirationController::IsInspirationAvaliableForGameMode() const {
  const auto type = corePlay.GameState->GameInfo->TypeGame;
  const auto* entry = corePlay.Settings().Core->Inspiration->Rules.Find(type);
  // A missing entry and an entry holding a null pointer are treated alike: logged if a logger
  // exists, then thrown.
  if (entry == nullptr || !*entry) {
    const std::string message =
        "no inspiration parameter added at config for " + Common::IO::Serialize::EnumName(type) + " gametype";
    if (Core::Log::Logger() != nullptr) Core::Log::Error(message);
    throw std::out_of_range(message);
  }
  return (*entry)->IsOn;
}

void InspirationController::OnStartGame() {
  IsInspirationAvaliableAtGameMode.Set(IsInspirationAvaliableForGameMode());
  if (!IsInspirationAvaliableAtGameMode.Get()) return;
  auto& player = corePlay.UserPlayer();
  subs_.AddNotify(player.InspirationValue, [this](auto&, const bool& value, const bool&) { OnInspirationValueChange(value); });
  subs_.AddNotify(player.Coins, [this](auto&, int, int) { CheckIsInspirationAvailable(); });
  subs_.AddNotify(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
    // The comparison relies on the order of the CorePlayState values: states after PlaningPhase
    // withdraw the notification, except Upkeep.
    if (state > CorePlayState::PlaningPhase && state != CorePlayState::Upkeep) isNotificationShow_.Set(false);
  });
  subs_.AddNotify(isNotificationShow_, [this](auto&, const bool& show, const bool&) { SetupNotification(show); });
  subs_.Add(corePlay.ActionPhaseEvent, [this](const ActionPhaseEventType& type) {
    if (type == ActionPhaseEventType::TechnologyPurchased) CheckIsInspirationAvailable();
  });
}

void InspirationController::OnInspirationValueChange(bool available) {
  corePlay.ActionPhaseEvent.Fire(available ? ActionPhaseEventType::InspirationAvaliable
                                           : ActionPhaseEventType::InspirationUnavaliable);
  isNotificationShow_.Set(available);
}

void InspirationController::CheckIsInspirationAvailable() {
  auto& player = corePlay.UserPlayer();
  const auto& state = *corePlay.GameState;
  InspirationRules::CalculateInspirationForPlayerPerTurn(state, player);
  if (!player.InspirationValue.Get()) return;
  // Once the round data marks inspiration, the offer is taken back although InspirationValue is
  // still true.
  if (player.RoundData->IsInspiration) {
    corePlay.ActionPhaseEvent.Fire(ActionPhaseEventType::InspirationUnavaliable);
    isNotificationShow_.Set(false);
    return;
  }
  // Coins equal to the price are enough: at a price of 5, 4 coins fire the not-enough event and 5
  // the enough one.
  const int price = InspirationRules::GetResultInspirationValue(state, player);
  corePlay.ActionPhaseEvent.Fire(player.Coins.GetValue() < price
                                     ? ActionPhaseEventType::InspirationAvaliableAndNotEnoughCoins
                                     : ActionPhaseEventType::InspirationAvaliableAndEnoughCoins);
}

void InspirationController::SetupNotification(bool show) {
  auto& list = corePlay.Notifications;
  if (show) {
    // The callback only clears the flag; the subscription from OnStartGame then calls
    // SetupNotification(false), which removes the entry.
    list.Add(std::make_shared<CorePlayNotification>(CorePlayNotificationType::InspirationAvaliable,
                                                    [this] { isNotificationShow_.Set(false); }));
    return;
  }
  for (int i = 0; i < list.Count(); ++i) {
    if (list[i]->Type == CorePlayNotificationType::InspirationAvaliable) {
      // Returning at once avoids walking on with shifted indexes, so one call removes at most one
      // entry.
      list.RemoveAt(i);
      return;
    }
  }
}

}  // namespace Torvane::MatchClient
