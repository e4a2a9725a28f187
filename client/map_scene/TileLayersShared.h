#pragma once
// What the tile layers and the map's other models share: the tints of tiles out of sight, the
// pulse of a tapped model, the terrain family of a cell.
#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

// The darker tints of models on explored tiles that are out of sight.
inline constexpr Platform::Color kOutOfSightTint{0.5f, 0.5f, 0.56f, 1};
inline constexpr Platform::Color kOutOfSightWaterTint{0.45f, 0.5f, 0.62f, 1};
void SetTint(Platform::SceneObject& model, Platform::Color tint);
// The short scale pulse of a tapped or selected model.
void Pulse(Platform::SceneObject& model);

// The terrain family of a cell; throws "Unsupported terrain type" for Void and Unknown.
TerrainFamily FamilyOf(CommonsEntity::Map::TerrainTypeEnum terrain);

// Shallow or deep water.
inline bool IsWater(CommonsEntity::Map::TerrainTypeEnum t) {
  return t == CommonsEntity::Map::TerrainTypeEnum::ShallowWater || t == CommonsEntity::Map::TerrainTypeEnum::DeepWater;
}

}  // namespace Torvane::Quarn::Game::MapRender
