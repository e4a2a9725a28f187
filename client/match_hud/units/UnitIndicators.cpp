/*
 * Places the health bar for a given health and puts a potential damage label on a unit's badge.
 * The label maker looks for the badge among the indicator's children, instantiates the label under
 * it, positions it and hands it the damage. Widths here are in the bar's local units, which the
 * badge's `barUnits` turns into canvas units.
 */
#include "match_hud/units/UnitIndicators.h"

#include "match_hud/units/UnitIndicatorView.h"
#include <algorithm>
#include "map_scene/MapKit.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/PotentialDamageView.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/enums/UnitEventType.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform_ui/RectTransform.h"
#include "rules/combat/RangeAttackRules.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

// The left end, x - width * scale / 2, stays at position - width / 2 whatever the health. With
// width 0.7, position 0.5 and health 5 of 8 the ratio is 0.625 and x is 0.15 + 0.21875 = 0.36875.
// Negative health counts as 0, and a full health of 0 or less gives ratio 0 instead of a division
// by zero.
HealthBarPlacement HealthBarPlacement::Of(int health, int fullHealth, float width, float position) {
  const float ratio = fullHealth > 0 ? static_cast<float>(std::max(health, 0)) / static_cast<float>(fullHealth) : 0.0f;
  return {position - width / 2 + width * ratio / 2, ratio};
}

Platform::SceneObject* PotentialDamageLabels::MakeDamageLabel(Platform::SceneObject& indicator, const std::string& name, int damage) {
  UnitIndicatorView* badge = nullptr;
  auto& holder = indicator.GetTransform();
  for (int i = 0; i < holder.ChildCount() && badge == nullptr; ++i) badge = holder.GetChild(i).Object().GetComponent<UnitIndicatorView>();
  // Null tells the caller that no label was made; a badge about to be destroyed would take its
  // child label with it.
  if (badge == nullptr || badge->Object().PendingDestroy()) return nullptr;
  auto& label = Common::Quarn::Generic::ItemTemplates().Instantiate(prefab, &badge->GetTransform());
  label.SetName(name);
  Platform::Vector3 at{0, 0, 0};
  if (badge->indicatorContent != nullptr) at = badge->indicatorContent->GetTransform().LocalPosition();
  // The corner less the bar's middle is the bar's width: 0.7 * 50 = 35 canvas units with the
  // default values.
  at.x += (badge->GetIndicatorRightCorner() - badge->fullHpHealthbarPosition) * badge->barUnits;
  if (auto* rect = label.GetComponent<Platform::UI::RectTransform>()) {
    rect->SetAnchoredPosition({at.x, at.y});
  } else {
    label.GetTransform().SetLocalPosition(at);
  }
  if (auto* view = label.GetComponent<PotentialDamageView>()) {
    auto data = std::make_shared<DamageIndicatorData>();
    data->Damage = damage;
    if (badge->Model()) data->Player = badge->Model()->PlayerId;
    view->Bind(std::move(data));
  } else if (const auto texts = label.GetComponentsInChildren<Platform::UI::Label>(); !texts.empty()) {
    texts.front()->SetText("-" + std::to_string(damage));
  }
  ++made_;
  return &label;
}

}  // namespace Torvane::Quarn::Game::Ui
