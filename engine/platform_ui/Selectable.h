#pragma once
// Base of the UI controls: whether the control reacts, also through enclosing fading groups.
#include "platform/Component.h"

namespace Torvane::Platform::UI {

class Selectable : public Component {
 public:
  bool Interactable = true;
  bool IsInteractable() const;
};

}  // namespace Torvane::Platform::UI
