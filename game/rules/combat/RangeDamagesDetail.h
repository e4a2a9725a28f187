#pragma once
// The preview of a shot for the client: per hit tile, the base damage, the damage left after the
// defence and the blocked share in whole percent, summed over the enemy units on the tile.
#include <cstdint>

#include "data_keepers/OrderedDictionary.h"
#include "model/state/Tile.h"

namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {

// The preview numbers of one tile.
class DamageDetail {
 public:
  std::int32_t baseDamage = 0;
  std::int32_t finalDamage = 0;
  std::int32_t defence = 0;
  CommonsEntity::CoreGame::Tile tile;
  // The tile is not the aimed tile.
  bool isAreaDamage = false;

  DamageDetail() = default;
  DamageDetail(std::int32_t base, std::int32_t final, std::int32_t def, const CommonsEntity::CoreGame::Tile& at,
               bool area)
      : baseDamage(base), finalDamage(final), defence(def), tile(at), isAreaDamage(area) {}

  void AddDamage(std::int32_t base, std::int32_t final, std::int32_t def) {
    baseDamage += base;
    finalDamage += final;
    defence += def;
  }
};

class RangeDamagesDetail {
 public:
  Common::DataKeepers::OrderedDictionary<CommonsEntity::CoreGame::Tile, DamageDetail> Damages;

  // Adds the numbers to the tile's entry (its area flag stays), or makes the entry.
  void AddDamages(std::int32_t base, std::int32_t final, std::int32_t def, const CommonsEntity::CoreGame::Tile& at,
                  bool area) {
    if (DamageDetail* entry = Damages.Find(at)) {
      entry->AddDamage(base, final, def);
    } else {
      Damages.Add(at, DamageDetail(base, final, def, at, area));
    }
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules::RangeAttack
