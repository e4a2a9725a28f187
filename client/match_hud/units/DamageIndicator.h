#pragma once
// The number that rises from a unit hit in melee: "-N", moved to the world height 10 over half a
// second, then the indicator's object removes itself. The unit layer makes one per hit through
// `DamageIndicators`, which the match screen gives it.
//
// The views have their own headers beside this one (DamageIndicatorView.h,
// PotentialDamageView.h); this one keeps the indicator's model and its maker.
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
