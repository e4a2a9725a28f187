/*
 * Describes UI components as plain data records that can be listed field by field and then turned
 * into settings on live components. In each record Reflect hands every stored field to a visitor
 * under a string key, Apply copies plain values to the component, and Connect resolves references
 * to other template objects through the links it is given. Records define only the steps they
 * need, so one with nothing but references has no Apply. The snap scroll, arrow and pagination
 * records depend on one another: the latter two refer to a SnapScrollData, which itself works with
 * the ScrollRect on its own object.
 */
#pragma once
// The stored forms of the engine and toolkit components that view templates need beyond the
// UI layer's own: a view's canvas, the toolkit's row and column layout group, the scroll view
// and its mask.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform_templates/ComponentData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateReference.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"
#include "ui_toolkit/scroll/SnapScroll.h"
#include "platform_templates/ButtonData.h"

namespace Common::Quarn::Templates {

namespace T = Torvane::Platform::Templates;

// A view's canvas (screen space); the view manager sets its sorting order.
class CanvasData : public T::ComponentRecord<CanvasData, Torvane::Platform::UI::Canvas> {
 public:
  std::int32_t SortingOrder = 0;
  void Apply(Torvane::Platform::UI::Canvas& canvas) const { canvas.SortingOrder = SortingOrder; }
  // As a template, this one list serves any visitor that offers Field(name, member). The string is
  // the key the visitor sees and is independent of the C++ member name, so renaming a member does
  // not require a new key.
  template <class V>
  static void Reflect(V& v) {
    v.Field("SortingOrder", &CanvasData::SortingOrder);
  }
};
// Ties the record type to its base and to a name given as text, which does not follow a rename of
// the C++ class by itself.
TORVANE_RECORD(CanvasData, T::ComponentData, "Common.Quarn.Templates.CanvasData", "Torvane.Client");

// A row (Axis 0) or column (Axis 1) of the toolkit's fast layout.
class FastAxisLayoutGroupData : public T::ComponentRecord<FastAxisLayoutGroupData, Layout::FastAxisLayoutGroup> {
 public:
  std::int32_t Axis = 0;
  float Spacing = 0;
  float PaddingLeft = 0, PaddingRight = 0, PaddingTop = 0, PaddingBottom = 0;
  std::int32_t ChildAlignment = 0;
  bool SizeWidth = false, SizeHeight = false;
  bool ExpandWidth = false, ExpandHeight = false;
  // Held as plain integers and cast to FitMode in Apply without a range check, so the numbers must
  // match that enum's values.
  std::int32_t HorizontalFit = 0, VerticalFit = 0;

  void Apply(Layout::FastAxisLayoutGroup& group) const {
    group.Axis = Axis;
    group.Spacing = Spacing;
    // The padding is filled by position: left, right, top, bottom. Reordering the list would swap
    // sides without a compile error, as all four are floats.
    group.Pad = {PaddingLeft, PaddingRight, PaddingTop, PaddingBottom};
    group.ChildAlignment = ChildAlignment;
    group.SizeWidth = SizeWidth;
    group.SizeHeight = SizeHeight;
    group.ExpandWidth = ExpandWidth;
    group.ExpandHeight = ExpandHeight;
    group.HorizontalFit = static_cast<Layout::FitMode>(HorizontalFit);
    group.VerticalFit = static_cast<Layout::FitMode>(VerticalFit);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Axis", &FastAxisLayoutGroupData::Axis);
    v.Field("Spacing", &FastAxisLayoutGroupData::Spacing);
    v.Field("PaddingLeft", &FastAxisLayoutGroupData::PaddingLeft);
    v.Field("PaddingRight", &FastAxisLayoutGroupData::PaddingRight);
    v.Field("PaddingTop", &FastAxisLayoutGroupData::PaddingTop);
    v.Field("PaddingBottom", &FastAxisLayoutGroupData::PaddingBottom);
    v.Field("ChildAlignment", &FastAxisLayoutGroupData::ChildAlignment);
    v.Field("SizeWidth", &FastAxisLayoutGroupData::SizeWidth);
    v.Field("SizeHeight", &FastAxisLayoutGroupData::SizeHeight);
    v.Field("ExpandWidth", &FastAxisLayoutGroupData::ExpandWidth);
    v.Field("ExpandHeight", &FastAxisLayoutGroupData::ExpandHeight);
    v.Field("HorizontalFit", &FastAxisLayoutGroupData::HorizontalFit);
    v.Field("VerticalFit", &FastAxisLayoutGroupData::VerticalFit);
  }
};
TORVANE_RECORD(FastAxisLayoutGroupData, T::ComponentData, "Common.Quarn.Templates.FastAxisLayoutGroupData",
               "Torvane.Client");

// When a SnapScroll shares the object, its Awake overwrites Horizontal and Vertical from its own
// axis, and with HardSnap it also switches Inertia during use. The stored flags therefore last
// only on scroll views without one.
class ScrollRectData : public T::ComponentRecord<ScrollRectData, Torvane::Platform::UI::ScrollRect> {
 public:
  // The reference is typed by the stored record, RectTransformData, while Connect asks the links
  // for the live RectTransform built from it.
  T::TemplateReference Content = T::TemplateReference::To<T::RectTransformData>();
  T::TemplateReference Viewport = T::TemplateReference::To<T::RectTransformData>();
  bool Horizontal = true, Vertical = true, Inertia = true;
  // A MovementType value kept as a number; the cast in Apply does not check it.
  std::int32_t Movement = 1;

