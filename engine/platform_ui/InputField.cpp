/*
 * Typed text goes through SetText, which cuts it to the limit and reports only real changes;
 * EndEdit clears the focus before it reports, so ending again, even from a handler, does nothing.
 */
#include "platform_ui/InputField.h"

#include "platform/Engine.h"

namespace Torvane::Platform::UI {

void InputField::SetText(std::string text) {
  if (CharacterLimit > 0 && text.size() > static_cast<std::size_t>(CharacterLimit)) text.resize(static_cast<std::size_t>(CharacterLimit));
  if (text == text_) return;
  text_ = std::move(text);
  OnValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
  if (focused_) SetText(text_ + typed);
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  OnEndEdit.Invoke(text_);
}

void InputField::Update() {
  if (focused_ && Host().GetInput().GetKeyDown(KeyCode::Return)) EndEdit();
}

}  // namespace Torvane::Platform::UI
