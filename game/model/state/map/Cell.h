#pragma once
// What lies on one tile of the map: terrain, environment resource, resource, decoration,
// height and road.
#include <cstdint>
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"

namespace Torvane::CommonsEntity::Map {

class Cell {
 public:
  TerrainTypeEnum TerrainTypeCell = TerrainTypeEnum::Unknown;
  EnviromentResourceTypeEnum EnviromentResourceType = EnviromentResourceTypeEnum::None;
  ResourceTypeEnum ResourceType = ResourceTypeEnum::None;
  std::int32_t DecorationId = 0;
  // Rotation of the decoration about the vertical axis, in degrees.
  std::int32_t DecorationAngle = 0;
  float Height = 0.0f;
  bool HaveRoad = false;

  // The shared empty cell (terrain Unknown) that stands for a missing cell.
  static const std::shared_ptr<Cell>& None();

  // Copies every member except DecorationAngle into `target`.
  void CopyTo(Cell& target) const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TerrainTypeCell", &Cell::TerrainTypeCell);
    v.Field("EnviromentResourceType", &Cell::EnviromentResourceType);
    v.Field("ResourceType", &Cell::ResourceType);
    v.Field("DecorationId", &Cell::DecorationId);
    v.Field("DecorationAngle", &Cell::DecorationAngle);
    v.Field("Height", &Cell::Height);
    v.Field("HaveRoad", &Cell::HaveRoad);
  }
};

TORVANE_RECORD(Cell, void, "Torvane.CommonsEntity.Map.Cell", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Map
