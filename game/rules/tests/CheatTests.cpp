/*
 * Runs the coin and summon-token cheats on a small state and checks the balances, then checks that
 * bad input is rejected by exception. The cheat value arrives as text, so parsing is tested along
 * with the effect.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/cheats/CoreCheatRules.h"

namespace Torvane::CoreGameLogic::CoreRules {
namespace {

using CommonsEntity::Intents::Items::CoreCheatTypeEnum;

TEST(CoreCheats, AddOrTakeCoinsAndSummonTokens) {
  struct Case {
    CoreCheatTypeEnum type;
    const char* value;
    int coins;
    int tokens;
  };
  // Each case starts from 10 coins and 2 tokens. The value is added, so -25 takes the coins to -15
  // without stopping at zero, and surrounding spaces and a plus sign are accepted.
  const Case cases[] = {
      {CoreCheatTypeEnum::Coins, "25", 35, 2},
      {CoreCheatTypeEnum::Coins, "-25", -15, 2},
      {CoreCheatTypeEnum::Coins, " +3 ", 13, 2},
      {CoreCheatTypeEnum::Summon, "1", 10, 3},
  };
  for (const Case& c : cases) {
    CommonsEntity::Testing::TestStateBuilder b(3, 3);
    auto red = b.AddPlayer("A");
    red->Coins.SetValue(10);
    red->SummonToken.Set(2);
    CoreCheatRules::Cheat(b.State(), red->Id, c.type, c.value);
    EXPECT_EQ(red->Coins.GetValue(), c.coins) << c.value;
    EXPECT_EQ(red->SummonToken.Get(), c.tokens) << c.value;
  }
}

TEST(CoreCheats, BadCheatsFailAndChangeNothing) {
  CommonsEntity::Testing::TestStateBuilder b(3, 3);
  auto red = b.AddPlayer("A");
  red->Coins.SetValue(10);
  EXPECT_THROW(CoreCheatRules::Cheat(b.State(), red->Id, CoreCheatTypeEnum::None, "5"), std::out_of_range);
  // The whole text must be a 32-bit integer: trailing letters and fractions fail, and 2147483648
  // is one above the largest value.
  for (const char* text : {"", "abc", "12x", "2147483648", "1.5"}) {
    EXPECT_THROW(CoreCheatRules::Cheat(b.State(), red->Id, CoreCheatTypeEnum::Coins, text), std::invalid_argument)
        << text;
  }
  EXPECT_THROW(CoreCheatRules::Cheat(b.State(), "nobody", CoreCheatTypeEnum::Coins, "5"), std::out_of_range);
  EXPECT_EQ(red->Coins.GetValue(), 10);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules
