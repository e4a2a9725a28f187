#pragma once
// Ids of records the rules create during a match (cities, scripted units), drawn from the
// match's random stream so that a replayed match creates them under the same ids.
#include "data_keepers/Guid.h"

namespace Torvane::CoreGameLogic::CoreRules {

class MatchGuid {
 public:
  MatchGuid() = delete;

  // A version-4 GUID of sixteen draws of RandomGenerator.
  static Common::Guid New();
};

}  // namespace Torvane::CoreGameLogic::CoreRules
