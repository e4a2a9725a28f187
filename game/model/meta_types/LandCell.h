/*
 * Describes one cell as plain values that visitors reach through Reflect. LandStateConvertor turns
 * such a cell into a match cell, using the coordinates to place it and copying the other members
 * across.
 */
#pragma once
// One map cell of a saved land, with its coordinates; the other members mirror the match cell.
#include <cstdint>

#include "data_keepers/serialize/Record.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"

namespace Torvane::CommonsEntity::Lands {

class LandCell {
 public:
  // Zero-based grid position. The cell carries it because the land keeps its cells in a flat list;
  // a converted match cell gets its place from the grid instead.
  std::int32_t X = 0;
  std::int32_t Y = 0;
  // Starts as Unknown, so a cell whose terrain was never filled in stays distinguishable from one
  // with a chosen terrain.
  Map::TerrainTypeEnum TerrainTypeCell = Map::TerrainTypeEnum::Unknown;
  Map::EnviromentResourceTypeEnum EnviromentResourceType = Map::EnviromentResourceTypeEnum::None;
  Map::ResourceTypeEnum ResourceType = Map::ResourceTypeEnum::None;
  std::int32_t DecorationId = 0;
  std::int32_t DecorationAngle = 0;
  float Height = 0.0f;
  bool HaveRoad = false;

  template <class V>
  static void Reflect(V& v) {
    v.Field("X", &LandCell::X);
    v.Field("Y", &LandCell::Y);
    v.Field("TerrainTypeCell", &LandCell::TerrainTypeCell);
    v.Field("EnviromentResourceType", &LandCell::EnviromentResourceType);
    v.Field("ResourceType", &LandCell::ResourceType);
    v.Field("DecorationId", &LandCell::DecorationId);
    v.Field("DecorationAngle", &LandCell::DecorationAngle);
    v.Field("Height", &LandCell::Height);
    v.Field("HaveRoad", &LandCell::HaveRoad);
  }
};
TORVANE_RECORD(LandCell, void, "Torvane.CommonsEntity.Lands.LandCell", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands
