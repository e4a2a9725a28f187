#pragma once
#include "match_hud/units/DamageIndicator.h"

namespace Torvane::Quarn::Game::Ui {

class DamageIndicatorView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<DamageIndicatorData>> {
 public:
  Platform::UI::Label* text = nullptr;
  float riseTo = 10;
  float riseTime = 0.5f;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<DamageIndicatorData>()); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
