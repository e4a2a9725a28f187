/*
 * Builds balances and target factors from constants in the code. Conquest balances are made anew
 * on each call, a BalancesGroup hands out its stored ones, and the factor tables are built once on
 * first use and shared afterwards.
 */
#include "model/settings/AiBalanceHelper.h"

namespace Torvane::CommonsEntity::GameSettings::Core {

namespace {

std::shared_ptr<AiBalanceHelper::Balance> MakeBalance(std::int32_t startCoin, std::int32_t startCoinPerTurn,
                                                      std::int32_t coinIncPerStep, std::int32_t incStepInTurn,
                                                      std::int32_t maxUnitCount, std::int32_t spawnDelay) {
  return std::make_shared<AiBalanceHelper::Balance>(
      std::make_shared<AiBalanceHelper::FakeEconomicPrefence>(startCoin, startCoinPerTurn, coinIncPerStep,
                                                              incStepInTurn),
      std::make_shared<AiBalanceHelper::UnitSpawn>(maxUnitCount, spawnDelay));
}

}  // namespace

AiBalanceHelper::BalancesGroup::BalancesGroup(std::shared_ptr<Balance> easy, std::shared_ptr<Balance> normal,
                                              std::shared_ptr<Balance> hard) {
  balances_.Add(AIDifficulty::Easy, std::move(easy));
  balances_.Add(AIDifficulty::Normal, std::move(normal));
  balances_.Add(AIDifficulty::Hard, std::move(hard));
}

std::shared_ptr<AiBalanceHelper::Balance> AiBalanceHelper::BalancesGroup::GetBalance(AIDifficulty difficulty) const {
  // A hit returns the group's own shared object, so changes to it persist; a miss builds a fresh
  // balance each time. A stored null counts as a hit and comes back as null.
  if (const auto* found = balances_.Find(difficulty)) return *found;
  return MakeBalance(10, 3, 1, 3, 5, 0);
}

std::shared_ptr<AiBalanceHelper::Balance> AiBalanceHelper::GetConquestBalance(AIDifficulty difficulty) {
  switch (difficulty) {
    case AIDifficulty::Easy:
      // Reads as 5 coins at the start, 1 per turn, an increase of 1 with step 0, at most 4 units
      // and a spawn delay of 1.
      return MakeBalance(5, 1, 1, 0, 4, 1);
    case AIDifficulty::Normal:
      return MakeBalance(10, 3, 1, 0, 5, 0);
    case AIDifficulty::Hard:
      return MakeBalance(10, 9, 1, 0, 7, 0);
    default:
      return MakeBalance(50, 10, 0, 0, 20, 0);
  }
}

const AiBalanceHelper::FactorTable& AiBalanceHelper::BrutTargetFactor() {
  static const FactorTable table = [] {
    FactorTable t;
    t.Add(UnitTypeEnum::Badfang, 2.2f);
    return t;
  }();
  return table;
}

const Common::DataKeepers::OrderedDictionary<AiBalanceHelper::UnitTypeEnum,
                                             std::shared_ptr<const AiBalanceHelper::FactorTable>>&
AiBalanceHelper::FitTargetsFactor() {
  static const auto table = [] {
    Common::DataKeepers::OrderedDictionary<UnitTypeEnum, std::shared_ptr<const FactorTable>> t;
    // The key is present but its table pointer is null, so finding the key is not enough before
    // reading factors.
    t.Add(UnitTypeEnum::Berserker, BerserkTargetFactor());
    // The table is a static object, not a heap one; the empty deleter keeps the shared pointer
    // from deleting it.
    t.Add(UnitTypeEnum::Corsair, std::shared_ptr<const FactorTable>(&BrutTargetFactor(), [](const FactorTable*) {}));
    return t;
  }();
  return table;
}

}  // namespace Torvane::CommonsEntity::GameSettings::Core
