/*
 * Fades a waiting indicator in and out and pulses its label, driven by match events bound in
 * OnBind. Show runs a fade-in and then starts an endless pulse, Hide fades out, and Reset clears
 * everything at once. The three tween fields are shared by these methods, and each method kills
 * the tweens that would compete for the same alpha before it starts its own.
 */
#include "match_hud/WaitingView.h"

#include "match_client/PhaseSequencer.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "platform/Engine.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using MatchClient::AnimationsRailsStateEventType;
using MatchClient::GameTurnEventType;

namespace {
void Kill(Tw::TweenPtr& tween) {
  // The field is emptied before the tween is killed, so a null field reliably means nothing is
  // held; an empty field is left alone.
  if (auto t = std::move(tween)) t->Kill();
}
}  // namespace

void WaitingView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

bool WaitingView::Multiplayer() const {
  // Live() comes first because Play() is read after it. Show and Hide both pass through here, so
  // they do nothing without a live match.
  return Live() && Play().GameState->GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer;
}

void WaitingView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState&, const CorePlayState&) { Hide(); });
  BindEvent(Play().GameTurnEvents, [this](const GameTurnEventType& type) {
    if (type == GameTurnEventType::AfterEndPlaningPhase || type == GameTurnEventType::AfterEndGapPhase) Show();
  });
  if (Play().AnimationController) {
    BindEvent(Play().AnimationController->AnimationRailsBarPhaseStartEvent, [this](const AnimationsRailsStateEventType& kind) {
      if (kind == AnimationsRailsStateEventType::MoveShow || kind == AnimationsRailsStateEventType::RangeShow) Hide();
    });
  }
  const std::string me = Play().PlayerId.ToString();
  BindListEvent(
      &Play().PlayerStatuses,
      [this, me](const Common::DataKeepers::ObsEventType& type, const auto& data) {
        if (type != Common::DataKeepers::ObsEventType::AddAfter) return;
        // The entry must be the user's own, online and with the round ended; other players'
        // entries do not raise the indicator.
        if (data.Element.PlayerId == me && data.Element.IsOnline && data.Element.IsEndRound) Show();
      },
      true);
  // A show asked for during the bind is cancelled: the indicator starts hidden.
  Reset();
}

// Leaves the container's fade alone. The label goes back to full alpha because the pulse can be
// cut off halfway through a fade.
void WaitingView::StopShow() {
  Kill(sequenceShow_);
  Kill(pulse_);
  if (waitingText != nullptr) waitingText->SetAlpha(1);
}

void WaitingView::Reset() {
  StopShow();
  Kill(fade_);
  if (mainContainer != nullptr) mainContainer->Alpha = 0;
}

void WaitingView::Show() {
  if (!Multiplayer() || mainContainer == nullptr) return;
  StopShow();
  // A fade-out still running would pull the container's alpha against the new fade-in.
  Kill(fade_);
  auto& tweens = Host().System<Tw::TweenManager>();
  auto seq = tweens.NewSequence();
  seq->Append(Tw::Tweens::FadeTo(*mainContainer, 1, fadeMainContainerTime)->SetEase(Tw::Ease::OutQuad).shared_from_this());
  // The pulse is created when the fade-in ends, so the label stays steady until then. With the
  // default times one cycle lasts 0.6 + 0.6 = 1.2 seconds, and -1 repeats it without end.
  seq->AppendCallback([this, &tweens] {
    if (waitingText == nullptr) return;
    Kill(pulse_);
    auto pulse = tweens.NewSequence();
    pulse->Append(Tw::Tweens::FadeTo(*waitingText, 0, fadeLabelOutTime)->SetEase(Tw::Ease::InOutQuad).shared_from_this());
    pulse->Append(Tw::Tweens::FadeTo(*waitingText, 1, fadeLabelInTime)->SetEase(Tw::Ease::InOutQuad).shared_from_this());
    pulse->SetLoops(-1);
    pulse->SetLink(Object());
    pulse_ = pulse;
  });
  seq->SetLink(Object());
  sequenceShow_ = seq;
}

void WaitingView::Hide() {
  if (!Multiplayer() || mainContainer == nullptr) return;
  // Alpha below 1 with no show sequence means hidden or already fading out, so a repeated Hide
  // does not restart the fade. During a fade-in the sequence is still held, and Hide goes on to
  // cancel it.
  if (mainContainer->Alpha < 1 && sequenceShow_ == nullptr) return;
  StopShow();
  Kill(fade_);
  fade_ = Tw::Tweens::FadeTo(*mainContainer, 0, fadeMainContainerTime);
  fade_->SetEase(Tw::Ease::OutQuad).SetLink(Object());
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
WaitingView::WaitingView() = default;
WaitingView::~WaitingView() = default;

}  // namespace Torvane::Quarn::Game::Ui
