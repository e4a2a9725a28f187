#pragma once
// A toggle: a click flips IsOn and reports the new value.
#include "platform_ui/EventHandlers.h"
#include "platform_ui/Selectable.h"
#include "platform_ui/UiEvent.h"

namespace Torvane::Platform::UI {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> OnValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    OnValueChanged.Invoke(on);
  }
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) SetIsOn(!isOn_);
  }

 private:
  bool isOn_ = false;
};

}  // namespace Torvane::Platform::UI