  void Apply(Torvane::Platform::UI::ScrollRect& s) const {
    s.Horizontal = Horizontal;
    s.Vertical = Vertical;
    s.Inertia = Inertia;
    s.Movement = static_cast<Torvane::Platform::UI::MovementType>(Movement);
  }
  // Kept apart from Apply because the references can be resolved only with the links. A null
  // Viewport is acceptable to SnapScroll, which then uses the ScrollRect's own rectangle.
  void Connect(Torvane::Platform::UI::ScrollRect& s, const T::TemplateLinks& links) const {
    s.Content = links.Get<Torvane::Platform::UI::RectTransform>(Content);
    s.Viewport = links.Get<Torvane::Platform::UI::RectTransform>(Viewport);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Content", &ScrollRectData::Content);
    v.Field("Viewport", &ScrollRectData::Viewport);
    v.Field("Horizontal", &ScrollRectData::Horizontal);
    v.Field("Vertical", &ScrollRectData::Vertical);
    v.Field("Inertia", &ScrollRectData::Inertia);
    v.Field("Movement", &ScrollRectData::Movement);
  }
};
TORVANE_RECORD(ScrollRectData, T::ComponentData, "Common.Quarn.Templates.ScrollRectData", "Torvane.Client");

// The mask has no settings, so the presence of the record is all it stores, and Reflect has
// nothing to report.
class RectMaskData : public T::ComponentRecord<RectMaskData, Torvane::Platform::UI::RectMask> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(RectMaskData, T::ComponentData, "Common.Quarn.Templates.RectMaskData", "Torvane.Client");

// A paged scroll view on the object of its ScrollRect.
class SnapScrollData : public T::ComponentRecord<SnapScrollData, View::Scroll::SnapScroll> {
 public:
  // These defaults repeat the ones in SnapScroll, with 0 standing for Horizontal and 2 for Next.
  // Change both places together, or a component made from a template will differ from one created
  // directly.
  float DelayBeforeViewedCall = 1.5f;
  std::int32_t MovementAxis = 0;
  std::int32_t StartingPanel = 0;
  bool SwipeGestures = true, DisableScroll = false, HardSnap = true;
  float MinimumSwipeSpeed = 10;
  std::int32_t SnapTarget = 2;
  float SnappingSpeed = 10, ThresholdSnappingSpeed = -1;

