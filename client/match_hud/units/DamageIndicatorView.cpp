/*
 * Writes the damage as "-N" and runs a sequence that lifts the text and then destroys the object;
 * unbinding kills the sequence.
 */
#include "match_hud/units/DamageIndicatorView.h"

#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;

void DamageIndicatorView::OnBind() {
  if (!Model() || text == nullptr) return;
  text->SetText("-" + std::to_string(Model()->Damage));
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  seq->Append(Tw::Tweens::MoveYTo(text->GetTransform(), riseTo, riseTime));
  // The callback holds a reference it can test, so an object already gone or already marked for
  // destruction is not destroyed again.
  Platform::ObjectRef<Platform::SceneObject> self(Object());
  seq->AppendCallback([self] {
    if (auto* o = self.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  seq->SetLink(Object());
  sequence_ = seq;
}

void DamageIndicatorView::OnUnbind() {
  if (auto s = std::move(sequence_)) s->Kill();
}

}  // namespace Torvane::Quarn::Game::Ui
