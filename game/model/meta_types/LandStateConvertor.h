#pragma once
// Conversions between a saved land and the match map it is played on.
#include <memory>

namespace Torvane::CommonsEntity::Lands {
class MapLandData;
}
namespace Torvane::CommonsEntity::Map {
class MapData;
}

namespace Torvane::CoreGameLogic::LandsRules {

struct LandStateConvertor {
  // A new map of the land's size, preset, seat count and raid spots; each path tile once; a
  // Width x Height grid of DeepWater cells in which every land cell is placed at its (X, Y).
  // Cities and capitals stay empty: the raid set-up places the land's cities itself. A land
  // cell outside the grid fails with std::out_of_range.
  static std::shared_ptr<CommonsEntity::Map::MapData> LandMapToGameMap(const CommonsEntity::Lands::MapLandData& land);
};

}  // namespace Torvane::CoreGameLogic::LandsRules
