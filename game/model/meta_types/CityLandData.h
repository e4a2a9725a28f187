/*
 * Holds the values of one city as plain public members, with no logic of its own. The tile lists
 * and counters are held by value, while the buildings are separate objects reached through shared
 * pointers. Reflect is the one path by which generic code walks the members, by name and in the
 * order written there.
 */
#pragma once
// One city of a saved land: the plain values of a match city and its buildings.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/meta_types/BuildingLandData.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Lands {

class CityLandData {
 public:
  Common::Guid Id;
  std::int32_t RandomStartIndex = 0;
  std::vector<CoreGame::Tile> Territory;
  std::vector<CoreGame::Tile> ExtendedTerritory;
  CoreGame::Tile Position;
  std::int32_t Level = 0;
  std::int32_t BonusPopulation = 0;
  std::int32_t BonusCoins = 0;
  std::int32_t ConnectionsCount = 0;
  std::int32_t Food = 0;
  // Copying a city copies these pointers, not the buildings: a change to a building made through
  // one copy shows in the other. The tile lists above are duplicated in full.
  std::vector<std::shared_ptr<BuildingLandData>> Buildings;
  std::vector<std::int32_t> UnReceivedRewardOnLevels;
  bool HasWalls = false;
  bool HasMonument = false;

  // A member added to the class stays unseen by visitors until it gets its own Field line here.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &CityLandData::Id);
    v.Field("RandomStartIndex", &CityLandData::RandomStartIndex);
    v.Field("Territory", &CityLandData::Territory);
    v.Field("ExtendedTerritory", &CityLandData::ExtendedTerritory);
    v.Field("Position", &CityLandData::Position);
    v.Field("Level", &CityLandData::Level);
    v.Field("BonusPopulation", &CityLandData::BonusPopulation);
    v.Field("BonusCoins", &CityLandData::BonusCoins);
    v.Field("ConnectionsCount", &CityLandData::ConnectionsCount);
    v.Field("Food", &CityLandData::Food);
    v.Field("Buildings", &CityLandData::Buildings);
    v.Field("UnReceivedRewardOnLevels", &CityLandData::UnReceivedRewardOnLevels);
    v.Field("HasWalls", &CityLandData::HasWalls);
    v.Field("HasMonument", &CityLandData::HasMonument);
  }
};
TORVANE_RECORD(CityLandData, void, "Torvane.CommonsEntity.Lands.CityLandData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands
