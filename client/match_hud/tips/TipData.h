/*
 * Carries stored settings onto the live tip components. Each record holds the timings with their
 * defaults, while the link members come from the list macros in TipViews.h. Apply copies the plain
 * values, Connect hands the links to ConnectLinks, and Reflect shows both groups to a visitor,
 * links first.
 */
#pragma once
// The stored forms of the tip bubble and the tip mark: their views' link lists (TipViews.h),
// then the timings.
#include "match_hud/HudRecord.h"
#include "match_hud/tips/TipViews.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui::Data {

// Turns the member's own name into the field's key, so renaming a member also changes the key it
// is reflected under.
#define TORVANE_TIP_FIELD(Name) v.Field(#Name, &Self::Name)

class TipUIViewData : public T::ComponentRecord<TipUIViewData, Tutorial::TipUIView> {
 public:
  using Self = TipUIViewData;
  TORVANE_RECORD_LINKS(TipUIViewData, TORVANE_TIP_UI_VIEW_LINKS)
  float timeShow = 0.4f, timeHide = 0.4f, timeShowSecondBubble = 0.2f, timeHideBeforeSecondBubble = 0.2f;
  // A new timing needs its line both here and in Reflect: without this one the view keeps its own
  // value, without the other the visitor doesn't see the field.
  void Apply(Tutorial::TipUIView& c) const {
    c.timeShow = timeShow;
    c.timeHide = timeHide;
    c.timeShowSecondBubble = timeShowSecondBubble;
    c.timeHideBeforeSecondBubble = timeHideBeforeSecondBubble;
  }
  void Connect(Tutorial::TipUIView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_TIP_FIELD(timeShow);
    TORVANE_TIP_FIELD(timeHide);
    TORVANE_TIP_FIELD(timeShowSecondBubble);
    TORVANE_TIP_FIELD(timeHideBeforeSecondBubble);
  }
};
TORVANE_RECORD(TipUIViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.Tutorial.TipUIViewData", "Torvane.Client");

class TipViewData : public T::ComponentRecord<TipViewData, Tutorial::TipView> {
 public:
  using Self = TipViewData;
  TORVANE_RECORD_LINKS(TipViewData, TORVANE_TIP_VIEW_LINKS)
  float colliderRadius = 1.5f, timeShow = 0.4f, timeHide = 0.4f, timeShowSecondBubble = 0.2f, timeHideBeforeSecondBubble = 0.2f;
  void Apply(Tutorial::TipView& c) const {
    // A distance in world units from the collider's position to the pointer's ray, compared in
    // TipView::IsTouchTip. With the default 1.5, a ray passing 1 unit away hits and one passing 2
    // away misses.
    c.colliderRadius = colliderRadius;
    c.timeShow = timeShow;
    c.timeHide = timeHide;
    c.timeShowSecondBubble = timeShowSecondBubble;
    c.timeHideBeforeSecondBubble = timeHideBeforeSecondBubble;
  }
  void Connect(Tutorial::TipView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_TIP_FIELD(colliderRadius);
    TORVANE_TIP_FIELD(timeShow);
    TORVANE_TIP_FIELD(timeHide);
    TORVANE_TIP_FIELD(timeShowSecondBubble);
    TORVANE_TIP_FIELD(timeHideBeforeSecondBubble);
  }
};
TORVANE_RECORD(TipViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.Tutorial.TipViewData", "Torvane.Client");

#undef TORVANE_TIP_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
