/*
 * Keeps the chosen index in step with the option list: -1 exactly when the list is empty,
 * otherwise a valid position. Each change ends by refreshing the caption.
 */
#include "platform_ui/Dropdown.h"

#include <algorithm>

#include "platform_ui/Label.h"

namespace Torvane::Platform::UI {

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = -1;
  RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  // The first options select index 0 without invoking OnValueChanged.
  if (value_ < 0 && !options_.empty()) value_ = 0;
  RefreshCaption();
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = options_.empty() ? -1 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  RefreshCaption();
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and reports
  // nothing.
  if (value_ != before) OnValueChanged.Invoke(value_);
}

void Dropdown::Choose(int index) {
  if (IsInteractable()) SetValue(index);
}

void Dropdown::RefreshCaption() {
  if (CaptionText == nullptr) return;
  CaptionText->SetText(value_ >= 0 ? options_[static_cast<std::size_t>(value_)] : std::string());
}

}  // namespace Torvane::Platform::UI
