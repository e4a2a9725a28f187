/*
 * Stores the sizes, priority and ignore flag of a layout element and copies them onto the live
 * element.
 */
#pragma once
// The stored form of a layout element (below 0: no opinion).
#include "platform_templates/ComponentData.h"
#include "platform_ui/LayoutElement.h"

namespace Torvane::Platform::Templates {

class LayoutElementData : public ComponentRecord<LayoutElementData, UI::LayoutElement> {
 public:
  // The defaults are -1 because 0 is a real size: a stored MinWidth of 0 is an opinion, -1 is
  // none.
  float MinWidth = -1, MinHeight = -1;
  float PreferredWidth = -1, PreferredHeight = -1;
  float FlexibleWidth = -1, FlexibleHeight = -1;
  int Priority = 1;
  bool Ignore = false;

  // Copies every field, defaults too, so a value left out of the file still overwrites what the
  // element held.
  void Apply(UI::LayoutElement& e) const {
    e.MinWidth = MinWidth;
    e.MinHeight = MinHeight;
    e.PreferredWidth = PreferredWidth;
    e.PreferredHeight = PreferredHeight;
    e.FlexibleWidth = FlexibleWidth;
    e.FlexibleHeight = FlexibleHeight;
    e.Priority = Priority;
    e.Ignore = Ignore;
  }

  // A new field needs a line here as well as in Apply: one makes it storable, the other makes it
  // take effect.
  template <class V>
  static void Reflect(V& v) {
    v.Field("MinWidth", &LayoutElementData::MinWidth);
    v.Field("MinHeight", &LayoutElementData::MinHeight);
    v.Field("PreferredWidth", &LayoutElementData::PreferredWidth);
    v.Field("PreferredHeight", &LayoutElementData::PreferredHeight);
    v.Field("FlexibleWidth", &LayoutElementData::FlexibleWidth);
    v.Field("FlexibleHeight", &LayoutElementData::FlexibleHeight);
    v.Field("Priority", &LayoutElementData::Priority);
    v.Field("Ignore", &LayoutElementData::Ignore);
  }
};
TORVANE_RECORD(LayoutElementData, ComponentData, "Torvane.Platform.Templates.LayoutElementData", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
