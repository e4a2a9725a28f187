#include "match_hud/units/DamageIndicator.h"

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
  Platform::ObjectRef<Platform::SceneObject> self(Object());
  seq->AppendCallback([self] {
    if (auto* o = self.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  seq->SetLink(Object());
  sequence_ = seq;
}

void PotentialDamageView::OnBind() {
  if (Model() && text != nullptr) text->SetText("-" + std::to_string(Model()->Damage));
}

void DamageIndicators::ShowDamage(Platform::Transform& holder, const Platform::Vector3& localPosition,
                                  const CommonsEntity::CoreGame::PlayerId& owner, int damage) {
  auto& made = Common::Quarn::Generic::ItemTemplates().Instantiate(prefab, &holder);
  auto* view = made.GetComponent<DamageIndicatorView>();
  if (view == nullptr) {
    made.Host().Destroy(made);
    return;
  }
  made.GetTransform().SetLocalPosition(localPosition);
  auto data = std::make_shared<DamageIndicatorData>();
  data->Player = owner;
  data->Damage = damage;
  view->Bind(std::move(data));
  ++made_;
}

void DamageIndicatorView::OnUnbind() {
  if (auto s = std::move(sequence_)) s->Kill();
}

}  // namespace Torvane::Quarn::Game::Ui
