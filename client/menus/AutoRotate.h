#pragma once
// Turns its object every frame by the frame's time times `m_Speed` degrees about its own X axis
// and by as much about its Y axis: a slow tumble for a decoration.
#include "menus/MenuRecord.h"
#include "platform/Component.h"

namespace Torvane::Quarn::View::Menus {

class AutoRotate final : public Platform::Component {
 public:
  float m_Speed = 30;
  void Update() override;
};

}  // namespace Torvane::Quarn::View::Menus
