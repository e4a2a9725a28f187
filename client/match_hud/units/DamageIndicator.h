#pragma once
// The number that rises from a unit hit in melee: "-N", moved to the world height 10 over half a
// second, then the indicator's object removes itself. The unit layer makes one per hit through
// `DamageIndicators`, which the match screen gives it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map_scene/units/UnitView.h"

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

// The damage a shot of the selected unit would deal to a unit, on the unit's badge: "-N" in its
// first text, set at bind.
class PotentialDamageView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<DamageIndicatorData>> {
 public:
  Platform::UI::Label* text = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<DamageIndicatorData>()); }
  void MissingReferences(std::vector<std::string>& out) const override { Require(text, "text", out); }

 protected:
  void OnBind() override;
};

// The unit layer's damage numbers as the HUD shows them: each hit makes an indicator from
// `prefab` under the unit's holder at the layer's height and binds it to the hit.
class DamageIndicators final : public MapRender::Units::IDamageNumbers {
 public:
  std::string prefab = "Templates/UI/Game/DamageIndicator";
  void ShowDamage(Platform::Transform& holder, const Platform::Vector3& localPosition, const CommonsEntity::CoreGame::PlayerId& owner,
                  int damage) override;
  // The indicators made so far.
  int Made() const { return made_; }

 private:
  int made_ = 0;
};

}  // namespace Torvane::Quarn::Game::Ui
