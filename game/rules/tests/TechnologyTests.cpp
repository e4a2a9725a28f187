/*
 * Pins down the price, validation, payment and status of a technology in small worlds built from a
 * few rows. The price is the row's cost plus two surcharges, one per city beyond the first and one
 * per technology beyond the third, with factors picked by tier. Validation and status read the
 * same rows, parents and meta list, but status leaves coins out. Each test builds its own world,
 * so settings changed in one do not reach another.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/tests/TechnologyFixture.h"

namespace TechnologyTests {
namespace {

using namespace Torvane::CoreGameLogic::CoreRules::Technology;
using R = ActionBlockReasonResearchTechnology;

int Price(TechWorld& w, T t) { return PriceTechnologyRules::GetCostTechnology(t, w.State(), *w.red); }

TEST(TechnologyPrice, SurchargesGrowWithCitiesAndTechnologiesAndTruncate) {
  TechWorld w;
  w.Tech(T::Sailing, 2, 10);
  w.Has({T::Default, T::Fishing, T::Hunting});
  EXPECT_EQ(Price(w, T::Sailing), 10);  // one city, three technologies: the plain cost

  // Tier 2 reads index 1 of the factor tables, so the other entries can stay zero.
  w.Core().CostTechnology->CityPower[1] = 2.5f;
  w.Core().CostTechnology->TechnologyPower[1] = 1.5f;
  w.b.AddCity(*w.red, {5, 5});
  w.b.AddCity(*w.red, {0, 5});
  w.Has({T::Farms, T::Mines});
  EXPECT_EQ(Price(w, T::Sailing), 18);  // 10 + 2.5 x 2 + 1.5 x 2
  w.Core().CostTechnology->CityPower[1] = 2.4f;
  EXPECT_EQ(Price(w, T::Sailing), 17);  // 17.8 truncated

  w.Tech(T::Default, 2, 7);
  EXPECT_EQ(Price(w, T::Default), 7);  // no surcharge whatever the counts
}

TEST(TechnologyPrice, NegativeSurchargesLowerThePriceButNeverBelowZero) {
  TechWorld w;
  w.Tech(T::Sailing, 1, 10);
  w.Core().CostTechnology->TechnologyPower[0] = 2.0f;
  // One technology is two short of the three that cost nothing, so the surcharge turns into a
  // discount: 2 x -2 = -4. With the factor 20 below the sum is 10 - 40 = -30, which is held at 0.
  w.Has({T::Fishing});
  EXPECT_EQ(Price(w, T::Sailing), 6);  // 10 + 2 x (1 - 3)
  w.Core().CostTechnology->TechnologyPower[0] = 20.0f;
  EXPECT_EQ(Price(w, T::Sailing), 0);
}

TEST(TechnologyPrice, BrokenSettingsFail) {
  TechWorld w;
  w.Tech(T::Sailing, 1, 10);
  w.Has({T::Fishing});
  // With one technology the factor is multiplied by -2, which gives minus infinity. That has to
  // throw and not fall into the clamp at zero, or a broken table would look like a free
  // technology.
  w.Core().CostTechnology->TechnologyPower[0] = std::numeric_limits<float>::infinity();
  EXPECT_THROW(Price(w, T::Sailing), std::domain_error);
  w.Core().CostTechnology->TechnologyPower[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(Price(w, T::Sailing), std::domain_error);
  w.Core().CostTechnology->TechnologyPower[0] = 3e38f;
  EXPECT_THROW(Price(w, T::Sailing), std::domain_error);  // finite, but no 32-bit amount

  EXPECT_THROW(Price(w, T::Mines), std::out_of_range);  // no row
  w.Tech(T::Farms, 9, 1);
  EXPECT_THROW(Price(w, T::Farms), std::out_of_range);  // tier beyond the factor tables
}

TEST(TechnologyResearch, ValidationAnswersTheFirstFailingTest) {
  struct Case {
    const char* name;
    T technology;
    int coins;
    R expected;
  };
  const Case cases[] = {
      {"researched, even without coins", T::Fishing, 0, R::AlreadyExists},
      {"no row", T::Mines, 100, R::HasSettings},
      {"not a meta technology, without coins", T::Farms, 4, R::NotEnoughCoin},
      {"not a meta technology, with coins", T::Farms, 100, R::NoMetaTechnology},
      {"parent missing", T::Orchards, 100, R::NotParentTechnology},
      {"one of two parents researched", T::Sailing, 5, R::None},
      {"root technology", T::Hunting, 5, R::None},
      {"all additional conditions", T::Roads, 5, R::None},
      {"a single additional condition never opens", T::Forts, 100, R::NotParentTechnology},
  };
  for (const Case& c : cases) {
    TechWorld w;
    w.Tech(T::Fishing, 1, 5);
    w.Tech(T::Hunting, 1, 5);
    w.Tech(T::Farms, 1, 5);
    w.Tech(T::Orchards, 2, 5, {T::Farms});
    w.Tech(T::Sailing, 2, 5, {T::Farms, T::Fishing});
    // Roads opens through its additional conditions, both researched, although its parent Cabins
    // is not. Forts has one condition, which is met, and no parents, and stays locked.
    w.Tech(T::Roads, 2, 5, {T::Cabins}, {T::Fishing, T::Hunting});
    w.Tech(T::Forts, 2, 5, {}, {T::Fishing});
    w.Meta({T::Fishing, T::Hunting, T::Orchards, T::Sailing, T::Roads, T::Forts});
    w.Has({T::Fishing, T::Default, T::Hunting});
    // Hunting has to be researched for the Roads case but not for its own, where it would answer
    // AlreadyExists.
    if (c.technology == T::Hunting) w.red->Technologies.Remove(T::Hunting);
    w.Coins(c.coins);
    // Starts at a value other than None, so a success has to write None itself.
    R reason = R::HasSettings;
    EXPECT_EQ(ResearchTechnologyRules::Validate(w.State(), *w.red, c.technology, reason), c.expected == R::None)
        << c.name;
    EXPECT_EQ(reason, c.expected) << c.name;
  }
}

TEST(TechnologyResearch, ResearchPaysThePriceBeforeTheTechnologyCounts) {
  TechWorld w;
  w.Tech(T::Sailing, 1, 10);
  w.Core().CostTechnology->TechnologyPower[0] = 4.0f;
  w.Has({T::Default, T::Fishing, T::Hunting});  // three: no surcharge yet
  w.Coins(25);
  // The price is worked out while three technologies are held: 25 - 10 = 15. Adding Sailing first
  // would make it the fourth and charge 14, leaving 11.
  ResearchTechnologyRules::ResearchTechnology(w.State(), *w.red, T::Sailing);
  EXPECT_EQ(w.red->Coins.GetValue(), 15);
  EXPECT_EQ(w.red->Technologies.List().back(), T::Sailing);
  EXPECT_EQ(Price(w, T::Sailing), 14);  // the fourth technology raises later prices
}

TEST(TechnologyResearch, StatusIgnoresCoins) {
  TechWorld w;
  w.Tech(T::Fishing, 1, 5);
  // The high cost makes the point of the test: the status below is still Available.
  w.Tech(T::Farms, 1, 500);
  w.Tech(T::Orchards, 2, 5, {T::Farms});
  w.Tech(T::Mines, 1, 5);
  w.Meta({T::Fishing, T::Farms, T::Orchards});
  w.Has({T::Fishing});
  const auto status = [&](T t) { return ResearchTechnologyRules::GetTechnologyStatus(w.State(), *w.red, t); };
  EXPECT_EQ(status(T::Fishing), TechnologyStatus::Researched);
  EXPECT_EQ(status(T::Farms), TechnologyStatus::Available);
  EXPECT_EQ(status(T::Orchards), TechnologyStatus::LockedByParent);
  EXPECT_EQ(status(T::Mines), TechnologyStatus::LockedByMeta);
  // A technology without a row throws here, while Validate answers HasSettings for it.
  EXPECT_THROW(ResearchTechnologyRules::CanBeResearched(w.State(), *w.red, T::Cabins), std::out_of_range);
}

}  // namespace
}  // namespace TechnologyTests
