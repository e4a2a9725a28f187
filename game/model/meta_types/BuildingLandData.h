/*
 * Carries a building's id, tile, type and one food number as a plain record with no behaviour
 * beyond Reflect.
 */
#pragma once
// One building of a saved land's city.
#include <cstdint>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Lands {

class BuildingLandData {
 public:
  Common::Guid Id;
  CoreGame::Tile Position;
  // The empty braces set the underlying value to 0, whether or not an enumerator has it; without
  // them it could be indeterminate.
  CoreGame::CoreGameEnums::BuildingTypeEnum TypeBuilding{};
  std::int32_t FoodPerCreate = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &BuildingLandData::Id);
    v.Field("Position", &BuildingLandData::Position);
    v.Field("TypeBuilding", &BuildingLandData::TypeBuilding);
    v.Field("FoodPerCreate", &BuildingLandData::FoodPerCreate);
  }
};
TORVANE_RECORD(BuildingLandData, void, "Torvane.CommonsEntity.Lands.BuildingLandData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands
