/*
 * Scales each frame's turn by its duration: 0.02 seconds at speed 30 gives 0.6 degrees.
 */
#include "menus/AutoRotate.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace Torvane::Quarn::View::Menus {

void AutoRotate::Update() {
  const float step = Host().DeltaTime() * m_Speed;
  GetTransform().Rotate({step, step, 0});
}

}  // namespace Torvane::Quarn::View::Menus
