/*
 * Holds the helpers for a model's look: a short scale pulse, the switch between normal and dark
 * palette, and the choice of a terrain family.
 */
#include "map_scene/TileLayersShared.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::Map::TerrainTypeEnum;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

void Pulse(SceneObject& model) {
  auto& t = model.GetTransform();
  // Read before the enlargement, since the tween has to end at this scale and not at 1.12 times
  // it.
  const Vector3 scale = t.LocalScale();
  t.SetLocalScale(scale * 1.12f);
  Tweens::ScaleTo(t, scale, 0.25f);
}

void SetTint(SceneObject& model, Platform::Color tint) {
  auto* r = model.GetComponent<Platform::Render::MeshRenderer>();
  if (r == nullptr) return;
  // Out of sight a model takes the darker palette; anything else is tinted.
  const bool dark = tint == kOutOfSightTint || tint == kOutOfSightWaterTint;
  // Setting texture and colour together lets an ordinary tint undo an earlier darkening. The two
  // out-of-sight tints give the same result: dark palette, white colour.
  r->Material.SetTexture(Platform::Render::Material::MainTexture, std::string(dark ? MapKit::DarkPalette : MapKit::Palette));
  r->Material.SetColor(Platform::Render::Material::MainColor, dark ? Platform::Color::White() : tint);
}

TerrainFamily FamilyOf(TerrainTypeEnum terrain) {
  switch (terrain) {
    case TerrainTypeEnum::Winter: return TerrainFamily::Frozen;
    case TerrainTypeEnum::Tundra: return TerrainFamily::Tundra;
    case TerrainTypeEnum::Grassland: return TerrainFamily::Grassland;
    case TerrainTypeEnum::Desert: return TerrainFamily::Desert;
    case TerrainTypeEnum::Rocky: return TerrainFamily::Rocky;
    case TerrainTypeEnum::ShallowWater:
    // Water shares the Tundra family; Void and Unknown fall through to the exception.
    case TerrainTypeEnum::DeepWater: return TerrainFamily::Tundra;
    default: throw std::runtime_error("Unsupported terrain type");
  }
}

}  // namespace Torvane::Quarn::Game::MapRender
