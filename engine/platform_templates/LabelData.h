/*
 * Holds the stored values of a label and hands them to a live UI::Label through Apply. Reflect
 * pairs each member with its stored name, and the record line at the end gives the type the name
 * that a component's "$type" carries.
 */
#pragma once
// The stored form of a label: its text key (the text a text table gives it), or a literal text.
#include <string>

#include "platform_templates/ComponentData.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/UiEnums.h"
#include "platform_ui/Label.h"

namespace Torvane::Platform::Templates {

class LabelData : public ComponentRecord<LabelData, UI::Label> {
 public:
  std::string TextKey;
  std::string Text;
  // White and opaque unless stored, since StoredColor starts with all four parts at 1.
  StoredColor Color;
  float FontSize = 36;
  bool RichText = true;
  bool RaycastTarget = true;
  UI::TextAnchor Alignment = UI::TextAnchor::UpperLeft;
  UI::TextOverflow Overflow = UI::TextOverflow::Overflow;
  float LineSpacing = 1;
  bool BestFit = false;
  float MinFontSize = 10;
  float MaxFontSize = 72;

  // Const because a loaded template shares one record among all its instances.
  void Apply(UI::Label& label) const;

  // The strings are the keys in template files, so renaming one makes files with the old key fail
  // to load.
  template <class V>
  static void Reflect(V& v) {
    v.Field("TextKey", &LabelData::TextKey);
    v.Field("Text", &LabelData::Text);
    v.Field("Color", &LabelData::Color);
    v.Field("FontSize", &LabelData::FontSize);
    v.Field("RichText", &LabelData::RichText);
    v.Field("RaycastTarget", &LabelData::RaycastTarget);
    v.Field("Alignment", &LabelData::Alignment);
    v.Field("Overflow", &LabelData::Overflow);
    v.Field("LineSpacing", &LabelData::LineSpacing);
    v.Field("BestFit", &LabelData::BestFit);
    v.Field("MinFontSize", &LabelData::MinFontSize);
    v.Field("MaxFontSize", &LabelData::MaxFontSize);
  }
};
TORVANE_RECORD(LabelData, ComponentData, "Torvane.Platform.Templates.LabelData", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
