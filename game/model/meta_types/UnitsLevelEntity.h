#pragma once
// The player's level of each unit kind, counted from 0.
#include <cstdint>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::MetaGame {

class UnitsLevelEntity {
 public:
  Common::DataKeepers::OrderedDictionary<CoreGame::CoreGameEnums::UnitTypeEnum, std::int32_t> UnitsData;

  // The stored level of the kind; 0 for a kind without an entry.
  std::int32_t GetLevelUnit(CoreGame::CoreGameEnums::UnitTypeEnum type) const {
    const std::int32_t* level = UnitsData.Find(type);
    return level != nullptr ? *level : 0;
  }
  // Sets the kind's level, overwriting an earlier entry.
  void SetLevelUnit(CoreGame::CoreGameEnums::UnitTypeEnum type, std::int32_t level) { UnitsData.Set(type, level); }
  // One level up; a kind without an entry gets 1.
  void UpgradeUnit(CoreGame::CoreGameEnums::UnitTypeEnum type) { UnitsData.Set(type, GetLevelUnit(type) + 1); }
  // One level down, not below 0; a kind without an entry is left alone.
  void DowngradeUnit(CoreGame::CoreGameEnums::UnitTypeEnum type) {
    if (std::int32_t* level = UnitsData.Find(type)) *level = *level > 0 ? *level - 1 : 0;
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("UnitsData", &UnitsLevelEntity::UnitsData);
  }
};
TORVANE_RECORD(UnitsLevelEntity, void, "Torvane.CommonsEntity.MetaGame.UnitsLevelEntity",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame

// The table of this member is compiled once, in UnitsLevelEntity.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum, std::int32_t>;
