/*
 * Stores the anchors, pivot, size, position and scale of a rect transform as small vector records,
 * which Apply hands to the live one.
 */
#pragma once
// The stored form of a rect transform.
#include "platform_templates/ComponentData.h"
#include "platform_templates/StoredValues.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::Templates {

class RectTransformData : public ComponentRecord<RectTransformData, UI::RectTransform> {
 public:
  // Anchors and pivot start at the middle, 0.5 on both axes.
  StoredVector2 AnchorMin{0.5f, 0.5f};
  StoredVector2 AnchorMax{0.5f, 0.5f};
  StoredVector2 Pivot{0.5f, 0.5f};
  StoredVector2 SizeDelta{100, 100};
  // Starts at 0, 0, the default of StoredVector2.
  StoredVector2 AnchoredPosition;
  // Set to 1 explicitly, because the vector's own default of 0 would shrink the object to nothing.
  StoredVector2 Scale{1, 1};

  void Apply(UI::RectTransform& rect) const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("AnchorMin", &RectTransformData::AnchorMin);
    v.Field("AnchorMax", &RectTransformData::AnchorMax);
    v.Field("Pivot", &RectTransformData::Pivot);
    v.Field("SizeDelta", &RectTransformData::SizeDelta);
    v.Field("AnchoredPosition", &RectTransformData::AnchoredPosition);
    v.Field("Scale", &RectTransformData::Scale);
  }
};
TORVANE_RECORD(RectTransformData, ComponentData, "Torvane.Platform.Templates.RectTransformData", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
