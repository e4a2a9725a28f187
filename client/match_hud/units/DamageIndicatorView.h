/*
 * Declares the view that shows one hit's damage in a label and lifts it.
 */
#pragma once
#include "match_hud/units/DamageIndicator.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_DAMAGE_INDICATOR_VIEW_LINKS(L) \
  L(Platform::UI::Label, text)
class DamageIndicatorView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<DamageIndicatorData>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_DAMAGE_INDICATOR_VIEW_LINKS)
  float riseTo = 10;
  // riseTo is an end height, not a distance: in these seconds a text starting at 4 climbs 6.
  float riseTime = 0.5f;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<DamageIndicatorData>()); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  // Kept so that unbinding can stop it.
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
