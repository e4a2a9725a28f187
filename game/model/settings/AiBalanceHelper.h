/*
 * Describes a bot's balance as two small value sets, one for coins and one for unit spawning,
 * joined by shared pointers in a Balance. A BalancesGroup picks one of three balances by
 * difficulty, while the helper's own functions are static and supply the conquest table and the
 * target factors without an object.
 */
#pragma once
// Built-in bot balance tables by AI difficulty; no settings file holds them.
#include <cstdint>
#include <memory>

#include "data_keepers/OrderedDictionary.h"
#include "model/enums/AIDifficulty.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::GameSettings::Core {

class AiBalanceHelper {
 public:
  using AIDifficulty = CoreGame::CoreGameEnums::AIDifficulty;
  using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;
  using FactorTable = Common::DataKeepers::OrderedDictionary<UnitTypeEnum, float>;

  // Plain numbers, with no check and no income calculation; a step of 0 is accepted, and the
  // conquest table uses it.
  class FakeEconomicPrefence {
   public:
    std::int32_t startCoin = 0;
    std::int32_t startCoinPerTurn = 0;
    std::int32_t coinIncPerStep = 0;
    std::int32_t incStepInTurn = 0;
    FakeEconomicPrefence() = default;
    FakeEconomicPrefence(std::int32_t startCoinValue, std::int32_t startCoinPerTurnValue,
                         std::int32_t coinIncPerStepValue, std::int32_t incStepInTurnValue)
        : startCoin(startCoinValue),
          startCoinPerTurn(startCoinPerTurnValue),
          coinIncPerStep(coinIncPerStepValue),
          incStepInTurn(incStepInTurnValue) {}
  };

  class UnitSpawn {
   public:
    std::int32_t MaxUnitCount = 0;
    std::int32_t UnitSpawnTurnDelay = 0;
    UnitSpawn() = default;
    UnitSpawn(std::int32_t maxUnitCount, std::int32_t unitSpawnTurnDelay)
        : MaxUnitCount(maxUnitCount), UnitSpawnTurnDelay(unitSpawnTurnDelay) {}
  };

  // The UnitSpawn member has the name of its type, hence the AiBalanceHelper:: prefix. The
  // constructor stores the pointers as given, null included.
  class Balance {
   public:
    std::shared_ptr<FakeEconomicPrefence> Economic;
    std::shared_ptr<AiBalanceHelper::UnitSpawn> UnitSpawn;
    Balance(std::shared_ptr<FakeEconomicPrefence> economic, std::shared_ptr<AiBalanceHelper::UnitSpawn> unitSpawn)
        : Economic(std::move(economic)), UnitSpawn(std::move(unitSpawn)) {}
  };

  // Shares ownership of the three balances with whoever passed them in.
  class BalancesGroup {
   public:
    BalancesGroup(std::shared_ptr<Balance> easy, std::shared_ptr<Balance> normal, std::shared_ptr<Balance> hard);
    // The group's own entry for the difficulty, or a new default balance.
    std::shared_ptr<Balance> GetBalance(AIDifficulty difficulty) const;

   private:
    Common::DataKeepers::OrderedDictionary<AIDifficulty, std::shared_ptr<Balance>> balances_;
  };

  // A new balance of the conquest table for the difficulty.
  static std::shared_ptr<Balance> GetConquestBalance(AIDifficulty difficulty);

  static const FactorTable& BrutTargetFactor();
  // Always empty.
  static std::shared_ptr<const FactorTable> BerserkTargetFactor() { return nullptr; }
  // The outer key is a unit type, and its value is a factor table keyed by unit type again, or
  // null.
  static const Common::DataKeepers::OrderedDictionary<UnitTypeEnum, std::shared_ptr<const FactorTable>>&
  FitTargetsFactor();
};

}  // namespace Torvane::CommonsEntity::GameSettings::Core