  // Awake reads the axis, the starting panel and the two scroll switches once, so they need to be
  // applied before it runs. There is no ScrollRect field to copy: Awake looks that component up on
  // the same object.
  void Apply(View::Scroll::SnapScroll& s) const {
    s.DelayBeforeViewedCall = DelayBeforeViewedCall;
    s.Axis = static_cast<View::Scroll::MovementAxis>(MovementAxis);
    s.StartingPanel = StartingPanel;
    s.SwipeGestures = SwipeGestures;
    s.DisableScroll = DisableScroll;
    s.HardSnap = HardSnap;
    s.MinimumSwipeSpeed = MinimumSwipeSpeed;
    s.Target = static_cast<View::Scroll::SnapTarget>(SnapTarget);
    // A negative speed becomes 0, which leaves the content where it is, since each glide step then
    // covers nothing. At the upper bound, 1000 x 1/60 is far above 1, so the glide arrives in a
    // single step.
    s.SnappingSpeed = std::clamp(SnappingSpeed, 0.0f, 1000.0f);
    // Copied without a clamp because -1 is a meaningful value: it makes the scroll select a panel
    // right after release.
    s.ThresholdSnappingSpeed = ThresholdSnappingSpeed;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("DelayBeforeViewedCall", &SnapScrollData::DelayBeforeViewedCall);
    v.Field("MovementAxis", &SnapScrollData::MovementAxis);
    v.Field("StartingPanel", &SnapScrollData::StartingPanel);
    v.Field("SwipeGestures", &SnapScrollData::SwipeGestures);
    v.Field("DisableScroll", &SnapScrollData::DisableScroll);
    v.Field("HardSnap", &SnapScrollData::HardSnap);
    v.Field("MinimumSwipeSpeed", &SnapScrollData::MinimumSwipeSpeed);
    v.Field("SnapTarget", &SnapScrollData::SnapTarget);
    v.Field("SnappingSpeed", &SnapScrollData::SnappingSpeed);
    v.Field("ThresholdSnappingSpeed", &SnapScrollData::ThresholdSnappingSpeed);
  }
};
TORVANE_RECORD(SnapScrollData, T::ComponentData, "Common.Quarn.Templates.SnapScrollData", "Torvane.Client");

// Holds references only. All three must resolve, as SnapScrollArrows::Start checks each of them
// for null.
class SnapScrollArrowsData : public T::ComponentRecord<SnapScrollArrowsData, View::Scroll::SnapScrollArrows> {
 public:
  T::TemplateReference ButtonUp = T::TemplateReference::To<T::ButtonData>();
  T::TemplateReference ButtonDown = T::TemplateReference::To<T::ButtonData>();
  T::TemplateReference Scroll = T::TemplateReference::To<SnapScrollData>();
  void Connect(View::Scroll::SnapScrollArrows& a, const T::TemplateLinks& links) const {
    a.ButtonUp = links.Get<Torvane::Platform::UI::Button>(ButtonUp);
    a.ButtonDown = links.Get<Torvane::Platform::UI::Button>(ButtonDown);
    a.Scroll = links.Get<View::Scroll::SnapScroll>(Scroll);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("ButtonUp", &SnapScrollArrowsData::ButtonUp);
    v.Field("ButtonDown", &SnapScrollArrowsData::ButtonDown);
    v.Field("Scroll", &SnapScrollArrowsData::Scroll);
  }
};
TORVANE_RECORD(SnapScrollArrowsData, T::ComponentData, "Common.Quarn.Templates.SnapScrollArrowsData", "Torvane.Client");

class PaginationControllerData : public T::ComponentRecord<PaginationControllerData, View::Scroll::PaginationController> {
 public:
  T::TemplateReference Scroll = T::TemplateReference::To<SnapScrollData>();
  // The order is the page order: the first pin marks the start of the scroll and the last one its
  // end.
  std::vector<T::TemplateReference> Pins;
  // The scale of a pin far from the current position and of one exactly on it; they match the
  // component's own defaults.
  float MinScale = 0.6f, MaxScale = 1.0f;
  void Apply(View::Scroll::PaginationController& p) const {
    p.MinScale = MinScale;
    p.MaxScale = MaxScale;
  }
  // Pins are appended to the component's list without clearing it, so a component should be
  // connected once.
  void Connect(View::Scroll::PaginationController& p, const T::TemplateLinks& links) const {
    p.Scroll = links.Get<View::Scroll::SnapScroll>(Scroll);
    for (const auto& pin : Pins) {
      // A pin whose object or rectangle is not found is left out and the later ones move up: of
      // three pins with the middle one missing, the third gets index 1. The controller can
      // therefore use its pins without null tests.
      if (auto* object = links.Object(pin)) {
        if (auto* rect = object->GetComponent<Torvane::Platform::UI::RectTransform>()) p.Pins.push_back(rect);
      }
    }
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Scroll", &PaginationControllerData::Scroll);
    v.Field("Pins", &PaginationControllerData::Pins);
    v.Field("MinScale", &PaginationControllerData::MinScale);
    v.Field("MaxScale", &PaginationControllerData::MaxScale);
  }
};
TORVANE_RECORD(PaginationControllerData, T::ComponentData, "Common.Quarn.Templates.PaginationControllerData",
               "Torvane.Client");

}  // namespace Common::Quarn::Templates
