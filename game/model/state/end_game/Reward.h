/*
 * Holds one grant as four amounts and a technology, all starting at 0 or None, so a default Reward
 * grants nothing. It has no logic of its own; Reflect passes its members by name to a visitor.
 */
#pragma once
// A bonus the rules grant inside a match (from ruins, inspiration, meeting an enemy).
#include <cstdint>

#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::CoreGame::Rewards {

class Reward {
 public:
  std::int32_t Coins = 0;
  CoreGameEnums::TechnologyEnum Technology = CoreGameEnums::TechnologyEnum::None;
  std::int32_t Population = 0;
  std::int32_t SummonToken = 0;
  std::int32_t Food = 0;

  // A new member must be listed here too, or visitors will not see it.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Coins", &Reward::Coins);
    v.Field("Technology", &Reward::Technology);
    v.Field("Population", &Reward::Population);
    v.Field("SummonToken", &Reward::SummonToken);
    v.Field("Food", &Reward::Food);
  }
};

TORVANE_RECORD(Reward, void, "Torvane.CommonsEntity.CoreGame.Rewards.Reward", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame::Rewards
