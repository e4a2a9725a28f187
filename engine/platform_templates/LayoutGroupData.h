/*
 * Stores the settings of row and column layout groups. Both records inherit one set of fields,
 * list them through the same Reflect and pass their live group to the same FillGroup, so they
 * differ only in the component they stand for and in their registered name.
 */
#pragma once
// The stored forms of the row and column layout groups.
#include "platform_templates/ComponentData.h"
#include "platform_templates/UiEnums.h"
#include "platform_ui/LayoutGroup.h"

namespace Torvane::Platform::Templates {

// The fields both groups store.
struct LayoutGroupFields {
  // Left, right, top, bottom.
  std::vector<float> Padding;
  float Spacing = 0;
  UI::TextAnchor ChildAlignment = UI::TextAnchor::UpperLeft;
  bool ChildControlWidth = true;
  bool ChildControlHeight = true;
  bool ChildForceExpandWidth = true;
  bool ChildForceExpandHeight = true;

  // Takes the common base of both live groups, which lets one body serve the two Apply methods.
  void FillGroup(UI::LayoutGroup& group) const;

  // The member pointers belong to this struct; they convert to pointers into either record, as
  // both derive from it.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Padding", &LayoutGroupFields::Padding);
    v.Field("Spacing", &LayoutGroupFields::Spacing);
    v.Field("ChildAlignment", &LayoutGroupFields::ChildAlignment);
    v.Field("ChildControlWidth", &LayoutGroupFields::ChildControlWidth);
    v.Field("ChildControlHeight", &LayoutGroupFields::ChildControlHeight);
    v.Field("ChildForceExpandWidth", &LayoutGroupFields::ChildForceExpandWidth);
    v.Field("ChildForceExpandHeight", &LayoutGroupFields::ChildForceExpandHeight);
  }
};

class HorizontalLayoutGroupData : public ComponentRecord<HorizontalLayoutGroupData, UI::HorizontalLayoutGroup>,
                                  public LayoutGroupFields {
 public:
  // The parameter is the concrete group type named in ComponentRecord; the call narrows it to the
  // shared base.
  void Apply(UI::HorizontalLayoutGroup& group) const { FillGroup(group); }
  template <class V>
  static void Reflect(V& v) {
    // A setting added to LayoutGroupFields::Reflect reaches both records without a change here.
    LayoutGroupFields::Reflect(v);
  }
};
TORVANE_RECORD(HorizontalLayoutGroupData, ComponentData, "Torvane.Platform.Templates.HorizontalLayoutGroupData",
               "Torvane.Platform");

class VerticalLayoutGroupData : public ComponentRecord<VerticalLayoutGroupData, UI::VerticalLayoutGroup>,
                                public LayoutGroupFields {
 public:
  void Apply(UI::VerticalLayoutGroup& group) const { FillGroup(group); }
  template <class V>
  static void Reflect(V& v) {
    LayoutGroupFields::Reflect(v);
  }
};
TORVANE_RECORD(VerticalLayoutGroupData, ComponentData, "Torvane.Platform.Templates.VerticalLayoutGroupData",
               "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
