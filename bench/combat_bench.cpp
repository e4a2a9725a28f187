// Benchmarks of the fighting rules on a crowded map: the melee battles of a turn, the wild
// swings, and the shot checks the bots and the client ask for every ranged unit.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/combat/MeleeBattlesRules.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"
#include "rules/utils/CalculateUtils.h"

namespace {

using namespace Torvane::CommonsEntity;
namespace Rules = Torvane::CoreGameLogic::CoreRules;
using CoreGame::Tile;
using CoreGame::CoreGameEnums::UnitTypeEnum;

// A 40 x 40 grassland, two players who see it whole; on every other column the two face each
// other: red on even rows, blue on the odd rows below, and on every fourth column both share
// the tile (a battle). Health is so high that nobody dies however often a benchmark fights.
struct Crowd {
  Testing::TestStateBuilder b{40, 40};
  std::vector<std::shared_ptr<CoreGame::Unit>> archers;

  explicit Crowd(bool swing) {
    auto& core = *b.Settings().Core->CommandCoreParameters;
    core.CountKilledForAddSummon = 1000;
    core.DefenceAttributes = std::make_shared<GameSettings::Core::DefenceAttributesEntity>();
    for (auto* item : {&core.DefenceAttributes->City, &core.DefenceAttributes->Fort, &core.DefenceAttributes->WallCity,
                       &core.DefenceAttributes->Forest}) {
      *item = std::make_shared<GameSettings::Core::DefenceAttributesEntityItem>(0.25f);
    }
    b.UnitKind(UnitTypeEnum::Archer, {.Health = 1 << 30, .StrikeCount = 2, .RangedDamage = 3});
    auto& row = *b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0];
    row.Core->RangedManualDistance = std::make_shared<GameSettings::RangeEntity>(1, 2);
    row.Ability->DamagePattern = CoreGame::Enums::DamagePatternEnum::Tile;
    row.Ability->WildSwing = swing;
    row.Ability->WildSwingAdjacentDamage = 1;
    auto red = b.AddPlayer("Red");
    auto blue = b.AddPlayer("Blue");
    red->VisibleTerritory = Rules::CalculateUtils::GetAllTilesForMap(*b.State().Map);
    blue->VisibleTerritory = Rules::CalculateUtils::GetAllTilesForMap(*b.State().Map);
    for (int x = 0; x < 40; x += 2) {
      for (int y = 0; y < 40; y += 2) {
        archers.push_back(b.AddUnit(*red, UnitTypeEnum::Archer, {x, y}));
        b.AddUnit(*blue, UnitTypeEnum::Archer, {x, x % 4 == 0 ? y : y + 1});
      }
    }
  }
};

void MeleeTurn(benchmark::State& state) {
  Crowd crowd(false);
  for (auto _ : state) {
    Rules::MeleeBattle::MeleeBattlesRules rules(crowd.b.State(), nullptr);
    benchmark::DoNotOptimize(rules.CalculateAllMelee());
  }
  state.counters["units"] = static_cast<double>(crowd.archers.size() * 2);
}
BENCHMARK(MeleeTurn)->Unit(benchmark::kMicrosecond);

void WildSwings(benchmark::State& state) {
  Crowd crowd(true);
  for (auto _ : state) benchmark::DoNotOptimize(Rules::Abilities::WildSwingAbility::Apply(crowd.b.State(), nullptr));
}
BENCHMARK(WildSwings)->Unit(benchmark::kMicrosecond);

void ShotChecks(benchmark::State& state) {
  Crowd crowd(false);
  std::int64_t allowed = 0;
  for (auto _ : state) {
    for (const auto& archer : crowd.archers) {
      Rules::RangeAttack::RangeAttackReasonBlock reason{};
      allowed += Rules::RangeAttack::RangeAttackRules::IsUnitCanRangeAttack(crowd.b.State(), *archer, reason) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(allowed);
}
BENCHMARK(ShotChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
