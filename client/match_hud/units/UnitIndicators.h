#pragma once
// The badge over every unit on the map: a shield in its owner's colour with the unit's class
// mark (or the leader's crown), a health bar with the health, and the level; greyed once the
// unit has used its turn. The map's unit layer places an indicator object over each unit
// (following it, shown and hidden with it); `UnitIndicatorsLayer` puts a badge
// (`Templates/UI/Game/UnitIndicator`, a world-space canvas facing the camera) into each and
// binds it to its unit.
//
// The views have their own headers beside this one (UnitIndicatorView.h, UnitIndicatorsLayer.h);
// this one keeps the health bar's placement and the potential damage labels.
#include <memory>
#include <string>
#include <vector>
#include "map_scene/SelectedUnitActionsMarkers.h"
#include "match_hud/HudView.h"
#include "platform/Color.h"
#include "platform/ObjectRef.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::MapRender::Units {
class UnitsRender;

}  // namespace Torvane::Quarn::Game::MapRender::Units

namespace Torvane::Quarn::Game::Ui {

// Where the health bar goes: its local X (the centre of the bar) and its X scale, for a bar of
// `width` whose full length is centred at `position` (the bar keeps its left end).
struct HealthBarPlacement {
  float x = 0;
  float scale = 1;
  static HealthBarPlacement Of(int health, int fullHealth, float width, float position);
};

// The damage labels over the units a shot of the selected unit would hit, as the HUD shows them:
// each is made from `prefab` on the unit's badge, at the badge's right corner
// (`GetIndicatorRightCorner`, in the bar's units from the badge's middle, plus the content's own
// offset), and shows "-<damage>". A unit whose indicator has no badge gets none from here.
class PotentialDamageLabels final : public MapRender::Units::IDamageLabels {
 public:
  std::string prefab = "Templates/UI/Game/PotentialDamage";
  Platform::SceneObject* MakeDamageLabel(Platform::SceneObject& indicator, const std::string& name, int damage) override;
  // The labels made so far.
  int Made() const { return made_; }

 private:
  int made_ = 0;
};

}  // namespace Torvane::Quarn::Game::Ui
