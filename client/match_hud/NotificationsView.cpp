/*
 * Connects the match's notification list to its scroll view and switches the whole panel on and
 * off as the match's state changes.
 */
#include "match_hud/NotificationsView.h"

#include "match_hud/NotificationsScrollView.h"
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

void NotificationsView::OnBind() {
  if (!Live()) return;
  if (scrollView != nullptr) {
    // The match is set before the list is bound, since items made from the list read it.
    scrollView->corePlay = Model();
    // The shared pointer is built on an empty owner: it points at the list inside the match but
    // neither owns nor frees it, so the match must outlive this binding.
    BindBindable(std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<MatchClient::CorePlayNotification>>>(
                     std::shared_ptr<void>{}, &Play().Notifications),
                 scrollView);
  }
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) {
    Object().SetActive(s == CorePlayState::PlaningPhase);
  });
}
NotificationsView::NotificationsView() = default;
NotificationsView::~NotificationsView() = default;

}  // namespace Torvane::Quarn::Game::Ui
