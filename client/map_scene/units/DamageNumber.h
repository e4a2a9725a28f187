#pragma once
#include "map_scene/MapCommonRenderer.h"
#include "platform/Component.h"

namespace Torvane::Quarn::Game::MapRender::Units {

// A damage number over a unit: "-N" in the owner's colour rising 1.5 over 0.5 s, then gone.
class DamageNumber : public Platform::Component {
 public:
  float rise = 1.5f;
  float duration = 0.5f;
  void Bind(int damage, int playerIndex);
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
