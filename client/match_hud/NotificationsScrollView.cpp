/*
 * Builds the item views of the notification list and hands each the match it needs for its text.
 * The base adapter creates the item, then CreateView sets corePlay and binds it again, so corePlay
 * must be set on the list before its items are made.
 */
#include "match_hud/NotificationsScrollView.h"

#include "match_hud/NotificationItemView.h"
#include "app/LangIds.h"
#include "match_client/CameraCinematic.h"
#include "match_client/InspirationController.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

// The sample is an empty list, so it holds no notification to make an item from.
Core::View::ViewModel NotificationsScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<MatchClient::CorePlayNotification>>>());
}

NotificationItemView& NotificationsScrollView::CreateView(const std::shared_ptr<MatchClient::CorePlayNotification>& element,
                                                          int index) {
  // The item needs the match: bound once more now that it knows it.
  NotificationItemView& view = ObsListAdapter::CreateView(element, index);
  // Set before the bind, because the item's OnBind reads it and skips the text when it is null.
  view.corePlay = corePlay;
  view.Bind(element);
  return view;
}
NotificationsScrollView::NotificationsScrollView() = default;
NotificationsScrollView::~NotificationsScrollView() = default;

}  // namespace Torvane::Quarn::Game::Ui
