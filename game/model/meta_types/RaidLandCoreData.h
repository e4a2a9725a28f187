#pragma once
// A saved land that a raid is played on: its cities, its map (none until set), the owner's
// statistics and unit levels.
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/meta_types/CityLandData.h"
#include "model/meta_types/LandStatistic.h"
#include "model/meta_types/MapLandData.h"
#include "model/meta_types/UnitsLevelEntity.h"

namespace Torvane::CommonsEntity::Lands {

class RaidLandCoreData {
 public:
  std::vector<std::shared_ptr<CityLandData>> Cities;
  std::shared_ptr<MapLandData> Map;
  std::shared_ptr<LandStatistic> StateStatistic = Common::IO::Serialize::MakeRecord<LandStatistic>();
  std::shared_ptr<MetaGame::UnitsLevelEntity> UnitsLevels =
      Common::IO::Serialize::MakeRecord<MetaGame::UnitsLevelEntity>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Cities", &RaidLandCoreData::Cities);
    v.Field("Map", &RaidLandCoreData::Map);
    v.Field("StateStatistic", &RaidLandCoreData::StateStatistic);
    v.Field("UnitsLevels", &RaidLandCoreData::UnitsLevels);
  }
};
TORVANE_RECORD(RaidLandCoreData, void, "Torvane.CommonsEntity.Lands.RaidLandCoreData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands
