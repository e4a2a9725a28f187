/*
 * Runs the life of a speech bubble: it grows from nothing, rises, and is unbound and destroyed by
 * whichever of its timer and its animation finishes first. Update keeps it at its screen point,
 * which the derived view supplies through Where.
 */
#include "match_hud/overlays/BubbleView.h"

#include "match_hud/overlays/BubbleViews.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CitiesRender.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;

namespace {

// Empties the member before killing, so code run by the kill already finds it null. A null tween
// is ignored.
void Kill(Tw::TweenPtr& tween) {
  if (auto t = std::move(tween)) t->Kill();
}

}  // namespace

// Must be called anew for each binding; tweens left from an earlier start are killed first, so an
// old timer cannot end the new bubble.
template <class M>
void BubbleView<M>::StartBubble() {
  if (labelHolder != nullptr) labelHolder->GetTransform().SetLocalPosition({0, 0, 0});
  auto& t = this->GetTransform();
  t.SetLocalScale({0, 0, 0});
  Update();
  auto& tweens = this->Host().template System<Tw::TweenManager>();
  Kill(timer_);
  Kill(sequence_);
  // Whichever ends first, the timer or the animation, ends the bubble.
  timer_ = tweens.DelayedCall(durationShow, [this] { End(); }, &this->Object());
  auto seq = tweens.NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, 1, durationScale)->SetEase(Tw::Ease::OutBack).shared_from_this());
  if (labelHolder != nullptr) {
    auto& holder = labelHolder->GetTransform();
    seq->Append(Tw::Tweens::LocalMoveYTo(holder, holder.LocalPosition().y + shiftyY, durationMove)->SetEase(Tw::Ease::OutQuad).shared_from_this());
  }
  seq->AppendInterval(durationShow);
  seq->Append(Tw::Tweens::ScaleTo(t, 0, durationScale));
  seq->AppendCallback([this] { End(); });
  seq->SetLink(this->Object());
  sequence_ = seq;
}

template <class M>
void BubbleView<M>::StopBubble() {
  Kill(timer_);
  Kill(sequence_);
}

// The timer and the animation both lead here. The first call unbinds, and the bound check turns a
// later one away, so the object is destroyed once.
template <class M>
void BubbleView<M>::End() {
  if (!this->IsBound()) return;
  timer_.reset();
  sequence_.reset();
  this->Unbind();
  this->Host().Destroy(this->Object());
}

template <class M>
void BubbleView<M>::Update() {
  if (!this->IsBound()) return;
  if (const auto at = Where()) this->GetTransform().SetPosition({at->x, at->y, 0});
}

// The bodies live in this source file, so each model type needs its own line here.
template class BubbleView<EmojiViewData>;
template class BubbleView<CityMessageViewData>;

}  // namespace Torvane::Quarn::Game::Ui
