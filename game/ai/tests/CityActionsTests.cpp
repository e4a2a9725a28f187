#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/cities/AiCitiesActions.h"
#include "ai/core/AiPlaningPhase.h"
#include "ai/tests/CityScene.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/meta_types/DeckCellType.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/CityRoundData.h"

namespace AiTests {
namespace {

using namespace Intents::Items;
using ::Common::IO::Serialize::EnumName;
using Torvane::CoreGameLogic::AILogic::Economics::AiCitiesActions;
using Deck = MetaGame::Enums::DeckCellType;
using Resource = Map::ResourceTypeEnum;

// The intents in order, each as its kind and what it names ("CreateUnit Archer", ...).
Lines Described(const Torvane::CoreGameLogic::AILogic::Core::IntentList& intents) {
  // The order of the intents is kept, because the tests compare it. A kind without a branch of its
  // own still yields a line, so an unexpected intent makes an exact comparison fail instead of
  // vanishing.
  Lines out;
  for (const auto& intent : intents) {
    if (const auto* u = dynamic_cast<const CreateUnitIntent*>(intent.get())) {
      out.push_back("CreateUnit " + EnumName(u->UnitType));
    } else if (const auto* g = dynamic_cast<const ResourceGatheringIntent*>(intent.get())) {
      out.push_back("Gather " + EnumName(g->ResourceGatheringType) + " " + g->Tile.ToString());
    } else if (const auto* b = dynamic_cast<const BuildIntent*>(intent.get())) {
      out.push_back("Build " + EnumName(b->BuildingType) + " " + b->Tile.ToString());
    } else if (const auto* r = dynamic_cast<const RewardPerUpCityIntent*>(intent.get())) {
      out.push_back("Reward " + std::to_string(r->Level) + " " + EnumName(r->RewardTypeEnum));
    } else {
      out.push_back(intent->ToString());
    }
  }
  return out;
}

// Animals at (6, 6) to hunt for 1 coin and fruit at (4, 4) to harvest for 3; a deck of a
// warrior (3 coins) and an archer (5 coins), each using 1 population of a city with room for 2.
struct Economy : CityScene {
  // Read through the callback at the time of the run, so a test can set it after construction.
  bool skipTurn = false;

