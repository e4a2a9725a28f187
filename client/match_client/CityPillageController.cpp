/*
 * Keeps the notification strip in step with an observed list of city ids. OnStartGame subscribes
 * to the list, whose events lead to Create, Remove or RemoveAll, and OnQuitGame ends the
 * subscription. notifications_ holds the same object that was put in the strip, because taking an
 * entry out again needs that pointer.
 */
#include "match_client/CityPillageController.h"

#include "model/enums/GameTypeEnum.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::MatchClient {

using Common::DataKeepers::ObsEventType;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

void CityPillageController::OnStartGame() {
  notifications_.clear();
  if (corePlay.GameState->GameInfo->TypeGame != CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand) return;
  auto& list = corePlay.UserPlayer().DestroyedCityInfo->RewardPerDestroyCity;
  subs_.Add(list, [this](const ObsEventType& type, const auto& data) {
    switch (type) {
      case ObsEventType::AddAfter: Create(data.Element); break;
      case ObsEventType::RemoveAfter: Remove(data.Element); break;
      case ObsEventType::ClearAfter: RemoveAll(); break;
      default: break;
    }
  });
}

void CityPillageController::OnQuitGame() {
  subs_.Clear();
  // The notices belong to the match that ended (CorePlay empties the strip at the next start).
  notifications_.clear();
}

void CityPillageController::Create(const Common::Guid& cityId) {
  // A city id that is added twice keeps its first notice. Without this check the strip would get a
  // second entry that the map, holding one per id, could not remove.
  if (notifications_.contains(cityId)) return;
  auto* views = corePlay.Services().Views;
  auto notice = std::make_shared<CorePlayNotification>(CorePlayNotificationType::CityPillaged, [views, cityId] {
    views->Show(ViewType::Popup_PillageBonusPopup, ViewModel::Value(cityId), ViewLayer::Popups, false);
  });
  corePlay.Notifications.Add(notice);
  notifications_.emplace(cityId, std::move(notice));
}

void CityPillageController::Remove(const Common::Guid& cityId) {
  const auto it = notifications_.find(cityId);
  if (it == notifications_.end()) return;
  // The strip goes first: erasing the map entry ends the iterator that leads to the notice.
  corePlay.Notifications.Remove(it->second);
  notifications_.erase(it);
}

void CityPillageController::RemoveAll() {
  // Takes out only the notices made here, as other code may have entries in the same strip.
  for (const auto& [id, notice] : notifications_) corePlay.Notifications.Remove(notice);
  notifications_.clear();
}

}  // namespace Torvane::MatchClient
