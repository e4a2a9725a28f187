#pragma once
// A path found for a unit: its ends and its tiles in walking order.
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PathFinder {

class FoundPath {
 public:
  CoreGame::Tile StartPoint;
  CoreGame::Tile EndPoint;
  // The tiles of the path in walking order.
  std::vector<CoreGame::Tile> Path;

  // "Tile 1,2 -> Tile 3,4 (3)": start, end and the number of tiles, for debugging output.
  std::string DebugText() const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("StartPoint", &FoundPath::StartPoint);
    v.Field("EndPoint", &FoundPath::EndPoint);
    v.Field("Path", &FoundPath::Path);
  }
};

TORVANE_RECORD(FoundPath, void, "Torvane.CommonsEntity.PathFinder.FoundPath", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PathFinder
