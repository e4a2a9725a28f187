#pragma once
// The number that rises from a unit hit in melee: "-N", moved to the world height 10 over half a
// second, then the indicator's object removes itself. The unit layer makes one per hit.
#include <cstdint>
#include <memory>

#include "model/state/PlayerId.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::Game::Ui {

struct DamageIndicatorData {
  CommonsEntity::CoreGame::PlayerId Player;
  std::int32_t Damage = 0;
};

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
