#pragma once
// One strike round of a melee battle: who strikes, and the damage each unit receives.
// Held only while the melee rules compute a battle; never stored or sent.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/OrderedDictionary.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::CommonsEntity::MeleeBattle {

class StrikeEntity {
 public:
  // The units that strike in this round, each once, in the order added.
  std::vector<std::shared_ptr<CoreGame::Unit>> Attackers;
  // Damage received per unit in this round, summed; keyed by the unit object itself.
  Common::DataKeepers::OrderedDictionary<std::shared_ptr<CoreGame::Unit>, std::int32_t> ReceivedDamages;

  // Appends the unit unless it is listed already.
  void AddAttacker(const std::shared_ptr<CoreGame::Unit>& unit);
  // Adds damage to the unit's entry, creating it when absent.
  void AddDamage(const std::shared_ptr<CoreGame::Unit>& unit, std::int32_t damage);
};

}  // namespace Torvane::CommonsEntity::MeleeBattle
