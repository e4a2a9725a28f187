/*
 * Healing at upkeep is tested by calling HealEventFactory directly on a built state, without the
 * upkeep calculator. The call changes the units' health, returns one event per healed unit and
 * logs why the others were passed over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/unit/UnitRoundData.h"
#include "turn_engine/upkeep/HealEventFactory.h"

namespace TurnEngineTests {
namespace {

using CoreGameEnums::UnitTypeEnum;
using ::testing::HasSubstr;

TEST(HealAtUpkeep, RestedUnitsOutsideFightsHealAndAreReported) {
  Testing::TestStateBuilder b(5, 5);
  b.Settings().Core->CommandCoreParameters->CountAddHPHeal = 4;
  b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10});
  auto red = b.AddPlayer(PlayerId("Red"));
  // The three arguments are what decides a heal, so each unit below differs from a healed one in a
  // single respect. All of them share a tile.
  const auto unit = [&](int health, bool rested, bool melee) {
    auto u = b.AddUnit(*red, UnitTypeEnum::Warrior, {1, 1});
    u->RealAttribute->Health = health;
    u->RoundData->IsRested = rested;
    u->RoundData->IsTakingPartInMeleeBattle = melee;
    return u;
  };
  auto healed = unit(3, true, false);
  auto almost = unit(8, true, false);
  auto fought = unit(3, true, true);
  auto full = unit(10, true, false);
  auto busy = unit(3, false, false);

  CalculateLog log(Guid(), 1, "test");
  const auto events = HealEventFactory::Calculate(b.State(), *red, &log);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]->UnitId, healed->Id);
  EXPECT_EQ(events[0]->PlayerId, red->Id);
  EXPECT_EQ(events[1]->UnitId, almost->Id);
  // Healing adds 4: 3 becomes 7, while 8 would become 12 and stops at 10.
  EXPECT_EQ(healed->RealAttribute->Health, 7);
  EXPECT_EQ(almost->RealAttribute->Health, 10);  // never above the maximum
  EXPECT_EQ(fought->RealAttribute->Health, 3);
  const std::string text = log.GetLog();
  EXPECT_THAT(text, HasSubstr("[Handler:HealEventFactory]Heal units calculator player Red(Red)\n"));
  EXPECT_THAT(text, HasSubstr("\t[Handler:HealEventFactory]Heal unit " + healed->Id.ToString() +
                              " oldHp 3 newHp 7(max hp10)\n"));
  EXPECT_THAT(text, HasSubstr("No heal unit " + fought->Id.ToString() + " - WasOnBattle\n"));
  EXPECT_THAT(text, HasSubstr("No heal unit " + full->Id.ToString() + " - NoNeedHeal\n"));
  EXPECT_THAT(text, HasSubstr("No heal unit " + busy->Id.ToString() + " - IsNotCalled\n"));

  healed->RealAttribute->Health = 1;
  // The first run may not count against the second, so the healed mark is cleared. The unit is
  // then the only one still in need of healing that qualifies, and goes from 1 to 5.
  healed->RoundData->IsHealed = false;
  EXPECT_EQ(HealEventFactory::Calculate(b.State(), *red, nullptr).size(), 1u);  // no log: still heals
  EXPECT_EQ(healed->RealAttribute->Health, 5);
}

}  // namespace
}  // namespace TurnEngineTests
