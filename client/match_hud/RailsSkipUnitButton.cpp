/*
 * Runs the skip button: binding gives `slide` its rest, hide and show actions, and afterwards
 * phase changes, the end of planning and the player's own end of round all become requests to
 * slide in or out. A tap goes to the rails chains, which skip the units, and then plays a spin
 * with a brief fade image. Spin and slide move the same target, so a phase change completes a
 * running spin before it asks for a slide. Unbinding stops the effects and puts the button back at
 * rest.
 */
#include "match_hud/RailsSkipUnitButton.h"

#include "match_hud/Rails.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/WaitingView.h"
#include "app/LangIds.h"
#include "data_keepers/ToText.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/city/City.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/enums/UnitEventType.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"
#include "match_client/CameraCinematic.h"
#include "match_client/MatchServices.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {

namespace Tw = Platform::Tweening;
using RailsAnimation = AnimationsRailsStateEventType;

void RailsSkipUnitButton::OnBind() {
  // corePlay must be set before binding; without it, the model or a game state, nothing is
  // subscribed and the slide gets no actions.
  if (Model() == nullptr || corePlay == nullptr || !corePlay->GameState) return;
  slide.Reset();
  if (animationTarget != nullptr) {
    auto* target = animationTarget;
    // Both slides are measured from this X, so the target has to stand at its rest place when the
    // view binds.
    restX_ = target->Position().x;
    Platform::ObjectRef<Platform::UI::Button> button(mainButton);
    // Only X is put back; Y and Z keep whatever they have at that moment.
    slide.placeAtRest = [this, target] {
      auto at = target->Position();
      at.x = restX_;
      target->SetPosition(at);
    };
    // The goal is counted from restX_ and not from the current X, so a hide that begins halfway
    // through a show still ends at the same spot. With a rest X of 900, a distance of 200 and a
    // scale of 1.5 it ends at 900 + 300 = 1200. Taps are refused from the start of the slide, not
    // from its end.
    slide.makeHide = [this, target, button](std::function<void()> ended) {
      if (auto* b = button.Get()) b->Interactable = false;
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      // The distance is in the canvas's units: on a larger screen the button is larger and further in.
      seq->Append(Tw::Tweens::MoveXTo(*target, restX_ + TransitionDistance * target->LossyScale().x, TransitionTime));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    slide.makeShow = [this, target, button](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveXTo(*target, restX_, TransitionTime));
      // Taps return only here, after the slide has been told that the show ended, so a button
      // still on its way in can't be pressed.
      seq->AppendCallback([ended = std::move(ended), button] {
        ended();
        if (auto* b = button.Get()) b->Interactable = true;
      });
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  BindHolderEvent(&corePlay->State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChange(s); });
  BindEvent(corePlay->AnimationController->AnimationRailsBarPhaseStartEvent, [this](const RailsAnimation& kind) {
    if (kind == RailsAnimation::PlaningPhaseEnded) slide.Request(false);
  });
  const std::string me = corePlay->PlayerId.ToString();
  // Only a status that has just been added counts, and only this player's own, online and with the
  // round ended; other players' entries leave the button alone.
  BindListEvent(&corePlay->PlayerStatuses, [this, me](const Common::DataKeepers::ObsEventType& type, const auto& data) {
    if (type != Common::DataKeepers::ObsEventType::AddAfter) return;
    const auto& status = data.Element;
    if (status.PlayerId == me && status.IsOnline && status.IsEndRound) slide.Request(false);
  }, true);
  BindClick(mainButton, [this] { OnTap(); });
  if (fadeImage != nullptr) fadeImage->Object().SetActive(false);
}

void RailsSkipUnitButton::OnTap() {
  // The tutorial recognises the button by its object's name, so renaming that object changes what
  // the tutorial can block.
  if (mainButton != nullptr) {
    if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockedByTutorial(mainButton->Object().Name())) return;
  }
  auto* chains = Model();
  // Planning has its own skip; a tap in any other state takes the gap skip.
  if (corePlay->State.Get() == CorePlayState::PlaningPhase) {
    chains->SkipAllAction();
  } else {
    chains->SkipAllGapUnitsAction();
  }
  PlayTapFeedback();
}

void RailsSkipUnitButton::PlayTapFeedback() {
  // The button takes no second tap until it has slid in again (or is unbound).
  if (mainButton != nullptr) mainButton->Interactable = false;
  auto& tweens = Host().System<Tw::TweenManager>();
  if (fadeImage != nullptr) {
    fadeImage->Object().SetActive(true);
    Platform::ObjectRef<Platform::SceneObject> fade(&fadeImage->Object());
    // The previous timer is killed first, or it could switch the image off too early for this tap.
    if (auto f = std::move(fadeHide_)) f->Kill();
    fadeHide_ = tweens.DelayedCall(disableFadeInterval, [fade] {
      if (auto* o = fade.Get()) o->SetActive(false);
    }, &Object());
  }
  if (animationTarget == nullptr) return;
  // A spin still running is brought to its end first, so that the new one starts from no rotation
  // and a scale of 1.
  CompleteAfterInteractionAnimation();
  auto seq = tweens.NewSequence();
  // Each turn is joined by a scale change: up to 1.4 on the way out, back to 1 on the return. With
  // the default 0.3 s for each half the spin lasts 0.6 s.
  seq->Append(Tw::Tweens::LocalRotateTo(*animationTarget, {0, 180, 0}, halfRotateCycleDuration));
  seq->Join(Tw::Tweens::ScaleTo(*animationTarget, {scaleValue, scaleValue, 1}, scaleDuration));
  seq->Append(Tw::Tweens::LocalRotateTo(*animationTarget, {0, 0, 0}, halfRotateCycleDuration));
  seq->Join(Tw::Tweens::ScaleTo(*animationTarget, {1, 1, 1}, scaleDuration));
  seq->SetLink(Object());
  afterInteraction_ = seq;
}

void RailsSkipUnitButton::CompleteAfterInteractionAnimation() {
  // The handle is moved out before completing, so the member no longer holds the spin while its
  // completion runs.
  if (auto a = std::move(afterInteraction_)) a->Complete();
}

void RailsSkipUnitButton::OnUnbind() {
  CompleteAfterInteractionAnimation();
  // Once killed, the timer can no longer hide the fade image, so the next line does it directly.
  if (auto f = std::move(fadeHide_)) f->Kill();
  if (fadeImage != nullptr) fadeImage->Object().SetActive(false);
  slide.LeaveAtRest();
  if (mainButton != nullptr) mainButton->Interactable = true;
}

void RailsSkipUnitButton::OnStateChange(CorePlayState state) {
  CompleteAfterInteractionAnimation();
  if (state == CorePlayState::Initialize || state == CorePlayState::LoadingScreen) return;
  bool show = false;
  if (state == CorePlayState::PlaningPhase) show = true;  // no tutorial hides it yet
  if (state == CorePlayState::WaitingOtherPlayer) show = corePlay->GameState->TurnInfo->TurnNumber != -1;
  // In the gap phase the button shows only if the controller exists and still offers a unit; this
  // is looked up when the state changes.
  if (state == CorePlayState::GapPhase) {
    show = corePlay->GAPPhaseController &&
           !CommonsEntity::CoreGame::UnitExt::IsNull(corePlay->GAPPhaseController->GetFirstAvailableUnitForGap());
  }
  // States not named above arrive here with `show` still false and so hide the button.
  slide.Request(show);
}
RailsSkipUnitButton::RailsSkipUnitButton() = default;
RailsSkipUnitButton::~RailsSkipUnitButton() = default;

}  // namespace Torvane::Quarn::Game::RailsBar
