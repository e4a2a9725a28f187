/*
 * Makes the private copy of a territory record through CopyInBlock, telling it the bytes one
 * record takes: its sizeof plus 64.
 */
#include "model/state/map/MapCityTerritoryData.h"

#include "data_keepers/serialize/CopyBlock.h"

namespace Torvane::CommonsEntity::Map {

namespace {
// Room for the record and its control block.
constexpr std::size_t kTerritoryCopyPieceBytes = sizeof(MapCityTerritoryData) + 64;
}  // namespace

std::shared_ptr<MapCityTerritoryData> MapCityTerritoryData::PrivateCopy(const MapCityTerritoryData& from,
                                                                        Common::IO::Serialize::CopyContext& c) {
  // The size follows the record when members are added, but sizeof leaves out heap memory that
  // members own.
  return Common::IO::Serialize::CopyInBlock<MapCityTerritoryData>(from, c, kTerritoryCopyPieceBytes);
}

}  // namespace Torvane::CommonsEntity::Map
