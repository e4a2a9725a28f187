#pragma once
// One building of the player's base (fortress, harbour or ship): the level it has reached.
#include <cstdint>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::MetaGame::MetaBuildings {

class MetaBuilding {
 public:
  std::int32_t Level = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Level", &MetaBuilding::Level);
  }
};
TORVANE_RECORD(MetaBuilding, void, "Torvane.CommonsEntity.MetaGame.MetaBuildings.MetaBuilding",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame::MetaBuildings
