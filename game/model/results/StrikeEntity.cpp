/*
 * Collects one strike round: strikers are listed without repeats and damage is totalled per unit,
 * with units matched by object identity.
 */
#include "model/results/StrikeEntity.h"

#include <algorithm>

namespace Torvane::CommonsEntity::MeleeBattle {

void StrikeEntity::AddAttacker(const std::shared_ptr<CoreGame::Unit>& unit) {
  if (std::find(Attackers.begin(), Attackers.end(), unit) == Attackers.end()) Attackers.push_back(unit);
}

void StrikeEntity::AddDamage(const std::shared_ptr<CoreGame::Unit>& unit, std::int32_t damage) {
  if (std::int32_t* current = ReceivedDamages.Find(unit)) {
    // Wrapping 32-bit sum, as every damage figure of the rules.
    *current = static_cast<std::int32_t>(static_cast<std::uint32_t>(*current) + static_cast<std::uint32_t>(damage));
  } else {
    // The first hit stores the damage as given, so hits of 3 and 4 leave 7.
    ReceivedDamages.Add(unit, damage);
  }
}

}  // namespace Torvane::CommonsEntity::MeleeBattle
