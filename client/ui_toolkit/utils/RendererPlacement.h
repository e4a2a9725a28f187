#pragma once
// QuarnHelper::SetXY for the scene's renderers: the world bounds of a sprite renderer (its
// sprite's pixel size over its pixels per unit) or a mesh renderer (a generated shape is a unit
// box; a mesh file is taken as one too), scaled by the object's world scale. Header only, for
// the code that draws with platform_render.
#include <cmath>

#include "platform/Transform.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/SpriteRenderer.h"
#include "ui_toolkit/utils/QuarnHelper.h"

namespace Common::Quarn::Utils {

inline Torvane::Platform::Vector2 WorldBoundsSize(const Torvane::Platform::Render::SpriteRenderer& renderer) {
  const auto scale = renderer.Object().GetTransform().LossyScale();
  if (!renderer.Sprite || renderer.PixelsPerUnit <= 0) return {0, 0};
  return {std::abs(renderer.Sprite->Size.x / renderer.PixelsPerUnit * scale.x),
          std::abs(renderer.Sprite->Size.y / renderer.PixelsPerUnit * scale.y)};
}

inline Torvane::Platform::Vector2 WorldBoundsSize(const Torvane::Platform::Render::MeshRenderer& renderer) {
  const auto scale = renderer.Object().GetTransform().LossyScale();
  return {std::abs(scale.x), std::abs(scale.y)};
}

template <class R>
  requires requires(const R& r) { WorldBoundsSize(r); }
void SetXY(R& renderer, float x, float y, SpriteAlignment alignment = SpriteAlignment::TopLeft) {
  QuarnHelper::SetXY(renderer.Object().GetTransform(), WorldBoundsSize(renderer), x, y, alignment);
}

template <class R>
  requires requires(const R& r) { WorldBoundsSize(r); }
void SetXY(R& renderer, Torvane::Platform::Vector2 position, SpriteAlignment alignment = SpriteAlignment::TopLeft) {
  SetXY(renderer, position.x, position.y, alignment);
}

}  // namespace Common::Quarn::Utils
