#pragma once
// The territory a city on a given tile starts with, and the wider ring it may claim.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::Map {

class MapCityTerritoryData {
 public:
  CoreGame::TileSet BaseTerritory;
  CoreGame::TileSet ExtendedTerritory;

  // A private copy (see data_keepers/serialize/CopyBlock.h) in the copy's shared piece of memory.
  static std::shared_ptr<MapCityTerritoryData> PrivateCopy(const MapCityTerritoryData& from,
                                                           Common::IO::Serialize::CopyContext& c);

  // After a read or a copy: the territories are indexed.
  void OnDeserialized() {
    BaseTerritory.Reindex();
    ExtendedTerritory.Reindex();
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("BaseTerritory", &MapCityTerritoryData::BaseTerritory);
    v.Field("ExtendedTerritory", &MapCityTerritoryData::ExtendedTerritory);
  }
};

TORVANE_RECORD(MapCityTerritoryData, void, "Torvane.CommonsEntity.Map.MapCityTerritoryData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Map
