/*
 * Bundles three building records into one serializable record. A MetaBuilding does not say which
 * kind it is, so the member it sits in is what tells fortress, harbour and ship apart.
 */
#pragma once
// The buildings of the player's base: fortress, harbour and ship, each made at level 0.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/meta_types/MetaBuilding.h"

namespace Torvane::CommonsEntity::MetaGame::MetaBuildings {

class MetaBuildingsEntity {
 public:
  // Copying the entity copies only these shared pointers, so both copies then refer to the same
  // buildings.
  std::shared_ptr<MetaBuilding> Fortress = Common::IO::Serialize::MakeRecord<MetaBuilding>();
  std::shared_ptr<MetaBuilding> Harbor = Common::IO::Serialize::MakeRecord<MetaBuilding>();
  std::shared_ptr<MetaBuilding> Ship = Common::IO::Serialize::MakeRecord<MetaBuilding>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Fortress", &MetaBuildingsEntity::Fortress);
    v.Field("Harbor", &MetaBuildingsEntity::Harbor);
    v.Field("Ship", &MetaBuildingsEntity::Ship);
  }
};
TORVANE_RECORD(MetaBuildingsEntity, void, "Torvane.CommonsEntity.MetaGame.MetaBuildings.MetaBuildingsEntity",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame::MetaBuildings