  Economy() {
    b.Resource({4, 4}, Resource::Fruits).Resource({6, 6}, Resource::Animals);
    Gathering(ResourceGatheringTypeEnum::HarvestFruit).Cost = 3;
    Gathering(ResourceGatheringTypeEnum::HarvestAnimals).Cost = 1;
    bot->Technologies.Add(TechnologyEnum::Foraging);
    bot->Technologies.Add(TechnologyEnum::Hunting);
    city->BonusPopulation.Set(1);
    UnitCost(UnitTypeEnum::Warrior, 3);
    UnitCost(UnitTypeEnum::Archer, 5);
    bot->PlayerStartData->DeckUnits.Set(Deck::LightUnits, UnitTypeEnum::Warrior);
    bot->PlayerStartData->DeckUnits.Set(Deck::RangedUnits, UnitTypeEnum::Archer);
  }
  // Returns a reference into the scene's settings, so an assignment to the result changes the
  // price or yield the bot will see.
  ResourceGatheringAttribute& Gathering(ResourceGatheringTypeEnum type) {
    return *b.Settings().Core->ResourceGatheringSettings->At(type);
  }
  // Changes the first settings entry of a kind, which has to be registered with the scene
  // beforehand.
  void UnitCost(UnitTypeEnum type, int cost) {
    auto& core = *b.Settings().Units->Settings.At(type)->InitSettings[0]->Core;
    core.Cost = cost;
    core.PopulationCost = 1;
  }
  // Returns the log lines of the run, while the intents gather in `intents`. The callback ignores
  // its arguments and answers with `skipTurn`, which keeps turn numbers and difficulty out of
  // these tests.
  Lines Cities(bool haveToSaveCoin) {
    return Run([&] {
      AiCitiesActions(State(), memory, intents, [&](GameState&, Torvane::CoreGameLogic::AILogic::AiPlayer&) {
        return skipTurn;
      }).DoCitiesActions(haveToSaveCoin);
    });
  }
};

TEST(AiCitiesActions, SummonTheDearestDeckUnitThenDevelopByTheCheapestActionUntilNoneIsLeft) {
  Economy e;
  const auto log = e.Cities(false);
  // The archer at 5 is preferred to the warrior at 3, but development goes the other way: the hunt
  // at 1 comes before the harvest at 3.
  EXPECT_EQ(Described(e.intents),
            (Lines{"CreateUnit Archer", "Gather HarvestAnimals Tile 6,6", "Gather HarvestFruit Tile 4,4"}));
  EXPECT_EQ(log, (Lines{"CityTile 5,5|haveEnemyNear = False haveToSaveCoin = False",
                        "CityTile 5,5|summon|deploy Archer", "CityTile 5,5|development ResourceGatheringResource",
                        "CityTile 5,5|development ResourceGatheringResource"}));
  // Coins are spent in the state as the intents are made, leaving 91, so a later choice sees what
  // is really left.
  EXPECT_EQ(e.bot->Coins.GetValue(), 100 - 5 - 1 - 3);
  const auto& create = dynamic_cast<const CreateUnitIntent&>(*e.intents[0]);
  EXPECT_EQ(create.PlayerId, e.bot->Id);
  EXPECT_EQ(create.CityId, e.city->Id());
  EXPECT_FALSE(create.BuildingId.has_value());
  // The new unit already stands in the player's table under the id the intent carries.
  EXPECT_TRUE(e.bot->Units.ContainsKey(create.UnitId));
  EXPECT_TRUE(e.city->RoundData->UnitCreated.Get());
  EXPECT_TRUE(e.city->RoundData->DevelopedBuilding.Get());
}

TEST(AiCitiesActions, WhatACityDoesDependsOnCoinsDangerPopulationAndTheResearchFlag) {
  struct Case {
    const char* name;
    // A plain function pointer: the set-ups can capture nothing and must work through the Economy
    // they are given.
    void (*setUp)(Economy&);
    bool haveToSaveCoin;
    Lines expected;
    bool developed;
  };
  // In the first case 4 coins rule out the archer at 5; the warrior leaves 1, the hunt leaves 0,
  // and the fruit at 3 stays unharvested.
  const std::vector<Case> cases = {
      {"the archer is too dear: the warrior, then one hunt",
       [](Economy& e) { e.bot->Coins.SetValue(4); },
       false,
       {"CreateUnit Warrior", "Gather HarvestAnimals Tile 6,6"},
       true},
      {"no coins at all: nothing, and the city is not marked developed",
       [](Economy& e) { e.bot->Coins.SetValue(0); },
       false,
       {},
       false},
      {"population at its limit",
       [](Economy& e) {
         // Without the bonus, the one warrior added here fills the city, so neither card can be
         // summoned despite 100 coins.
         e.city->BonusPopulation.Set(0);
         e.Add(*e.bot, UnitTypeEnum::Warrior, {8, 8});
       },
       false,
       {"Gather HarvestAnimals Tile 6,6", "Gather HarvestFruit Tile 4,4"},
       true},
      {"a deck of water units",
       [](Economy& e) {
         e.b.UnitKind(UnitTypeEnum::Boat, {.Path = UnitPathTypeEnum::Water});
         // The warrior and archer must go first, or one of them would be summoned and hide the
         // effect of the boat.
         e.bot->PlayerStartData->DeckUnits.Clear();
         e.bot->PlayerStartData->DeckUnits.Set(Deck::LightUnits, UnitTypeEnum::Boat);
       },
       false,
       {"Gather HarvestAnimals Tile 6,6", "Gather HarvestFruit Tile 4,4"},
       true},
      {"a turn the recruiting rules skip",
       [](Economy& e) { e.skipTurn = true; },
       false,
       {"Gather HarvestAnimals Tile 6,6", "Gather HarvestFruit Tile 4,4"},
       true},
      {"research saves coins and no enemy is near", [](Economy&) {}, true, {}, false},
      {"research saves coins but an enemy is near: summon only",
       [](Economy& e) {
         // The warrior is 3 tiles from the city at (5, 5) on both axes, which still counts as
         // near. The previous case has the same saving flag without an enemy and expects nothing.
         e.Add(*e.rival, UnitTypeEnum::Warrior, {8, 8});
       },
       true,
       {"CreateUnit Archer"},
       false},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case, as a run spends coins and sets round flags.
    Economy e;
    c.setUp(e);
    e.Cities(c.haveToSaveCoin);
    EXPECT_EQ(Described(e.intents), c.expected) << c.name;
    EXPECT_EQ(e.city->RoundData->DevelopedBuilding.Get(), c.developed) << c.name;
  }
}

TEST(AiCitiesActions, CitiesGoFromTheLowestLevelAndALevelUpIsRewardedInTheSameTurn) {
  Economy e;
  e.bot->PlayerStartData->DeckUnits.Clear();
  e.b.Resource({4, 4}, Resource::None).Resource({6, 6}, Resource::None);
  auto small = e.b.AddCity(*e.bot, Tile(2, 7));
  e.b.Resource({3, 8}, Resource::Animals);
  // This puts the first city behind the new one, which starts at level 0 and reaches 1 through the
  // hunt.
  e.city->Level.Set(1);
  // One coin: only the first city to ask can hunt, and the hunt's food raises it a level.
  e.bot->Coins.SetValue(1);
  e.Gathering(ResourceGatheringTypeEnum::HarvestAnimals).GiveFood = 1;
  // Two streams with one seed give the same numbers, so `twin` can foretell the reward without
  // touching the stream the bot draws from. This holds only while the reward is the first draw of
  // the run; an earlier draw would put the two out of step.
  Torvane::Core::RandomExtension stream(7), twin(7);
  {
    Torvane::Core::MatchRandom::Scope scope(stream);
    e.Cities(false);
  }
  // A draw of 50 still means Festival, 51 means Workshop.
  const std::string reward = twin.GetRandom(100) <= 50 ? "Festival" : "Workshop";
  ASSERT_EQ(Described(e.intents), (Lines{"Gather HarvestAnimals Tile 3,8", "Reward 1 " + reward}));
  EXPECT_EQ(dynamic_cast<const RewardPerUpCityIntent&>(*e.intents[1]).CityId, small->Id());
  EXPECT_EQ(small->Level.Get(), 1);
  // The reward is also taken in the state at once, so none is left waiting for the level just
  // reached.
  EXPECT_EQ(small->UnReceivedRewardOnLevels.Count(), 0);
  EXPECT_FALSE(e.city->RoundData->DevelopedBuilding.Get());
}

TEST(AiCitiesActions, AnEasyBotsPlanningSummonsOnlyOnTheRecruitingTurns) {
  // With a skip setting of 3, turns 2 and 5 summon while 1, 3, 4 and 6 do not; gathering goes on
  // in all six. Each turn gets its own scene, so no unit or expense carries over.
  for (int turn = 1; turn <= 6; ++turn) {
    Economy e;
    e.bot->BotData->BotComplexity = CoreGameEnums::SingleGameDifficultyEnum::Easy;
    e.b.Settings().Core->AISettings->SkipCreateUnitsTurnsOnEasyMode = 3;
    e.State().TurnInfo->TurnNumber = turn;
    Torvane::CoreGameLogic::AILogic::Core::IntentList planned;
    e.Run(
        [&] { planned = Torvane::CoreGameLogic::AILogic::Core::AiPlaningPhase(e.State(), e.memory).DoPlaningPhase(); });
    const Lines all = Described(planned);
    // Counted rather than compared as a whole list, because the full planning phase may queue
    // intents of other kinds too.
    EXPECT_EQ(std::count(all.begin(), all.end(), "CreateUnit Archer"), turn % 3 == 2 ? 1 : 0) << "turn " << turn;
    EXPECT_EQ(std::count(all.begin(), all.end(), "Gather HarvestAnimals Tile 6,6"), 1) << "turn " << turn;
  }
}

}  // namespace
}  // namespace AiTests
