#pragma once
// A button: a click on it runs OnClick while it is interactable.
#include "platform_ui/EventHandlers.h"
#include "platform_ui/Selectable.h"
#include "platform_ui/UiEvent.h"

namespace Torvane::Platform::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> OnClick;
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) OnClick.Invoke();
  }
};

}  // namespace Torvane::Platform::UI
