#pragma once
// Queries and building management of a city.
#include <memory>

#include "model/settings/RangeEntity.h"
#include "model/state/city/City.h"

namespace Torvane::CommonsEntity::CoreGame {

struct CityExtension {
  // True for an empty reference and for City::None().
  static bool IsNull(const City* city) { return city == nullptr || city == City::None().get(); }
  static bool IsNull(const std::shared_ptr<City>& city) { return IsNull(city.get()); }
  // A new range 1..1.
  static std::shared_ptr<GameSettings::RangeEntity> GetSmallRange(const City&) {
    return std::make_shared<GameSettings::RangeEntity>(1, 1);
  }
  // A new range 1..2.
  static std::shared_ptr<GameSettings::RangeEntity> GetLargeRange(const City&) {
    return std::make_shared<GameSettings::RangeEntity>(1, 2);
  }
};

struct CityBuildingExtension {
  // Sets the building's CityId, then adds it under its Id (a present id fails with
  // std::invalid_argument).
  static void AddBuilding(City& city, const std::shared_ptr<Building>& building);
  // Remove by id; an absent id changes nothing.
  static void RemoveBuilding(City& city, const Building& building) { RemoveBuilding(city, building.Id); }
  static void RemoveBuilding(City& city, const Common::Guid& buildingId);
  // The building with that id, or null.
  static std::shared_ptr<Building> GetBuilding(const City& city, const Common::Guid& buildingId);
  // The first building, in the order of Buildings, standing on the tile; or null.
  static std::shared_ptr<Building> GetBuilding(const City& city, const Tile& tile);
};

}  // namespace Torvane::CommonsEntity::CoreGame
