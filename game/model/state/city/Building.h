#pragma once
// A building on one tile of a city's territory.
#include <cstdint>
#include <memory>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Sentinel.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class Building {
 public:
  Common::Guid Id;
  Tile Position;
  CoreGameEnums::BuildingTypeEnum TypeBuilding = CoreGameEnums::BuildingTypeEnum::None;
  Common::Guid CityId;
  CoreGame::PlayerId PlayerId;
  // Food the building yielded when it was built.
  std::int32_t FoodPerCreate = 0;

  // The shared building with the empty id that stands for a missing building (read-only, see
  // Sentinel).
  static const std::shared_ptr<Building>& None();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Building::Id);
    v.Field("Position", &Building::Position);
    v.Field("TypeBuilding", &Building::TypeBuilding);
    v.Field("CityId", &Building::CityId);
    v.Field("PlayerId", &Building::PlayerId);
    v.Field("FoodPerCreate", &Building::FoodPerCreate);
  }
};

TORVANE_RECORD(Building, void, "Torvane.CommonsEntity.CoreGame.Building", "Torvane.CommonsEntity");

struct BuildingExt {
  // True for an empty reference and for Building::None().
  static bool IsNull(const Building* building) { return building == nullptr || building == Building::None().get(); }
  static bool IsNull(const std::shared_ptr<Building>& building) { return IsNull(building.get()); }
};

}  // namespace Torvane::CommonsEntity::CoreGame
