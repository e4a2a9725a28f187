#pragma once
// The raid units a player owns and the crates waiting to be opened.
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/Record.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/UnitTypeWithLevel.h"

namespace Torvane::CommonsEntity::MetaGame {

class RaidUnitsPool {
 public:
  static constexpr char ItemSeparator = ',';
  Common::DataKeepers::ObsList<std::shared_ptr<UnitInstance>> Units;

  void AddUnits(const std::vector<std::shared_ptr<UnitInstance>>& units);
  // Removes the first unit of each id, in order; at the first id not found stops and answers
  // false (the units removed before it stay removed).
  bool RemoveUnits(const std::vector<Common::Guid>& ids);
  void Sync(const RaidUnitsPool& other);

  template <class V>
  static void Reflect(V& v) {
    v.Field("Units", &RaidUnitsPool::Units);
  }
};
TORVANE_RECORD(RaidUnitsPool, void, "Torvane.CommonsEntity.MetaGame.RaidUnitsPool", "Torvane.CommonsEntity");

class CratePool {
 public:
  std::vector<std::shared_ptr<RewardContainers::Crate>> Values;

  void AddCrate(std::shared_ptr<RewardContainers::Crate> crate) { Values.push_back(std::move(crate)); }
  void AddCrateList(const std::vector<std::shared_ptr<RewardContainers::Crate>>& crates) {
    Values.insert(Values.end(), crates.begin(), crates.end());
  }
  // Takes out the first crate of the id; a new crate of kind None when there is none.
  std::shared_ptr<RewardContainers::Crate> OpenCrate(const Common::Guid& id);
  void Sync(const CratePool& other) { Values = other.Values; }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Values", &CratePool::Values, Common::IO::Serialize::Member::ReadOnly);
  }
};
TORVANE_RECORD(CratePool, void, "Torvane.CommonsEntity.MetaGame.CratePool", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
