/*
 * Ties a list of units to the attacking player and tribe in one serializable record.
 */
#pragma once
// The army a player sends against a land.
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/TribesEnum.h"
#include "model/meta_types/UnitTypeWithLevel.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::Lands::Army {

class AttackRaidArmyData {
 public:
  CoreGame::PlayerId AttackerId;
  // Stays Non until the code that fills the record sets it.
  CoreGame::TribesEnum AttackerTribe = CoreGame::TribesEnum::Non;
  // Shared pointers, so a copy of this record refers to the same unit objects.
  std::vector<std::shared_ptr<UnitInstance>> Units;

  template <class V>
  static void Reflect(V& v) {
    v.Field("AttackerId", &AttackRaidArmyData::AttackerId);
    v.Field("AttackerTribe", &AttackRaidArmyData::AttackerTribe);
    v.Field("Units", &AttackRaidArmyData::Units);
  }
};
TORVANE_RECORD(AttackRaidArmyData, void, "Torvane.CommonsEntity.Lands.Army.AttackRaidArmyData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands::Army
