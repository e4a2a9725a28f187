#pragma once
// What the menus' stored forms stand on: the helpers of the popups' records, and the stored form
// of a toggle (the engine's templates have none), which the navigation bar's tabs are.
#include "match_popups/PopupRecord.h"
#include "platform/Vector2.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"

namespace Torvane::Quarn::View::Menus::Data {

namespace T = Torvane::Platform::Templates;
using Ref = T::TemplateReference;

class ToggleData : public T::ComponentRecord<ToggleData, Torvane::Platform::UI::Toggle> {
 public:
  bool Interactable = true;
  bool IsOn = false;

  void Apply(Torvane::Platform::UI::Toggle& toggle) const {
    toggle.Interactable = Interactable;
    toggle.SetIsOnWithoutNotify(IsOn);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Interactable", &ToggleData::Interactable);
    v.Field("IsOn", &ToggleData::IsOn);
  }
};
TORVANE_RECORD(ToggleData, T::ComponentData, "Torvane.Quarn.View.Menus.ToggleData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
