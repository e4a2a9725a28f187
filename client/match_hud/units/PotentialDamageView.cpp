/*
 * Writes the model's damage with a minus sign at bind; without a model or a label the text stays
 * unchanged.
 */
#include "match_hud/units/PotentialDamageView.h"

#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

void PotentialDamageView::OnBind() {
  if (Model() && text != nullptr) text->SetText("-" + std::to_string(Model()->Damage));
}

}  // namespace Torvane::Quarn::Game::Ui
