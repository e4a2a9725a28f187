/*
 * Checks the exploring of ruins from the permission to the payout: which unit may explore, how a
 * seed picks the reward, and what reaches the player and the capital. The Ruins fixture replaces
 * the reward weights and adds a small technology tree, and the tests then bend these settings to
 * force one kind of reward. Because a reward follows from the seed and the match state alone,
 * tests can repeat a draw or predict it with a generator of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app_base/RandomExtension.h"
#include "model/state/end_game/Reward.h"
#include "rules/ruins/ApplyRewardRules.h"
#include "rules/ruins/ExploreRuinRules.h"
#include "rules/ruins/RuinsRewardRules.h"
#include "rules/tests/TileFixture.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {
namespace {

using Techs = std::vector<TechnologyEnum>;

// A ruin at (1, 1) with A's warrior on it; technologies Fishing (no prerequisite), Sailing
// (after Fishing) and Trawlers (after Sailing, or with Hunting and Foraging).
struct Ruins : TileMatch {
  std::shared_ptr<Unit> explorer;
  Ruins() {
    b.Resource({1, 1}, ResourceTypeEnum::Ruins);
    explorer = b.AddUnit(*a, UnitTypeEnum::Warrior, {1, 1});
    auto& reward = *b.Settings().Core->RuinsReward;
    // Clears the loaded reward settings first, so that nothing but the values below can influence
    // a draw.
    reward = {};
    reward.CoinsVal = 7;
    // The four weights add up to 1. Taken in the order coins, technology, token, food they give
    // the bounds 0.5, 0.7, 0.9 and 1.0 that the draw test expects.
    reward.CoinsWeight = 0.5f;
    reward.TechnologyWeight = 0.2f;
    reward.SummonTokenVal = 2;
    reward.SummonTokenWeight = 0.2f;
    reward.FoodVal = 3;
    reward.FoodWeight = 0.1f;
    Tech(TechnologyEnum::Fishing, {TechnologyEnum::None}, {});
    Tech(TechnologyEnum::Sailing, {TechnologyEnum::Fishing}, {TechnologyEnum::None});
    Tech(TechnologyEnum::Trawlers, {TechnologyEnum::Sailing}, {TechnologyEnum::Hunting, TechnologyEnum::Foraging});
  }
  // The two lists are alternative ways to open a technology: one through its parents, the other
  // through all the extra ones together.
  void Tech(TechnologyEnum id, Techs parents, Techs extra) {
    b.Settings().Core->TechnologySettingsList->Add(
        id, std::make_shared<GameSettings::Core::TechnologySettings>(id, 1, parents, extra, 5, std::nullopt,
                                                                     std::nullopt, std::nullopt, 0.0f, 0.0f));
  }
  // Success is the value Ok here, while the reason starts as None. A rule that returns true
  // without writing Ok therefore fails the check.
  ExploreRuinBlockReason Validate(const Tile& tile) {
    ExploreRuinBlockReason reason = ExploreRuinBlockReason::None;
    const bool ok = ExploreRuinRules::Validate(State(), a->Id, explorer->Id, tile, reason);
    EXPECT_EQ(ok, reason == ExploreRuinBlockReason::Ok);
    return reason;
  }
  // Takes the seed from the caller, so a test can ask for the same draw again after changing the
  // match. The reward itself is handed out only on request.
  RewardTypeEnum Draw(std::int32_t seed, std::shared_ptr<Rewards::Reward>* out = nullptr) {
    RewardTypeEnum type = RewardTypeEnum::None;
    auto reward = RuinsRewardRules::GetRuinReward(State(), *a, seed, type);
    if (out) *out = reward;
    return type;
  }
};

TEST(Ruins, OnlyAnUnmovedUnitOnTheRuin) {
  Ruins m;
  EXPECT_EQ(m.Validate({1, 1}), ExploreRuinBlockReason::Ok);
  m.explorer->RoundData->IsMoved = true;
  // The explorer has already moved, so this also proves that the missing ruin is reported before
  // the spent move.
  EXPECT_EQ(m.Validate({1, 2}), ExploreRuinBlockReason::NotRuins);  // no ruin comes first
  // A tile far off the board gets the ordinary answer and must not fail in the map lookup.
  EXPECT_EQ(m.Validate({-3, 40}), ExploreRuinBlockReason::NotRuins);
  EXPECT_EQ(m.Validate({1, 1}), ExploreRuinBlockReason::MovedUnit);
  // The flags are cleared one after another so that each of the three is shown to block exploring
  // by itself.
  m.explorer->RoundData->IsMoved = false;
  m.explorer->RoundData->IsWasPushedBack = true;
  EXPECT_EQ(m.Validate({1, 1}), ExploreRuinBlockReason::MovedUnit);
  m.explorer->RoundData->IsWasPushedBack = false;
  m.explorer->RoundData->IsPushBack = true;
  EXPECT_EQ(m.Validate({1, 1}), ExploreRuinBlockReason::MovedUnit);
  m.explorer->RoundData->IsPushBack = false;
  // The explorer is free to act again and still stands on (1, 1), so its position is the one thing
  // wrong with this second ruin.
  m.b.Resource({4, 1}, ResourceTypeEnum::Ruins);
  EXPECT_EQ(m.Validate({4, 1}), ExploreRuinBlockReason::UnitNotOnTile);
}

TEST(Ruins, TheFirstDrawPicksTheKindByCumulativeBounds) {
  Ruins m;
  // The list holds running sums, not the single weights: 0.5, then 0.5 + 0.2 = 0.7, then 0.9, then
  // 1.0.
  const auto list = RuinsRewardRules::GetProbabilityList(m.State());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_FLOAT_EQ(list[0].Probability, 0.5f);
  EXPECT_FLOAT_EQ(list[1].Probability, 0.7f);
  EXPECT_FLOAT_EQ(list[2].Probability, 0.9f);
  EXPECT_EQ(list[3].TypeReward, RewardTypeEnum::Food);
  EXPECT_FLOAT_EQ(list[3].Probability, 1.0f);
  // Indexed by the numeric value of the reward type. The loop after the draws relies on the four
  // kinds having the values 1 to 4.
  int seen[5] = {};
  for (int seed = 0; seed < 300; ++seed) {
    // A second generator with the same seed shows the first number the rule will see. A draw of
    // 0.65 means technology, while exactly 0.7 already belongs to the token. Any extra draw placed
    // before this choice in the rule would break the match.
    const double d = Core::RandomExtension(seed).GetDoubleRandom();
    const RewardTypeEnum expected = d < 0.5   ? RewardTypeEnum::Coin
                                    : d < 0.7 ? RewardTypeEnum::Technology
                                    : d < 0.9 ? RewardTypeEnum::SummonToken
                                              : RewardTypeEnum::Food;
    std::shared_ptr<Rewards::Reward> reward;
    // Stops the test on a wrong kind, since the switch below reads the field that belongs to the
    // expected one.
    ASSERT_EQ(m.Draw(seed, &reward), expected) << seed;
    ++seen[static_cast<int>(expected)];
    switch (expected) {
      case RewardTypeEnum::Coin:
        EXPECT_EQ(reward->Coins, 7);
        break;
      case RewardTypeEnum::Technology:
        // The player knows nothing yet, so Fishing is the sole candidate and the result is fixed.
        EXPECT_EQ(reward->Technology, TechnologyEnum::Fishing);
        break;
      case RewardTypeEnum::SummonToken:
        EXPECT_EQ(reward->SummonToken, 2);
        break;
      default:
        EXPECT_EQ(reward->Food, 3);
        break;
    }
  }
  // Makes sure that 300 seeds really reached each branch of the switch.
  for (int kind = 1; kind <= 4; ++kind) EXPECT_GT(seen[kind], 0) << kind;

  // When the first three weights fill the range, food never comes.
  m.b.Settings().Core->RuinsReward->SummonTokenWeight = 0.3f;
  // The bounds are now 0.5, 0.7 and 1.0 before food is reached, which leaves food an empty range.
  for (int seed = 0; seed < 300; ++seed) EXPECT_NE(m.Draw(seed), RewardTypeEnum::Food) << seed;
}

TEST(Ruins, TechnologyCandidatesAndTheCoinFallback) {
  Ruins m;
  EXPECT_EQ(RuinsRewardRules::GetNotOpenTechnology(m.State(), *m.a), Techs{TechnologyEnum::Fishing});
  m.Learn(*m.a, TechnologyEnum::None);
  m.Learn(*m.a, TechnologyEnum::Fishing);
  // Fishing drops out once known and opens Sailing. Trawlers stays closed, as neither Sailing nor
  // the extra pair is known.
  EXPECT_EQ(RuinsRewardRules::GetNotOpenTechnology(m.State(), *m.a), Techs{TechnologyEnum::Sailing});
  m.Learn(*m.a, TechnologyEnum::Hunting);
  m.Learn(*m.a, TechnologyEnum::Foraging);
  // Trawlers is now open through Hunting and Foraging although its parent Sailing is still
  // unknown.
  EXPECT_EQ(RuinsRewardRules::GetNotOpenTechnology(m.State(), *m.a),
            (Techs{TechnologyEnum::Sailing, TechnologyEnum::Trawlers}));

  int seed = 0;
  // Looks for the first seed whose opening draw lies in the technology range from 0.5 up to 0.7.
  // Each test of a seed builds a new generator, so both comparisons see the same number.
  while (Core::RandomExtension(seed).GetDoubleRandom() < 0.5 || Core::RandomExtension(seed).GetDoubleRandom() >= 0.7)
    ++seed;
  std::shared_ptr<Rewards::Reward> reward;
  EXPECT_EQ(m.Draw(seed, &reward), RewardTypeEnum::Technology);
  const auto technology = reward->Technology;
  EXPECT_TRUE(technology == TechnologyEnum::Sailing || technology == TechnologyEnum::Trawlers);
  EXPECT_EQ(m.Draw(seed, &reward), RewardTypeEnum::Technology);
  EXPECT_EQ(reward->Technology, technology);  // the seed alone decides

  // The seed and the two open technologies are unchanged, so the switch to coins comes from the
  // game type alone.
  m.State().GameInfo->TypeGame = Enums::GameTypeEnum::Journey;
  EXPECT_EQ(m.Draw(seed, &reward), RewardTypeEnum::Coin);
  EXPECT_EQ(reward->Coins, 7);
  EXPECT_EQ(reward->Technology, TechnologyEnum::None);
  // The earlier game type rule is taken out of play, so the next coin reward can come only from
  // having no technology left to give.
  m.State().GameInfo->TypeGame = Enums::GameTypeEnum::Sandbox;
  m.Learn(*m.a, TechnologyEnum::Sailing);
  m.Learn(*m.a, TechnologyEnum::Trawlers);
  EXPECT_EQ(m.Draw(seed, &reward), RewardTypeEnum::Coin);
}

TEST(Ruins, ExplorationCreditsFlagsAndClears) {
  Ruins m;
  auto& reward = *m.b.Settings().Core->RuinsReward;
  reward.CoinsWeight = reward.TechnologyWeight = reward.SummonTokenWeight = 0.0f;  // always food
  // Three food in store and three from the ruin make six. The capital ends on level 1 with one
  // left, so growing used up five.
  m.capitalA->Food.Set(3);
  const auto detail = ExploreRuinRules::Explore(m.State(), m.a->Id, m.explorer->Id, {1, 1}, 11);
  EXPECT_EQ(detail.UnitId, m.explorer->Id);
  EXPECT_EQ(detail.Target, Tile(1, 1));
  EXPECT_EQ(detail.Reward->Food, 3);
  EXPECT_EQ(m.capitalA->Level.Get(), 1);
  EXPECT_EQ(m.capitalA->Food.Get(), 1);
  EXPECT_TRUE(m.explorer->RoundData->IsExploreRuins);
  EXPECT_EQ(m.Cell({1, 1}).ResourceType, ResourceTypeEnum::None);

  // A stray None in the explorer's technologies is taken out first, and only the first one.
  m.Cell({1, 1}).ResourceType = ResourceTypeEnum::Ruins;
  // Two are added because a single one could not tell removing the first from removing all; one
  // must remain.
  m.a->Technologies.Add(TechnologyEnum::None);
  m.a->Technologies.Add(TechnologyEnum::None);
  ExploreRuinRules::Explore(m.State(), m.a->Id, m.explorer->Id, {1, 1}, 11);
  EXPECT_EQ(std::count(m.a->Technologies.begin(), m.a->Technologies.end(), TechnologyEnum::None), 1);
}

// One reward is applied twice, with and without a city. Coins, technology and tokens belong to the
// player, while population and food need the capital.
TEST(Ruins, RewardsWithoutACityKeepOnlyThePlayerParts) {
  Ruins m;
  Rewards::Reward reward;
  reward.Coins = 4;
  reward.Technology = TechnologyEnum::Sailing;
  reward.SummonToken = 1;
  reward.Population = 2;
  reward.Food = 3;
  ApplyRewardRules::Apply(*m.a, reward, m.b.Settings());
  EXPECT_EQ(m.a->Coins.GetValue(), 14);
  EXPECT_EQ(m.a->SummonToken.Get(), 1);
  EXPECT_EQ(m.capitalA->BonusPopulation.Get(), 2);
  EXPECT_EQ(m.capitalA->Food.Get(), 3);
  // The fixture still holds the city object after the player loses it, so the test can read it
  // later and see that its bonus stayed at 2.
  PlayersCitiesManagment::RemoveCity(*m.a, *m.capitalA);
  ApplyRewardRules::Apply(*m.a, reward, m.b.Settings());
  EXPECT_EQ(m.a->Coins.GetValue(), 18);
  // The technology is added again without a check for duplicates, so two applications leave it in
  // the list twice.
  EXPECT_EQ(m.a->Technologies.List(), (Techs{TechnologyEnum::Sailing, TechnologyEnum::Sailing}));
  EXPECT_EQ(m.a->SummonToken.Get(), 2);
  EXPECT_EQ(m.capitalA->BonusPopulation.Get(), 2);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
