#pragma once
// The stored forms of the unit badge and of a world-space canvas facing the camera.
#include "match_hud/HudRecord.h"
#include "match_hud/units/DamageIndicatorView.h"
#include "match_hud/units/PotentialDamageView.h"
#include "match_hud/units/UnitIndicatorView.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/WorldCanvas.h"

namespace Torvane::Quarn::Game::Ui::Data {

#define TORVANE_BADGE_FIELD(Name) v.Field(#Name, &Self::Name)

// Turns the object's canvas (stored before it) into one placed in the world, facing the camera
// at `Scale` world units per canvas unit at 10 units from it, growing with the distance by
// `DistanceFactor` (0: the world size, 1: the screen size).
class WorldCanvasData : public T::ComponentRecord<WorldCanvasData, Platform::UI::WorldCanvas> {
 public:
  using Self = WorldCanvasData;
  float Scale = 0.02f;
  float DistanceFactor = 0;
  void Apply(Platform::UI::WorldCanvas& w) const {
    w.Scale = Scale;
    w.DistanceFactor = DistanceFactor;
    if (auto* canvas = w.Object().GetComponent<Platform::UI::Canvas>()) {
      canvas->Mode = Platform::UI::RenderMode::WorldSpace;
      canvas->Refresh();
    }
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_BADGE_FIELD(Scale);
    TORVANE_BADGE_FIELD(DistanceFactor);
  }
};
TORVANE_RECORD(WorldCanvasData, T::ComponentData, "Torvane.Quarn.Game.Ui.WorldCanvasData", "Torvane.Client");

TORVANE_LINK_RECORD(UnitIndicatorViewData, UnitIndicatorView, TORVANE_UNIT_INDICATOR_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.UnitIndicatorViewData", "Torvane.Client");

#undef TORVANE_BADGE_FIELD

class DamageIndicatorViewData : public T::ComponentRecord<DamageIndicatorViewData, DamageIndicatorView> {
 public:
  using Self = DamageIndicatorViewData;
  TORVANE_RECORD_LINKS(DamageIndicatorViewData, TORVANE_DAMAGE_INDICATOR_VIEW_LINKS)
  float riseTo = 10, riseTime = 0.5f;
  void Apply(DamageIndicatorView& c) const {
    c.riseTo = riseTo;
    c.riseTime = riseTime;
  }
  void Connect(DamageIndicatorView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("riseTo", &Self::riseTo);
    v.Field("riseTime", &Self::riseTime);
  }
};
TORVANE_RECORD(DamageIndicatorViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.DamageIndicatorViewData", "Torvane.Client");

TORVANE_LINK_RECORD(PotentialDamageViewData, PotentialDamageView, TORVANE_POTENTIAL_DAMAGE_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.PotentialDamageViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::Game::Ui::Data
