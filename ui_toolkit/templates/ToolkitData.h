/*
 * Each record holds plain values with defaults and moves them in two directions: Reflect names the
 * fields to a visitor, and Apply copies them onto the live component. References to other
 * components cannot be copied that way, so ScrollRectData resolves them in Connect through the
 * template's links. A new field has to be added both to Reflect and to Apply or Connect; otherwise
 * it is either unknown to visitors or never reaches the component.
 */
#pragma once
// The stored forms of the engine and toolkit components that view templates need beyond the
// UI layer's own: a view's canvas, the toolkit's row and column layout group, the scroll view
// and its mask.
#include <cstdint>

#include "platform_templates/ComponentData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateReference.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"

namespace Common::Quarn::Templates {

namespace T = Torvane::Platform::Templates;

// A view's canvas (screen space); the view manager sets its sorting order.
class CanvasData : public T::ComponentRecord<CanvasData, Torvane::Platform::UI::Canvas> {
 public:
  std::int32_t SortingOrder = 0;
  void Apply(Torvane::Platform::UI::Canvas& canvas) const { canvas.SortingOrder = SortingOrder; }
  template <class V>
  static void Reflect(V& v) {
    v.Field("SortingOrder", &CanvasData::SortingOrder);
  }
};
// The type name is written out as text, so renaming the class or its namespace does not change it.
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
  // Kept as plain integers here and turned into FitMode only in Apply.
  std::int32_t HorizontalFit = 0, VerticalFit = 0;

  void Apply(Layout::FastAxisLayoutGroup& group) const {
    group.Axis = Axis;
    group.Spacing = Spacing;
    // Filled by position: left, right, top, bottom. All four are floats, so swapping two of them
    // would still compile.
    group.Pad = {PaddingLeft, PaddingRight, PaddingTop, PaddingBottom};
    group.ChildAlignment = ChildAlignment;
    group.SizeWidth = SizeWidth;
    group.SizeHeight = SizeHeight;
    group.ExpandWidth = ExpandWidth;
    group.ExpandHeight = ExpandHeight;
    // The cast accepts any number, so stored values depend on the numbering of FitMode;
    // renumbering that enum would change the meaning of existing templates.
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

// Filled in two parts: Apply sets the plain switches, and Connect sets the two rectangles, which
// are separate components.
class ScrollRectData : public T::ComponentRecord<ScrollRectData, Torvane::Platform::UI::ScrollRect> {
 public:
  // Typed as a reference to a RectTransformData record; Connect exchanges it for the live
  // RectTransform.
  T::TemplateReference Content = T::TemplateReference::To<T::RectTransformData>();
  T::TemplateReference Viewport = T::TemplateReference::To<T::RectTransformData>();
  bool Horizontal = true, Vertical = true, Inertia = true;
  // A number of the MovementType enum, cast in Apply, so the default of 1 depends on that enum's
  // numbering.
  std::int32_t Movement = 1;

  void Apply(Torvane::Platform::UI::ScrollRect& s) const {
    s.Horizontal = Horizontal;
    s.Vertical = Vertical;
    s.Inertia = Inertia;
    s.Movement = static_cast<Torvane::Platform::UI::MovementType>(Movement);
  }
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

// The mask has no settings to store, so its presence in a template is all the record says, and
// Reflect gives a visitor no fields.
class RectMaskData : public T::ComponentRecord<RectMaskData, Torvane::Platform::UI::RectMask> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(RectMaskData, T::ComponentData, "Common.Quarn.Templates.RectMaskData", "Torvane.Client");

}  // namespace Common::Quarn::Templates
