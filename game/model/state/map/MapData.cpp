/*
 * Instantiates the dictionary types of the map's tables once, as the counterpart of the extern
 * template declarations that end the header. The two lists must name the same types: an extern
 * line without its definition here can fail at link time.
 */
#include "model/state/map/MapData.h"

// The keepers of MapData's members, compiled once (see the end of MapData.h).
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::int32_t>;
// The path length table: the outer value is itself the dictionary type instantiated just before.
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::int32_t>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::vector<Torvane::CommonsEntity::CoreGame::Tile>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::vector<Torvane::CommonsEntity::CoreGame::Tile>>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::shared_ptr<Torvane::CommonsEntity::Map::MapCityTerritoryData>>;
