/*
 * Runs the HUD button that opens the technology tree. OnBind first gives the slide its three
 * actions (place at rest, hide, show), then sets up the tap, and last subscribes to the match
 * events that move the button or switch the dot. The handlers do not move anything themselves:
 * they ask the slide, which has the actions to build the tweens.
 */
#include "match_hud/tech/TechTreeButtonView.h"
#include "match_hud/RailsSkipUnitButton.h"

#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeHelpers.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "match_client/InspirationController.h"
#include "match_client/MatchServices.h"
#include "match_hud/TopBar.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using Common::DataKeepers::ObsEventType;
using Core::View::ViewType;
using TechTreeHelpers::BlockedByTutorial;

void TechTreeButtonView::OnBind() {
  if (!Live()) return;
  slide.Reset();
  if (animationTarget != nullptr) {
    auto* target = animationTarget;
    // The resting place is read anew at each bind, so the target must stand at rest at that
    // moment; a bind in the middle of a slide would take a shifted x as the resting one. OnUnbind
    // asks the slide to leave it there.
    restX_ = target->Position().x;
    // The callbacks can run later than this bind, so they hold the button by reference object and
    // test it before each use.
    Platform::ObjectRef<Platform::UI::Button> button(mainButton);
    // Only x is put back; the other coordinates stay as they are. Taps are allowed again as well,
    // since a hide turns them off.
    slide.placeAtRest = [this, target, button] {
      auto at = target->Position();
      at.x = restX_;
      target->SetPosition(at);
      if (auto* b = button.Get()) b->Interactable = true;
    };
    slide.makeHide = [this, target, button](std::function<void()> ended) {
      // Taps are refused before the move starts, so the tree cannot be opened from a button that
      // is sliding away. With a resting x of 50 and the default distance of 200 the move ends at
      // -150.
      if (auto* b = button.Get()) b->Interactable = false;
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveXTo(*target, restX_ - Distance(), Time()));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    slide.makeShow = [this, target, button](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveXTo(*target, restX_, Time()));
      // Taps come back only once the button has arrived, after the slide has been told that the
      // move ended.
      seq->AppendCallback([ended = std::move(ended), button] {
        ended();
        if (auto* b = button.Get()) b->Interactable = true;
      });
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  // The dot starts hidden and waits for an inspiration event below; events of other kinds leave it
  // as it is.
  Show(notification, false);
  const bool raid = Play().GameState->GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand;
  Show(mainButton, !raid);
  if (!raid) {
    BindClick(mainButton, [this] {
      // Asked by the view's own name ("TechTreeButton", what the tutorial points at), not by its
      // inner button's.
      if (BlockedByTutorial(Play(), this)) return;
      Play().Selection->DeSelectAll();
      // The tree is opened on the Default technology, after the tutorial check has passed and the
      // selection has been cleared.
      Play().Services().Views->Show(ViewType::Popup_TechTreeView, Core::View::ViewModel::Value(TechnologyEnum::Default),
                                    Core::View::ViewLayer::Popups, false);
      if (Play().InspirationController) Play().InspirationController->RemoveNotification();
    });
  }
  BindEvent(Play().ActionPhaseEvent, [this](const MatchClient::ActionPhaseEventType& e) {
    using E = MatchClient::ActionPhaseEventType;
    if (e == E::InspirationAvaliableAndEnoughCoins) Show(notification, true);
    if (e == E::InspirationAvaliableAndNotEnoughCoins || e == E::InspirationUnavaliable) Show(notification, false);
  });
  BindHolderEvent(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) {
    // These two states come before play, so they ask for no slide. Of the others, only planning
    // shows the button.
    if (s == CorePlayState::Initialize || s == CorePlayState::LoadingScreen) return;
    slide.Request(s == CorePlayState::PlaningPhase);
  });
  // This handler and the status handler below only ever ask to hide; the request to show comes
  // from the state handler above alone.
  BindEvent(Play().AnimationController->AnimationRailsBarPhaseStartEvent, [this](const MatchClient::AnimationsRailsStateEventType& kind) {
    if (kind == MatchClient::AnimationsRailsStateEventType::PlaningPhaseEnded) slide.Request(false);
  });
  // Taken once as text, the form in which the statuses carry the player's id, and copied into the
  // handler.
  const std::string me = Play().PlayerId.ToString();
  BindListEvent(&Play().PlayerStatuses, [this, me](const ObsEventType& type, const auto& data) {
    // Reacts only to an added status, and hides the button only if it is the user's own, online
    // and with the round ended. Other players finishing do not move it.
    if (type != ObsEventType::AddAfter) return;
    if (data.Element.PlayerId == me && data.Element.IsOnline && data.Element.IsEndRound) slide.Request(false);
  }, true);
}

void TechTreeButtonView::OnUnbind() { slide.LeaveAtRest(); }

}  // namespace Torvane::Quarn::Game::Ui
