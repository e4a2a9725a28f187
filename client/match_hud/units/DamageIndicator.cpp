/*
 * Instantiates the indicator template under the unit's holder, places it and binds it to a fresh
 * model of the hit.
 */
#include "match_hud/units/DamageIndicator.h"

#include "match_hud/units/DamageIndicatorView.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

void DamageIndicators::ShowDamage(Platform::Transform& holder, const Platform::Vector3& localPosition,
                                  const CommonsEntity::CoreGame::PlayerId& owner, int damage) {
  auto& made = Common::Quarn::Generic::ItemTemplates().Instantiate(prefab, &holder);
  auto* view = made.GetComponent<DamageIndicatorView>();
  if (view == nullptr) {
    // The view is what removes a finished indicator, so an object without one is destroyed here
    // and not counted.
    made.Host().Destroy(made);
    return;
  }
  // Placed before Bind, which starts the rise.
  made.GetTransform().SetLocalPosition(localPosition);
  auto data = std::make_shared<DamageIndicatorData>();
  data->Player = owner;
  data->Damage = damage;
  view->Bind(std::move(data));
  ++made_;
}

}  // namespace Torvane::Quarn::Game::Ui
