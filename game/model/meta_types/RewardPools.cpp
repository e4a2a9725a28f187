/*
 * Changes the contents of the unit and crate pools by linear search on ids, sharing the stored
 * objects through pointers instead of cloning them.
 */
#include "model/meta_types/RewardPools.h"

namespace Torvane::CommonsEntity::MetaGame {

void RaidUnitsPool::AddUnits(const std::vector<std::shared_ptr<UnitInstance>>& units) {
  for (const auto& unit : units) Units.Add(unit);
}

bool RaidUnitsPool::RemoveUnits(const std::vector<Common::Guid>& ids) {
  // The search restarts for each id, so an id given twice needs two matching units.
  for (const Common::Guid& id : ids) {
    int found = -1;
    for (int i = 0; i < Units.Count(); ++i) {
      if (Units.Get(i) && Units.Get(i)->Id == id) {
        found = i;
        break;
      }
    }
    if (found < 0) return false;
    Units.RemoveAt(found);
  }
  return true;
}

void RaidUnitsPool::Sync(const RaidUnitsPool& other) {
  // The other pool must be a different object, or clearing would empty the source too.
  Units.Clear();
  for (int i = 0; i < other.Units.Count(); ++i) Units.Add(other.Units.Get(i));
}

std::shared_ptr<RewardContainers::Crate> CratePool::OpenCrate(const Common::Guid& id) {
  for (auto it = Values.begin(); it != Values.end(); ++it) {
    if (*it && (*it)->Id == id) {
      // Keeps the crate alive past the erase, which invalidates the iterator.
      auto crate = *it;
      Values.erase(it);
      return crate;
    }
  }
  return Common::IO::Serialize::MakeRecord<RewardContainers::Crate>();
}

}  // namespace Torvane::CommonsEntity::MetaGame
