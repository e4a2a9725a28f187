/*
 * Exercises the inspiration rules, which let a player trade coins for a technology picked by the
 * game. Each test starts from a small world where Default is researched and Warrior is open, then
 * adds technologies, coins or a meta set. Check asks whether a purchase is allowed, Buy carries it
 * out, and the end-of-turn calculation sets or clears the player's offer flag. Buy changes the
 * player, so later assertions in a test can rest on what it left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "model/state/player/PlayerRoundData.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/tests/TechnologyFixture.h"

namespace TechnologyTests {
namespace {

using namespace Torvane::CoreGameLogic::CoreRules::Inspiration;
using B = InspirationBlockReason;

// Tier-3 reference technology of price 25, inspiration at target 1.5 and price 1.0.
struct InspirationWorld : TechWorld {
  // The registered settings share this object, so a test can alter a factor or IsOn after
  // construction and the next rule call sees it.
  std::shared_ptr<GameSettings::Core::InspirationParametersItem> rules =
      std::make_shared<GameSettings::Core::InspirationParametersItem>();
  InspirationWorld() {
    rules->IsOn = true;
    rules->PowerPriceTarget1 = 1.5f;
    rules->PowerPriceCondition1 = 1.0f;
    Core().Inspiration->Rules.Set(CoreGame::Enums::GameTypeEnum::Sandbox, rules);
    Tech(T::Default, 1, 0);
    Tech(T::Warrior, 3, 25, {T::Default});
    Has({T::Default});
  }
  // The reason starts at NoCoins, which no test here expects, so a Validate that returned without
  // writing it would show up as a mismatch.
  B Check() {
    B reason = B::NoCoins;
    const bool ok = InspirationRules::Validate(State(), red->Id, reason);
    EXPECT_EQ(ok, reason == B::None);
    return reason;
  }
  T Buy(int seed) { return InspirationRules::Calculate(State(), *red, seed).Reward->Technology; }
};

// A None entry in a player's technologies (every player starts with one) opens no condition; the
// purchase and the end-of-turn offer take the first one out before they test and price, while
// the candidate query leaves the list as it is.
TEST(Inspiration, TheNoneEntryOpensNothingAndIsTakenOutBeforeThePrice) {
  InspirationWorld w;
  // Parents the player lacks, and an extra condition that names None.
  w.Tech(T::Sailing, 1, 1, {T::Archer}, {T::None});
  w.Tech(T::Fishing, 1, 1);
  w.Tech(T::Hunting, 1, 1);
  w.Has({T::Fishing, T::Hunting});
  w.Core().CostTechnology->TechnologyPower = {4, 4, 4, 4, 4};  // each technology past three costs more
  const int value = InspirationRules::GetResultInspirationValue(w.State(), *w.red);
  // Has adds to what is already researched: None becomes the fourth entry after Default, Fishing
  // and Hunting, which pushes the price above the stored value.
  w.Has({T::None});
  EXPECT_GT(InspirationRules::GetResultInspirationValue(w.State(), *w.red), value);
  EXPECT_EQ(InspirationRules::GetNotOpenTechnology(w.State(), *w.red), std::vector<T>{T::Warrior});
  EXPECT_TRUE(w.red->Technologies.Contains(T::None)) << "a query changes nothing";

  w.Coins(1000);
  EXPECT_EQ(w.Buy(1), T::Warrior);
  EXPECT_FALSE(w.red->Technologies.Contains(T::None));
  EXPECT_EQ(w.red->Coins.GetValue(), 1000 - value);

  w.red->Technologies.Add(T::None);
  InspirationRules::CalculateInspirationForPlayerPerTurn(w.State(), *w.red);
  EXPECT_FALSE(w.red->Technologies.Contains(T::None));
}

TEST(Inspiration, TargetAndPriceFollowTheReferenceTechnology) {
  InspirationWorld w;
  // 25 * 1.5 = 37.5 is cut to 37. Holding the target permits the purchase, but the price is what
  // gets paid: 37 - 25 leaves 12.
  EXPECT_EQ(InspirationRules::GetResultInspirationTarget(w.State(), *w.red), 37);
  EXPECT_EQ(InspirationRules::GetResultInspirationValue(w.State(), *w.red), 25);

  w.Coins(36);
  EXPECT_EQ(w.Check(), B::NoInspiration);
  w.Coins(37);
  EXPECT_EQ(w.Check(), B::None);
  EXPECT_EQ(w.Buy(1), T::Warrior);
  EXPECT_EQ(w.red->Coins.GetValue(), 12);
  EXPECT_TRUE(w.red->RoundData->IsInspiration);
  EXPECT_FALSE(w.red->InspirationValue.Get());

  // A new candidate and ample coins leave the round flag set by Buy as the ground for refusal.
  // Switching the rules off then changes the reason, so that test outranks the round flag.
  w.Tech(T::Sailing, 1, 1, {T::Default});
  w.Coins(100);
  EXPECT_EQ(w.Check(), B::UsedInspirationThisRound);
  w.rules->IsOn = false;
  EXPECT_EQ(w.Check(), B::OffForThisTypeGame);

  // A price factor above the target factor can leave the buyer in debt.
  InspirationWorld debt;
  // The target stays at 37, so 37 coins pass the check, yet the price is now 25 * 2.0 = 50.
  debt.rules->PowerPriceCondition1 = 2.0f;
  debt.Coins(37);
  ASSERT_EQ(debt.Check(), B::None);
  debt.Buy(1);
  EXPECT_EQ(debt.red->Coins.GetValue(), -13);
}

TEST(Inspiration, PrefersTheHighestTierOutsideTheMetaSet) {
  InspirationWorld w;
  w.Tech(T::Fishing, 2, 1, {T::Default});
  w.Tech(T::Hunting, 2, 1, {T::Default});
  w.Tech(T::Mines, 4, 1, {T::Default});
  // Warrior, tier 3 from the constructor, must be in the meta set too; outside it, it would
  // outrank Fishing and Hunting.
  w.Meta({T::Mines, T::Warrior});
  // Outside candidates: Fishing and Hunting (tier 2): the last of them wins over the meta tier 4.
  EXPECT_EQ(InspirationRules::GetRewardTechnology(7, w.State(), *w.red), T::Hunting);
}

TEST(Inspiration, MetaOnlyCandidatesAreDrawnFromTheTopTierBySeed) {
  InspirationWorld w;
  w.Tech(T::Fishing, 3, 1, {T::Default});
  w.Tech(T::Hunting, 3, 1, {T::Default});
  w.Tech(T::Farms, 2, 1, {T::Default});
  // With every candidate in the meta set there is no outside one to prefer, so the seed decides
  // among the three of tier 3.
  w.Meta({T::Warrior, T::Fishing, T::Hunting, T::Farms});
  std::set<T> drawn;
  for (int seed = 0; seed < 40; ++seed) {
    const T first = InspirationRules::GetRewardTechnology(seed, w.State(), *w.red);
    EXPECT_EQ(InspirationRules::GetRewardTechnology(seed, w.State(), *w.red), first);
    drawn.insert(first);
  }
  EXPECT_EQ(drawn, (std::set<T>{T::Warrior, T::Fishing, T::Hunting}));  // never the tier-2 Farms
}

TEST(Inspiration, ExcludedTechnologiesAreNeverGranted) {
  InspirationWorld w;
  // Owning Warrior removes the ordinary candidate. The technologies below have their parent
  // researched, so a missing parent cannot explain the empty result.
  w.Has({T::Warrior});
  for (T t : {T::Palaces, T::Thief, T::Markets, T::Sharpshooter, T::Banks, T::Grenadier, T::Forges, T::Golem,
              T::Shadowboxer, T::JumpMage, T::Adept, T::Pyromaniac}) {
    w.Tech(t, 1, 1, {T::Default});
  }
  w.Tech(T::Farms, 1, 1, {T::Mines}, {T::Mines});  // neither parents nor conditions researched
  w.Coins(1000);
  EXPECT_TRUE(InspirationRules::GetNotOpenTechnology(w.State(), *w.red).empty());
  EXPECT_EQ(w.Check(), B::NoAvailableTechnology);
  EXPECT_THROW(InspirationRules::GetRewardTechnology(1, w.State(), *w.red), std::out_of_range);
}

TEST(Inspiration, QueriesLeaveThePlayersTechnologiesAlone) {
  InspirationWorld w;
  w.Has({T::None});
  w.Coins(100);
  const auto before = w.red->Technologies.List();
  EXPECT_EQ(w.Check(), B::None);
  EXPECT_EQ(InspirationRules::GetNotOpenTechnology(w.State(), *w.red), std::vector<T>{T::Warrior});
  InspirationRules::IsInspirationForPlayer(w.State(), *w.red);
  EXPECT_EQ(w.red->Technologies.List(), before);
}

TEST(Inspiration, OfferAtTheEndOfTurnWaitsForTheTierOneMetaTechnologies) {
  InspirationWorld w;
  w.Tech(T::Fishing, 1, 1, {T::Default});
  w.Meta({T::Fishing});
  w.Coins(100);
  InspirationRules::CalculateInspirationForPlayerPerTurn(w.State(), *w.red);
  EXPECT_FALSE(w.red->InspirationValue.Get());
  EXPECT_FALSE(InspirationRules::IsShowButtonProgressInspirationOnTechTree(w.State(), *w.red));
  EXPECT_EQ(w.Check(), B::None);  // a direct purchase stays possible

  w.Has({T::Fishing});
  InspirationRules::CalculateInspirationForPlayerPerTurn(w.State(), *w.red);
  EXPECT_TRUE(w.red->InspirationValue.Get());
  // One coin under the target of 37 makes the next pass clear the flag it had set, while the
  // button still shows without an offer.
  w.Coins(36);
  InspirationRules::CalculateInspirationForPlayerPerTurn(w.State(), *w.red);
  EXPECT_FALSE(w.red->InspirationValue.Get());
  EXPECT_TRUE(InspirationRules::IsShowButtonProgressInspirationOnTechTree(w.State(), *w.red));
  EXPECT_EQ(InspirationRules::GetAllTechnologies().size(), 43u);
}

}  // namespace
}  // namespace TechnologyTests
