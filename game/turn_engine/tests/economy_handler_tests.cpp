/*
 * Exercises the research, inspiration and city tax handlers and the factory of the seen-tiles
 * event on small built states. An order is stamped with Red's id, carried out by a fresh handler
 * and judged by four traces: the returned events, the refusals heard on the channel, the shared
 * log text and Red's own record. The factory is checked against a hand-counted scene, then against
 * its tile-by-tile queries on crowded tiles, and last through the planning calculator, whose
 * result has to carry one such event per player.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "model/intents/items/CityTaxesIntent.h"
#include "model/intents/items/InspirationIntent.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/phase_events/items/InspirationPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/map/MapData.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"
#include "turn_engine/handlers/economy/CityTaxHandler.h"
#include "turn_engine/handlers/economy/InspirationHandler.h"
#include "rules/technologies/InspirationRules.h"
#include "turn_engine/handlers/economy/ResearchTechnologyHandler.h"
#include "turn_engine/upkeep/EconomySteps.h"
#include "turn_engine/upkeep/SeenTilesContentEventFactory.h"
#include "turn_engine/upkeep/PlayerUpkeepSteps.h"

namespace TurnEngineTests {
namespace {

using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;
using Intents::Items::CityTaxesIntent;
using Intents::Items::InspirationIntent;
using Intents::Items::ResearchTechnologyIntent;
using PhaseEvents::Items::InspirationPhaseEvent;
using PhaseEvents::Items::SeenTilesContentsPhaseEvent;
using ::testing::HasSubstr;

// Red owns a city; the technology table holds a root technology of price 10 and a tier-3 one
// of price 20, and inspiration is on at target and price 1.0.
class EconomyHandlers : public ::testing::Test {
 protected:
  Testing::TestStateBuilder b{6, 6};
  std::shared_ptr<Player> red;
  std::shared_ptr<City> city;
  NotValidIntentChannel onNotValid;
  std::vector<NotValidIntentEventArgs> refused;
  CalculateLog log{Guid(), 1, "test"};

  void SetUp() override {
    auto& core = *b.Settings().Core;
    // With the powers at zero the research price is the plain Cost of the row, which the tests
    // count on: 15 coins less 10 for Fishing leave 5.
    core.CostTechnology->CityPower = {0, 0, 0};
    core.CostTechnology->TechnologyPower = {0, 0, 0};
    Tech(TechnologyEnum::Fishing, 1, 10);
    Tech(TechnologyEnum::Sailing, 3, 20);
    auto rules = std::make_shared<GameSettings::Core::InspirationParametersItem>();
    rules->IsOn = true;
    rules->PowerPriceTarget1 = 1.0f;
    rules->PowerPriceCondition1 = 1.0f;
    // The rules are filed by game type, so a test that plays another type has to file a row for it
    // too.
    core.Inspiration->Rules.Set(Enums::GameTypeEnum::Sandbox, rules);
    red = b.AddPlayer(PlayerId("Red"));
    city = b.AddCity(*red, {2, 2});
    // The inspiration reward comes from this starting set; without Sailing here the reward test
    // would have no tier-3 candidate.
    red->PlayerStartData->Technologies = {TechnologyEnum::Fishing, TechnologyEnum::Sailing};
    // Nothing empties the list between orders, so a count covers the whole test: staying at 1
    // after a second order means that order was accepted.
    onNotValid.AddListener([this](const NotValidIntentEventArgs& e) { refused.push_back(e); });
  }
  void Tech(TechnologyEnum id, int tier, int cost) {
    auto row = std::make_shared<GameSettings::Core::TechnologySettings>();
    row->Id = id;
    row->Tier = tier;
    row->Cost = cost;
    // None as the sole parent marks a root, so Fishing can be bought with no other technology
    // researched first.
    row->Parents = {TechnologyEnum::None};
    b.Settings().Core->TechnologySettingsList->Set(id, row);
  }
  template <class H, class I>
  PhaseEventList Perform(const std::shared_ptr<I>& intent) {
    // The caller's order is changed here, so an order meant for somebody else has to go to a
    // handler directly. The handler lives for one call; what carries over from order to order is
    // in the state and the log.
    intent->PlayerId = red->Id;
    H handler(b.State(), log);
    return handler.PerformIntent(intent, onNotValid);
  }
};

// A refusal leaves coins and technologies as they were, a purchase changes both, and neither
// returns an event.
TEST_F(EconomyHandlers, ResearchPaysAndAddsWithoutAnEvent) {
  auto order = std::make_shared<ResearchTechnologyIntent>();
  order->Technology = TechnologyEnum::Fishing;
  // One coin short of the price of 10.
  red->Coins.SetValue(9);
  EXPECT_TRUE(Perform<ResearchTechnologyHandler>(order).empty());
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "NotEnoughCoin");
  EXPECT_EQ(refused[0].IntentId, order->Id);
  EXPECT_THAT(log.GetLog(), HasSubstr("[Handler:ResearchTechnologyHandler][NotValid]Player Red(Red) reject "
                                      "ResearchTechnology Fishing - NotEnoughCoin"));
  EXPECT_FALSE(red->Technologies.Contains(TechnologyEnum::Fishing));
  EXPECT_EQ(red->Coins.GetValue(), 9);

  red->Coins.SetValue(15);
  EXPECT_TRUE(Perform<ResearchTechnologyHandler>(order).empty());
  EXPECT_EQ(refused.size(), 1u);
  EXPECT_EQ(red->Coins.GetValue(), 5);
  EXPECT_TRUE(red->Technologies.Contains(TechnologyEnum::Fishing));
  EXPECT_THAT(log.GetLog(), HasSubstr("[Handler:ResearchTechnologyHandler]Player Red(Red) ResearchTechnology Fishing\n"));

  // Perform would write Red's id back over this one, so the handler is called directly. An unknown
  // player ends in an exception, not in a refusal on the channel.
  order->PlayerId = PlayerId("Nobody");
  ResearchTechnologyHandler handler(b.State(), log);
  EXPECT_THROW(handler.PerformIntent(order, onNotValid), std::out_of_range);
}

TEST_F(EconomyHandlers, InspirationGrantsTheSeededRewardInAnEvent) {
  auto order = std::make_shared<InspirationIntent>();
  // A fixed seed in the order keeps the reward the same from run to run.
  order->SeedReward = 3;
  // The price comes to 20, so 19 is the highest amount refused, and the 20 set further down just
  // buys and leaves 0.
  red->Coins.SetValue(19);
  EXPECT_TRUE(Perform<InspirationHandler>(order).empty());
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "NoInspiration");
  EXPECT_THAT(log.GetLog(), HasSubstr("[Handler:InspirationHandler][NotValid]NotValid Inspiration validation! "
                                      "player Red;"));

  red->Coins.SetValue(20);
  const auto events = Perform<InspirationHandler>(order);
  ASSERT_EQ(events.size(), 1u);
  // A cast to a reference throws std::bad_cast on another event type, so the test fails here and
  // does not read a wrong object.
  const auto& event = dynamic_cast<const InspirationPhaseEvent&>(*events[0]);
  EXPECT_EQ(event.PlayerId, red->Id);
  EXPECT_EQ(event.Reward->Technology, TechnologyEnum::Sailing);  // the top tier of the meta set
  EXPECT_TRUE(red->Technologies.Contains(TechnologyEnum::Sailing));
  EXPECT_EQ(red->Coins.GetValue(), 0);
  EXPECT_THAT(log.GetLog(), HasSubstr("[Handler:InspirationHandler]InspirationHandler: player Red - None;\n"));

  // 100 is far above the 20 just paid, so the refusal comes from the earlier use and not from a
  // lack of coins. The last entry is read because the first refusal is still in the list.
  red->Coins.SetValue(100);
  EXPECT_TRUE(Perform<InspirationHandler>(order).empty());
  EXPECT_EQ(refused.back().Data, "UsedInspirationThisRound");
}

// A stray None in the list would count as a technology in the target and the price: it is
// taken out before validation, so a player holding exactly the target buys.
TEST_F(EconomyHandlers, AStrayNoneIsTakenOutBeforeInspirationIsJudged) {
  // A non-zero entry lets the number of technologies weigh on the target. The ASSERT_GT below
  // confirms that one None raises it; if it did not, the order would succeed whether or not None
  // was taken out.
  b.Settings().Core->CostTechnology->TechnologyPower = {0, 0, 5};
  while (red->Technologies.Contains(TechnologyEnum::None)) red->Technologies.Remove(TechnologyEnum::None);
  // Read after the loop has removed every None, as this figure stands for a list of real
  // technologies.
  const int target = Torvane::CoreGameLogic::CoreRules::Inspiration::InspirationRules::GetResultInspirationTarget(b.State(), *red);
  red->Technologies.Add(TechnologyEnum::None);
  ASSERT_GT(Torvane::CoreGameLogic::CoreRules::Inspiration::InspirationRules::GetResultInspirationTarget(b.State(), *red), target);
  // Both price factors are 1.0, so the target is also the price: these coins suffice and drop to 0
  // if None is gone before the check, and fall short if it is still counted.
  red->Coins.SetValue(target);
  auto order = std::make_shared<InspirationIntent>();
  order->SeedReward = 3;
  ASSERT_EQ(Perform<InspirationHandler>(order).size(), 1u);
  EXPECT_TRUE(refused.empty());
  EXPECT_EQ(red->Coins.GetValue(), 0);
  EXPECT_FALSE(red->Technologies.Contains(TechnologyEnum::None));
}

// The tax brings in nothing here, so TaxReceived is the sign that the order was carried out: the
// coins stay at 4 and no refusal, event or log line appears.
TEST_F(EconomyHandlers, TaxMarksTheCityEvenForNoCoins) {
  auto order = std::make_shared<CityTaxesIntent>();
  order->CityId = city->Id();
  red->Coins.SetValue(4);
  EXPECT_TRUE(Perform<CityTaxHandler>(order).empty());
  EXPECT_TRUE(city->RoundData->TaxReceived.Get());
  EXPECT_EQ(red->Coins.GetValue(), 4);
  EXPECT_TRUE(refused.empty());
  EXPECT_EQ(log.GetLog().find("CityTaxHandler"), std::string::npos);
  // A new id belongs to no city, and the handler answers with an exception and not with a refusal.
  order->CityId = Guid::NewGuid();
  EXPECT_THROW(Perform<CityTaxHandler>(order), std::out_of_range);
}

// Red and Blue each own a city with a building and a unit; a city bot's unit stands on the
// border. Red sees the left half of the map.
class SeenTiles : public ::testing::Test {
 protected:
  Testing::TestStateBuilder b{6, 6};
  std::shared_ptr<Player> red, blue, green;
  CalculateLog log{Guid(), 1, "test"};

  void SetUp() override {
    // A city looks one tile out and a Warrior just at its own tile, which keeps Blue's records at
    // (5,4) and (5,5) out of Red's sight.
    b.Settings().Core->CommandCoreParameters->ExploreCity = 1;
    b.UnitKind(UnitTypeEnum::Warrior, {.Explore = 0});
    red = b.AddPlayer(PlayerId("Red"));
    blue = b.AddPlayer(PlayerId("Blue"));
    green = b.AddPlayer(PlayerId("Green"), TypePlayerEnum::CityBot);
    auto redCity = b.AddCity(*red, {0, 0}, 0);
    auto blueCity = b.AddCity(*blue, {1, 0}, 0);
    b.AddCity(*blue, {5, 5}, 0);
    b.AddBuilding(*redCity, BuildingTypeEnum::Farm, {0, 1});
    b.AddBuilding(*blueCity, BuildingTypeEnum::Farm, {1, 1});
    // Units of three owners share (1,0), so the factory has to tell them apart by owner and not by
    // tile; Red's own must not be listed.
    b.AddUnit(*red, UnitTypeEnum::Warrior, {1, 0});
    b.AddUnit(*blue, UnitTypeEnum::Warrior, {1, 0});
    b.AddUnit(*green, UnitTypeEnum::Warrior, {1, 0});
    // Out of Red's sight: this unit turns up when fog is disabled and brings the count from 2 to
    // 3.
    b.AddUnit(*blue, UnitTypeEnum::Warrior, {5, 4});
    // The lists differ in length and ids, so Red's own loss slipping into the event's dead would
    // show in the comparison with Blue's two.
    red->StatisticsManager->LostUnits = {Guid::NewGuid()};
    blue->StatisticsManager->LostUnits = {Guid::NewGuid(), Guid::NewGuid()};
  }
};

TEST_F(SeenTiles, TheEventListsOnlyOtherPlayersRecordsOnSeenTiles) {
  SeenTilesContentEventFactory factory;
  const auto event = factory.Create(b.State(), *red, log);
  EXPECT_EQ(event->MePlayer, red);
  EXPECT_EQ(event->PlayerId, red->Id);
  ASSERT_EQ(event->CellsData.size(), static_cast<std::size_t>(red->VisibleTerritory.Count()));
  EXPECT_TRUE(red->VisibleTerritory.Contains(Tile(1, 0)));
  EXPECT_FALSE(red->VisibleTerritory.Contains(Tile(5, 4)));
  for (std::size_t i = 0; i < event->CellsData.size(); ++i) {
    // The cells follow the visible territory index for index, and the cell is the map's own
    // object, not a copy.
    EXPECT_EQ(event->CellsData[i]->tile, red->VisibleTerritory[static_cast<int>(i)]);
    EXPECT_EQ(event->CellsData[i]->cell, b.State().Map->MapCells.Get(event->CellsData[i]->tile));
  }
  ASSERT_EQ(event->Units.size(), 2u);  // blue's then the city bot's, on one tile
  EXPECT_EQ(event->Units[0]->PlayerId, blue->Id);
  EXPECT_EQ(event->Units[1]->PlayerId, green->Id);
  ASSERT_EQ(event->Cities.size(), 1u);
  EXPECT_EQ(event->Cities[0]->Position, Tile(1, 0));
  ASSERT_EQ(event->Buildings.size(), 1u);
  EXPECT_EQ(event->Buildings[0]->Position, Tile(1, 1));
  EXPECT_EQ(event->AllDeadUnits, blue->StatisticsManager->LostUnits);
  EXPECT_EQ(event->VisibleTiles.List(), red->VisibleTerritory.List());
  EXPECT_THAT(log.GetLog(), HasSubstr("SeenTilesContentsPhaseEvent Red(Red)\n"));

  // Without fog the event covers 6 x 6 = 36 tiles, numbered with y running fastest: (0,1) is at 1
  // and (1,0) at 6. The third unit is Blue's on (5,4) and the second city Blue's on (5,5).
  b.State().GameInfo->DisabledFog = true;
  const auto all = factory.Create(b.State(), *red, log);
  ASSERT_EQ(all->CellsData.size(), 36u);
  EXPECT_EQ(all->CellsData[1]->tile, Tile(0, 1));  // column by column
  EXPECT_EQ(all->Units.size(), 3u);
  EXPECT_EQ(all->Cities.size(), 2u);
}

// A fresh SeenTiles scene for each case of a table.
struct SeenTilesScene : SeenTiles {
  // The test base class leaves TestBody pure virtual, so an empty one is needed to create the
  // scene as a plain local object. The using lines make the protected members reachable from the
  // test and its lambdas.
  void TestBody() override {}
  using SeenTiles::b;
  using SeenTiles::blue;
  using SeenTiles::green;
  using SeenTiles::log;
  using SeenTiles::red;
  using SeenTiles::SetUp;
};

// The event's records are those the tile-by-tile queries find, in their order, however the
// records crowd a tile; with fog (Red's seen tiles) and without (every tile).
TEST(SeenTilesCrowded, TheEventHoldsWhatTheTileQueriesFind) {
  struct Case {
    const char* Name;
    std::function<void(SeenTilesScene&)> Arrange;
  };
  const Case cases[] = {
      {"the scene", [](SeenTilesScene&) {}},
      {"a destroyed city before a standing one on a tile",
       [](SeenTilesScene& s) {
         // (1,1) is in Red's sight, so the crowding is met with fog as well; (2,2) adds a second
         // such tile for the run over the whole map.
         for (const Tile at : {Tile(1, 1), Tile(2, 2)}) {
           // The destroyed city goes in first, which sets apart a lookup that stops at the first
           // city of the tile from one that looks further.
           s.b.AddCity(*s.blue, at, 0)->IsDestroy.Set(true);
           s.b.AddCity(*s.green, at, 0);
         }
       }},
      {"two buildings and many units on a tile",
       [](SeenTilesScene& s) {
         for (const Tile at : {Tile(0, 1), Tile(3, 3)}) {
           // The city stands one step off in x and y, (1,2) for the farm at (0,1), so the two do
           // not share a tile. At (0,1) the farm joins Red's from SetUp, which makes the two
           // buildings.
           s.b.AddBuilding(*s.b.AddCity(*s.green, Tile(at.X + 1, at.Y + 1), 0), BuildingTypeEnum::Farm, at);
           // Green and Blue take turns, two units each, so the order in which units were added
           // differs from an order grouped by player.
           for (int i = 0; i < 4; ++i) s.b.AddUnit(i % 2 == 0 ? *s.green : *s.blue, UnitTypeEnum::Warrior, at);
         }
       }},
  };
  for (const auto& c : cases) {
    for (bool fog : {true, false}) {
      // Arrange and the fog flag change the state, so the scene is built anew for each run; a
      // shared one would pile up records from case to case.
      SeenTilesScene s;
      s.SetUp();
      c.Arrange(s);
      s.b.State().GameInfo->DisabledFog = !fog;
      SeenTilesContentEventFactory factory;
      const auto event = factory.Create(s.b.State(), *s.red, s.log);
      // The queries are fed the tiles the event itself lists, so this compares records and their
      // order, not the choice of tiles.
      SeenTilesContentEventFactory::Event expected;
      for (const Tile& tile : event->VisibleTiles) {
        SeenTilesContentEventFactory::AddVisibleCities(s.b.State(), s.red->Id, expected, tile);
        SeenTilesContentEventFactory::AddVisibleUnits(s.b.State(), s.red->Id, expected, tile);
        SeenTilesContentEventFactory::AddVisibleBuilding(s.b.State(), s.red->Id, expected, tile);
      }
      // Guards against two empty lists agreeing.
      EXPECT_FALSE(expected.Units.empty()) << c.Name;
      EXPECT_EQ(event->Cities, expected.Cities) << c.Name << " fog " << fog;
      EXPECT_EQ(event->Units, expected.Units) << c.Name << " fog " << fog;
      EXPECT_EQ(event->Buildings, expected.Buildings) << c.Name << " fog " << fog;
    }
  }
}

TEST_F(SeenTiles, PlanningEndsWithEachPlayersEventAndRemembersTheStartTiles) {
  SeenTilesContentEventFactory factory;
  // The tiles are remembered by value: the one added afterwards must not show up in what was kept
  // for the start of the phase.
  factory.OnStartPhase(*red);
  red->VisibleTerritory.Add(Tile(3, 3));
  EXPECT_FALSE(factory.VisibleOnStartPhase().At(red->Id).Contains(Tile(3, 3)));

  PlaningPhaseCalculator calculator(b.State());
  NotValidIntentChannel channel;
  const auto result = calculator.Calculate(channel);
  std::vector<PlayerId> seen;
  for (const auto& e : result.PhaseEvents) {
    // The pointer cast gives null for events of other types, which are passed over. The ids left
    // are in the order the players were added, and the city bot gets an event too.
    if (auto* s = dynamic_cast<const SeenTilesContentsPhaseEvent*>(e.get())) seen.push_back(s->PlayerId);
  }
  EXPECT_EQ(seen, (std::vector<PlayerId>{red->Id, blue->Id, green->Id}));
}

}  // namespace
}  // namespace TurnEngineTests
