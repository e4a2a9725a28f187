#pragma once
// The stored forms of the unit badge and of a world-space canvas facing the camera.
#include "match_hud/HudData.h"
#include "match_hud/units/DamageIndicatorView.h"
#include "match_hud/units/PotentialDamageView.h"
#include "match_hud/units/UnitIndicatorView.h"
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

class UnitIndicatorViewData : public T::ComponentRecord<UnitIndicatorViewData, UnitIndicatorView> {
 public:
  using Self = UnitIndicatorViewData;
  Ref shield, shieldGrayscaling, type, leaderIcon, healthbar, healthbarGrayscaling, healthValue, levelValue, indicatorContent;
  void Connect(UnitIndicatorView& c, const T::TemplateLinks& l) const {
    c.shield = Linked<Platform::UI::Image>(l, shield);
    c.shieldGrayscaling = LinkedObject(l, shieldGrayscaling);
    c.type = Linked<Platform::UI::Label>(l, type);
    c.leaderIcon = Linked<Platform::UI::Label>(l, leaderIcon);
    c.healthbar = Linked<Platform::UI::Image>(l, healthbar);
    c.healthbarGrayscaling = Linked<Platform::UI::Image>(l, healthbarGrayscaling);
    c.healthValue = Linked<Platform::UI::Label>(l, healthValue);
    c.levelValue = Linked<Platform::UI::Label>(l, levelValue);
    c.indicatorContent = LinkedObject(l, indicatorContent);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_BADGE_FIELD(shield);
    TORVANE_BADGE_FIELD(shieldGrayscaling);
    TORVANE_BADGE_FIELD(type);
    TORVANE_BADGE_FIELD(leaderIcon);
    TORVANE_BADGE_FIELD(healthbar);
    TORVANE_BADGE_FIELD(healthbarGrayscaling);
    TORVANE_BADGE_FIELD(healthValue);
    TORVANE_BADGE_FIELD(levelValue);
    TORVANE_BADGE_FIELD(indicatorContent);
  }
};
TORVANE_RECORD(UnitIndicatorViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitIndicatorViewData", "Torvane.Client");

#undef TORVANE_BADGE_FIELD

class DamageIndicatorViewData : public T::ComponentRecord<DamageIndicatorViewData, DamageIndicatorView> {
 public:
  using Self = DamageIndicatorViewData;
  Ref text;
  float riseTo = 10, riseTime = 0.5f;
  void Apply(DamageIndicatorView& c) const {
    c.riseTo = riseTo;
    c.riseTime = riseTime;
  }
  void Connect(DamageIndicatorView& c, const T::TemplateLinks& l) const { c.text = Linked<Platform::UI::Label>(l, text); }
  template <class V>
  static void Reflect(V& v) {
    v.Field("text", &Self::text);
    v.Field("riseTo", &Self::riseTo);
    v.Field("riseTime", &Self::riseTime);
  }
};
TORVANE_RECORD(DamageIndicatorViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.DamageIndicatorViewData", "Torvane.Client");

class PotentialDamageViewData : public T::ComponentRecord<PotentialDamageViewData, PotentialDamageView> {
 public:
  using Self = PotentialDamageViewData;
  Ref text;
  void Connect(PotentialDamageView& c, const T::TemplateLinks& l) const { c.text = Linked<Platform::UI::Label>(l, text); }
  template <class V>
  static void Reflect(V& v) {
    v.Field("text", &Self::text);
  }
};
TORVANE_RECORD(PotentialDamageViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.PotentialDamageViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::Game::Ui::Data
