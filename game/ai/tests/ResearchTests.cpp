/*
 * Drives AiTechnology on a small city scene and checks which technologies the bot researches, in
 * what order, at what price, and whether it then asks to save coins. A test prepares the bot, its
 * city and the technology tree, calls Step() once per scene, and reads the outcome from the
 * intents, the returned log lines and the bot's coins. The setup has to be complete before Step(),
 * because choosing and paying both happen inside that one call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ai/research/AiTechnology.h"
#include "ai/tests/CityScene.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/state/city/CityExtension.h"
#include "model/state/map/MapData.h"
#include "rules/technologies/ResearchTechnologyRules.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::Economics::AiTechnology;
using T = TechnologyEnum;
using Techs = std::vector<T>;

struct Research : CityScene {
  bool saveCoins = false;

  // The research object lives only inside the lambda, so its answer about saving is copied out to
  // saveCoins. If the research throws, the copy is not made and saveCoins keeps its earlier value.
  Lines Step() {
    return Run([&] {
      AiTechnology research(State(), memory, intents);
      research.ResearchNecessaryTechnologies();
      saveCoins = research.HaveToSaveCoin();
    });
  }
  Techs Researched() const {
    Techs out;
    for (const auto& intent : intents) {
      out.push_back(dynamic_cast<const Intents::Items::ResearchTechnologyIntent&>(*intent).Technology);
    }
    return out;
  }
  // Water on every tile within `range` of the city but the first `dry` of the outer ring.
  void Water(int range, int dry) {
    for (int x = 5 - range; x <= 5 + range; ++x) {
      for (int y = 5 - range; y <= 5 + range; ++y) {
        const bool outer = std::max(std::abs(x - 5), std::abs(y - 5)) == range;
        // dry counts down only on the outer ring, because && stops before the decrement elsewhere.
        // Range 2 has 24 tiles around the city, 16 of them on the ring, so dry 5 leaves 19 under
        // water and dry 6 leaves 18, the two sides of the limit tested below.
        if ((x == 5 && y == 5) || (outer && dry-- > 0)) continue;
        b.Terrain(Tile(x, y), Map::TerrainTypeEnum::ShallowWater);
      }
    }
  }
};

TEST(AiResearch, TheOrderResearchesWhatTheCitiesNeedInTurn) {
  struct Case {
    const char* name;
    void (*setUp)(Research&);
    Techs expected;
  };
  const std::vector<Case> cases = {
      {"a level-1 city on plain land needs nothing", [](Research&) {}, {}},
      {"more than 18 water tiles within two tiles", [](Research& r) { r.Water(2, 5); }, {T::Fishing}},
      {"exactly 18 water tiles", [](Research& r) { r.Water(2, 6); }, {}},
      {"two fish tiles and nothing to gather yet",
       [](Research& r) {
         r.b.Resource({3, 3}, Map::ResourceTypeEnum::Fish).Resource({7, 7}, Map::ResourceTypeEnum::Fish);
       },
       {T::Fishing}},
      {"fruit and animals: Foraging makes gathering possible, so Hunting is no longer needed",
       [](Research& r) {
         r.b.Resource({4, 4}, Map::ResourceTypeEnum::Fruits).Resource({6, 6}, Map::ResourceTypeEnum::Fruits);
         r.b.Resource({4, 6}, Map::ResourceTypeEnum::Animals).Resource({6, 4}, Map::ResourceTypeEnum::Animals);
       },
       {T::Foraging}},
      {"a level-3 city has outgrown Foraging",
       [](Research& r) {
         // The stored level counts from zero, so 2 is level 3. Fruit led to Foraging in the case
         // above; here it no longer does.
         r.city->Level.Set(2);
         r.b.Resource({4, 4}, Map::ResourceTypeEnum::Fruits).Resource({6, 6}, Map::ResourceTypeEnum::Fruits);
       },
       {T::Armories}},
      {"Fishing of the first entry counts for Sailing, Armories for Mines",
       [](Research& r) {
         r.Water(2, 0);
         r.city->Level.Set(1);
         r.b.AddBuilding(*r.city, CoreGameEnums::BuildingTypeEnum::Armory, {4, 5});
         r.b.BuildingKind(CoreGameEnums::BuildingTypeEnum::Armory);
         r.bot->Technologies.Add(T::Archer);
       },
       {T::Fishing, T::Sailing, T::Armories, T::Mines}},
      {"a bot without cities",
       [](Research& r) {
         r.Water(2, 0);
         // The water alone would call for Fishing, so an empty result shows that needs are read
         // from the bot's cities.
         r.bot->Cities.Clear();
       },
       {}},
  };
  for (const Case& c : cases) {
    Research r;
    c.setUp(r);
    r.Step();
    EXPECT_EQ(r.Researched(), c.expected) << c.name;
    EXPECT_FALSE(r.saveCoins) << c.name;
    EXPECT_EQ(r.bot->Coins.GetValue(), 100 - CityScene::TechCost * int(c.expected.size())) << c.name;
  }
}

TEST(AiResearch, ParentsComeFirstDepthFirstAndPayWhatTheEngineCharges) {
  Research r;
  r.city->Level.Set(1);  // level 2: Armories is needed
  // Default is listed as a parent but appears in neither the purchases nor the log expected below:
  // it is passed over.
  r.Tech(T::Armories, {T::Roads, T::Default, T::Cabins});
  r.Tech(T::Roads, {T::Hunting});
  r.Tech(T::Cabins, {T::Hunting});
  // Prices grow with every technology beyond three: the order of pay and add matters.
  r.b.Settings().Core->CostTechnology->TechnologyPower = {2, 2, 2, 2, 2};
  for (T t : {T::Warrior, T::Guard, T::Thief}) r.bot->Technologies.Add(t);
  // The copy has to be taken before Step(), which spends the coins and adds the technologies in
  // the bot's own state.
  auto engine = Torvane::Utils::Serializable::BinarySerialization::GetCopy(r.b.StatePtr());
  const auto log = r.Step();

  // Hunting is a parent of both Roads and Cabins but is bought once: when Cabins is reached, the
  // bot already has it.
  ASSERT_EQ(r.Researched(), (Techs{T::Hunting, T::Roads, T::Cabins, T::Armories}));
  auto& twin = *engine->Players.At(r.bot->Id);
  for (T t : r.Researched()) {
    Torvane::CoreGameLogic::CoreRules::Technology::ActionBlockReasonResearchTechnology reason{};
    ASSERT_TRUE(
        Torvane::CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules::Validate(*engine, twin, t, reason));
    Torvane::CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules::ResearchTechnology(*engine, twin, t);
  }
  EXPECT_EQ(r.bot->Coins.GetValue(), twin.Coins.GetValue());
  // Prices of 5, 7, 9 and 11 add up to 32 and leave 68 of 100 coins. Without this bound the
  // equality above would also hold for prices that never rise.
  EXPECT_LT(r.bot->Coins.GetValue(), 100 - 4 * CityScene::TechCost);
  EXPECT_EQ(
      log,
      (Lines{
          "Research Technologies|must research Armories", "Research Technologies|need research parent technology Roads",
          "Research Technologies|need research parent technology Hunting",
          "Research Technologies|researching Hunting price 5", "Research Technologies|researching Roads price 7",
          "Research Technologies|need research parent technology Cabins",
          "Research Technologies|researching Cabins price 9", "Research Technologies|researching Armories price 11"}));
  EXPECT_FALSE(r.saveCoins);
}

TEST(AiResearch, ARefusedResearchStopsItsBranchOnlyAndSavesCoinsOnlyForCoins) {
  struct Case {
    const char* name;
    void (*setUp)(Research&);
    Techs expected;
    std::vector<std::string> refused;
    bool saveCoins;
  };
  // Only a refusal for coins makes the cities save: a technology the bot did not bring can never
  // be bought, and saving for it would stop every city for good.
  const std::vector<Case> cases = {
      {"too few coins after the first parent",
       [](Research& r) { r.bot->Coins.SetValue(CityScene::TechCost + 1); },
       {T::Hunting},
       {"Roads", "Forts"},
       true},
      {"a parent the bot did not bring",
       [](Research& r) { std::erase(r.bot->PlayerStartData->Technologies, T::Roads); },
       {T::Hunting, T::Forts},
       {"Roads"},
       false},
      {"the technology itself is not the bot's",
       [](Research& r) { std::erase(r.bot->PlayerStartData->Technologies, T::Armories); },
       {T::Hunting, T::Roads, T::Cabins, T::Forts},
       {"Armories"},
       false},
      {"refused for coins first, but not the bot's either",
       [](Research& r) {
         std::erase(r.bot->PlayerStartData->Technologies, T::Armories);
         std::erase(r.bot->PlayerStartData->Technologies, T::Forts);
         // Three purchases use up the coins, so Armories and Forts are unaffordable as well as not
         // the bot's, and saving must still stay off.
         r.bot->Coins.SetValue(3 * CityScene::TechCost);  // Hunting, Roads and Cabins
       },
       {T::Hunting, T::Roads, T::Cabins},
       {"Armories", "Forts"},
       false},
  };
  for (const Case& c : cases) {
    Research r;
    r.city->Level.Set(3);  // level 4: Armories, and Forts for a bot with Berserker
    r.bot->Technologies.Add(T::Berserker);
    // Roads comes before Cabins, so once Roads is refused Cabins is not tried, while Forts is a
    // separate need and still gets its turn. With TechCost + 1 coins, Hunting leaves 1 coin, and
    // both Roads and Forts are refused for coins.
    r.Tech(T::Armories, {T::Roads, T::Cabins});
    r.Tech(T::Roads, {T::Hunting});
    c.setUp(r);
    const auto log = r.Step();
    EXPECT_EQ(r.Researched(), c.expected) << c.name;
    EXPECT_EQ(r.saveCoins, c.saveCoins) << c.name;
    Lines refusals;
    for (const auto& line : log) {
      // The log uses the same words about saving up coins for either kind of refusal, so only
      // saveCoins tells the reasons apart.
      if (line.find("can't research") != std::string::npos) refusals.push_back(line);
    }
    Lines expected;
    for (const auto& t : c.refused)
      expected.push_back("Research Technologies|can't research " + t + " have to save up coins");
    EXPECT_EQ(refusals, expected) << c.name;
  }
}

TEST(AiResearch, ParentsThatLeadBackToATechnologyFailClearly) {
  Research r;
  r.city->Level.Set(1);
  r.Tech(T::Armories, {T::Roads});
  r.Tech(T::Roads, {T::Cabins});
  r.Tech(T::Cabins, {T::Armories});
  try {
    r.Step();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "The parents of technology Armories lead back to it: Armories -> Roads -> Cabins -> Armories");
  }
  // The loop is met while still going down through the parents, and buying starts only on the way
  // back, so nothing was sent.
  EXPECT_TRUE(r.intents.empty());
}

}  // namespace
}  // namespace AiTests
