#pragma once
// A choice among texts. Value is the chosen index (-1 with no options); choosing another one
// reports it. The caption label, when set, shows the chosen text.
#include <string>
#include <vector>

#include "platform_ui/Selectable.h"
#include "platform_ui/UiEvent.h"

namespace Torvane::Platform::UI {

class Label;

class Dropdown : public Selectable {
 public:
  UiEvent<int> OnValueChanged;
  Label* CaptionText = nullptr;

  const std::vector<std::string>& Options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  int Value() const { return value_; }
  // Clamps to the options and reports a change.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // A user's choice from the open list: ignored while not interactable.
  void Choose(int index);

 private:
  void RefreshCaption();
  std::vector<std::string> options_;
  int value_ = -1;
};

}  // namespace Torvane::Platform::UI
