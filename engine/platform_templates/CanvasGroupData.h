/*
 * Keeps a canvas group's four settings as a record: Reflect ties each to its stored name, and the
 * inherited AddTo makes the component, then has Apply copy them onto it.
 */
#pragma once
// The stored form of a fading group.
#include "platform_templates/ComponentData.h"
#include "platform_ui/CanvasGroup.h"

namespace Torvane::Platform::Templates {

class CanvasGroupData : public ComponentRecord<CanvasGroupData, UI::CanvasGroup> {
 public:
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;
  bool IgnoreParentGroups = false;

  // AddTo finds this by name through the derived type; under another name the base's empty Apply
  // would run and the settings be dropped.
  void Apply(UI::CanvasGroup& group) const {
    group.Alpha = Alpha;
    group.Interactable = Interactable;
    group.BlocksRaycasts = BlocksRaycasts;
    group.IgnoreParentGroups = IgnoreParentGroups;
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Alpha", &CanvasGroupData::Alpha);
    v.Field("Interactable", &CanvasGroupData::Interactable);
    v.Field("BlocksRaycasts", &CanvasGroupData::BlocksRaycasts);
    v.Field("IgnoreParentGroups", &CanvasGroupData::IgnoreParentGroups);
  }
};
TORVANE_RECORD(CanvasGroupData, ComponentData, "Torvane.Platform.Templates.CanvasGroupData", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
