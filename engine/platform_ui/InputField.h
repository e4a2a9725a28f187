#pragma once
// A one-line text entry. A click focuses it; typed text arrives through Type. Editing ends,
// reporting OnEndEdit with the text, when Return is pressed, when another element is pressed,
// or on EndEdit.
#include <string>

#include "platform_ui/EventHandlers.h"
#include "platform_ui/Selectable.h"
#include "platform_ui/UiEvent.h"

namespace Torvane::Platform::UI {

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
 public:
  UiEvent<const std::string&> OnValueChanged;
  UiEvent<const std::string&> OnEndEdit;
  int CharacterLimit = 0;  // 0: none (counted in bytes of UTF-8)

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
  bool IsFocused() const { return focused_; }
  // Appends typed text while focused.
  void Type(const std::string& typed);
  void EndEdit();

  void Update() override;
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) focused_ = true;
  }
  void OnDeselect(PointerEventData&) override { EndEdit(); }
  void OnDisable() override { focused_ = false; }

 private:
  std::string text_;
  bool focused_ = false;
};

}  // namespace Torvane::Platform::UI
