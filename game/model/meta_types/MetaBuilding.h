/*
 * Describes one base building as a plain record and gives the serializer what it needs to store
 * it: Reflect lists the fields, and the macros register the record and its kind enum under full
 * type names. The record does not tie its upgrade flag to the two dates, so code that changes one
 * has to set the others itself.
 */
#pragma once
// One building of the player's base (fortress, harbour or ship): the level it has reached and
// the upgrade under way, if any.
#include <cstdint>

#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::MetaGame::MetaBuildings {

enum class MetaBuildingTypeEnum : std::int32_t { None = 0, Fortress = 1, Harbor = 2, Ship = 3 };
TORVANE_ENUM(MetaBuildingTypeEnum, "Torvane.CommonsEntity.MetaGame.MetaBuildings.MetaBuildingTypeEnum",
             "Torvane.CommonsEntity", {MetaBuildingTypeEnum::None, "None"},
             {MetaBuildingTypeEnum::Fortress, "Fortress"}, {MetaBuildingTypeEnum::Harbor, "Harbor"},
             {MetaBuildingTypeEnum::Ship, "Ship"});

class MetaBuilding {
 public:
  std::int32_t Level = 0;
  bool IsUpgradeNow = false;
  Common::DateTime DateStartUpgrade;
  Common::DateTime DateEndUpgrade;

  // Reflect is static and hands over member pointers, so it needs no building at hand; a field
  // left out here would stay invisible to the visitor.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Level", &MetaBuilding::Level);
    v.Field("IsUpgradeNow", &MetaBuilding::IsUpgradeNow);
    v.Field("DateStartUpgrade", &MetaBuilding::DateStartUpgrade);
    v.Field("DateEndUpgrade", &MetaBuilding::DateEndUpgrade);
  }
};
TORVANE_RECORD(MetaBuilding, void, "Torvane.CommonsEntity.MetaGame.MetaBuildings.MetaBuilding",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame::MetaBuildings
