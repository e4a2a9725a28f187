#pragma once
// The stored form of a button (its click handlers are set by the view that finds it).
#include "platform_templates/ComponentData.h"
#include "platform_ui/Button.h"

namespace Torvane::Platform::Templates {

class ButtonData : public ComponentRecord<ButtonData, UI::Button> {
 public:
  bool Interactable = true;

  void Apply(UI::Button& button) const { button.Interactable = Interactable; }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Interactable", &ButtonData::Interactable);
  }
};
TORVANE_RECORD(ButtonData, ComponentData, "Torvane.Platform.Templates.ButtonData", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
