/*
 * Exercises city capture from the order to the upkeep that resolves it. Order validates a capture
 * and queues it on the player's round data, and Upkeep runs all queued captures and returns their
 * events. An order can therefore be accepted and its capture still fail, if the unit dies or an
 * enemy shares the tile by then. The tests cover villages, which are listed city positions without
 * a city, and cities taken from another player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "rules/cities/CityCaptureRules.h"
#include "rules/utils/CalculateLog.h"

namespace CombatTests {
namespace {

using Intents::Items::CaptureIntent;
using PhaseEvents::Items::CaptureCityPhaseEvent;
using Torvane::CoreGameLogic::CoreRules::CalculateLog;
using Torvane::CoreGameLogic::CoreRules::Cities::ActionBlockReasonCityCapture;
using Torvane::CoreGameLogic::CoreRules::Cities::CityCaptureRules;

struct CaptureField : Battlefield {
  CaptureField() {
    // Both positions are listed but hold no city yet, so a unit there captures a village unless
    // the test first adds a city.
    State().Map->CityPositions = {Tile(1, 1), Tile(5, 5)};
    // A capture recounts road links, and a city whose link changes may rise: the level table
    // must cover every level a test gives a city.
    auto cities = std::make_shared<GameSettings::Core::CitySettings>();
    cities->Levels.emplace();
    for (int food : {100, 100, 100, 100, 0}) {
      auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
      row->FoodForUp = food;
      cities->Levels->push_back(row);
    }
    b.Settings().Core->Cities = cities;
  }

  // Validates a capture at the unit's own tile and queues it only when that passes, so a refused
  // order leaves nothing for the upkeep.
  ActionBlockReasonCityCapture Order(const Unit& unit) {
    auto reason = ActionBlockReasonCityCapture::None;
    const bool ok = CityCaptureRules::PrepareValidateCapture(State(), unit.PlayerId, unit.Id, unit.Position, reason);
    EXPECT_EQ(ok, reason == ActionBlockReasonCityCapture::None);
    if (ok) {
      auto intent = std::make_shared<CaptureIntent>(unit.Id, unit.Position);
      intent->PlayerId = unit.PlayerId;
      CityCaptureRules::PrepareCapture(State(), unit.PlayerId, unit.Id, intent);
    }
    return reason;
  }
  // Resolves the queued captures without emptying the queue, so calling it twice in one test tries
  // the same orders again.
  std::vector<std::shared_ptr<CaptureCityPhaseEvent>> Upkeep() {
    CalculateLog log(Guid(), 1, "test");
    std::vector<std::shared_ptr<CaptureCityPhaseEvent>> events;
    for (const auto& e : CityCaptureRules::CaptureAll(b.State(), log)) {
      events.push_back(std::dynamic_pointer_cast<CaptureCityPhaseEvent>(e));
    }
    return events;
  }
};

// Walks one unit through the reasons, changing one condition at a time. Where two reasons apply at
// once, the result shows which test runs first.
TEST(CityCaptureRules, OrderReasonsInTheirOrder) {
  CaptureField f;
  auto blueCity = f.b.AddCity(*f.blue, {3, 3});
  auto redCity = f.b.AddCity(*f.red, {6, 1});
  auto unit = f.Add(*f.red, UnitTypeEnum::Warrior, {2, 2});
  auto reason = [&] {
    auto r = ActionBlockReasonCityCapture::None;
    CityCaptureRules::PrepareValidateCapture(f.State(), f.red->Id, unit->Id, unit->Position, r);
    return r;
  };
  EXPECT_EQ(reason(), ActionBlockReasonCityCapture::NoCityInTile);
  unit->Position = Tile(6, 1);
  EXPECT_EQ(reason(), ActionBlockReasonCityCapture::MineCity);
  unit->Position = Tile(3, 3);
  auto guard = f.Add(*f.blue, UnitTypeEnum::Warrior, {3, 3});
  EXPECT_EQ(reason(), ActionBlockReasonCityCapture::EnemyUnitInTile);
  guard->RoundData->IsMoved = true;  // an enemy that just arrived does not block the order
  EXPECT_EQ(reason(), ActionBlockReasonCityCapture::None);
  unit->RoundData->IsMoved = true;
  EXPECT_EQ(reason(), ActionBlockReasonCityCapture::UnitDoActionBeforeCapture);
  // The unit is still marked as moved, so this shows that the game type is tested before the
  // unit's earlier actions.
  f.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  EXPECT_EQ(reason(), ActionBlockReasonCityCapture::AttackLandGame);
  auto r = ActionBlockReasonCityCapture::None;
  // The game type is still AttackLand, so an unknown unit is reported ahead of it.
  EXPECT_FALSE(CityCaptureRules::PrepareValidateCapture(f.State(), f.red->Id, Guid::NewGuid(), {3, 3}, r));
  EXPECT_EQ(r, ActionBlockReasonCityCapture::NoUnit);

  // A city whose record names the attacker but that the attacker's table lacks.
  CaptureField g;
  auto stray = g.b.AddCity(*g.blue, {3, 3});
  // Only the city's own record changes, while the city stays in blue's table. This gives YourCity,
  // as opposed to the MineCity result for a city found in the attacker's table.
  stray->PlayerId = g.red->Id;
  auto taker = g.Add(*g.red, UnitTypeEnum::Warrior, {3, 3});
  EXPECT_EQ(g.Order(*taker), ActionBlockReasonCityCapture::YourCity);
  (void)blueCity;
  (void)redCity;
}

TEST(CityCaptureRules, AVillageBecomesACityOfTheAttacker) {
  CaptureField f;
  auto unit = f.Add(*f.red, UnitTypeEnum::Warrior, {1, 1});
  f.Add(*f.blue, UnitTypeEnum::Warrior, {1, 1});  // an enemy does not block the order on a village...
  EXPECT_EQ(f.Order(*unit), ActionBlockReasonCityCapture::None);
  EXPECT_TRUE(unit->RoundData->IsCaptureCity);
  EXPECT_EQ(f.Order(*unit), ActionBlockReasonCityCapture::UnitDoActionBeforeCapture);  // one order a turn
  auto events = f.Upkeep();  // ...but its capture, while it stands there
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0]->IsSuccess);
  // A failed capture names no former owner and no city, whereas the successful one below reports
  // the city bot as the village's former owner.
  EXPECT_EQ(events[0]->LastOwnerPlayerId, PlayerId::Empty());
  EXPECT_TRUE(events[0]->CityId.IsEmpty());
  EXPECT_EQ(f.red->Cities.Count(), 0);

  f.blue->Units.Clear();
  // The order from before is still queued, so with the enemy gone the same capture now succeeds
  // without a new order.
  events = f.Upkeep();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0]->IsSuccess);
  EXPECT_EQ(events[0]->LastOwnerPlayerId, PlayerId::CityBot());
  EXPECT_EQ(events[0]->Tile, Tile(1, 1));
  ASSERT_EQ(f.red->Cities.Count(), 1);
  const auto& city = *f.red->Cities.begin()->second;
  EXPECT_EQ(city.Id(), events[0]->CityId);
  EXPECT_EQ(city.Position, Tile(1, 1));
  EXPECT_EQ(city.PlayerId, f.red->Id);
  EXPECT_EQ(city.Level.Get(), 0);
  EXPECT_EQ(city.Buildings.Count(), 0);
  EXPECT_FALSE(city.HasWalls.Get());
  EXPECT_EQ(f.red->StatisticsManager->CapturedVillage, 1);
  EXPECT_EQ(f.red->RoundData->CapturesCity.size(), 1u);  // the queue stays until the next turn
}

// Follows everything attached to a captured city: its table entry, level, buildings, supported
// units, territory and both players' statistics. Unlike a village, which starts as a new city at
// level 0, it keeps its id and its level of 3.
TEST(CityCaptureRules, APlayersCityChangesHandsWithItsBuildings) {
  CaptureField f;
  auto capital = f.b.AddCity(*f.blue, {5, 5});
  capital->Level.Set(3);
  auto fort = f.b.AddBuilding(*capital, CoreGameEnums::BuildingTypeEnum::Fort, {5, 6});
  f.b.AddCity(*f.blue, {2, 6});
  f.b.AddCity(*f.red, {1, 1});
  auto attacker = f.Add(*f.red, UnitTypeEnum::Warrior, {5, 5});
  auto blueUnit = f.Add(*f.blue, UnitTypeEnum::Warrior, {0, 7});  // supported by the capital
  attacker->CityId = capital->Id();                               // an attacker's unit that the city supports
  EXPECT_EQ(f.Order(*attacker), ActionBlockReasonCityCapture::None);
  const auto events = f.Upkeep();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0]->IsSuccess);
  EXPECT_EQ(events[0]->LastOwnerPlayerId, f.blue->Id);
  EXPECT_EQ(events[0]->CityId, capital->Id());
  EXPECT_TRUE(f.red->Cities.ContainsKey(capital->Id()));
  EXPECT_FALSE(f.blue->Cities.ContainsKey(capital->Id()));
  EXPECT_EQ(capital->PlayerId, f.red->Id);
  EXPECT_EQ(capital->Level.Get(), 3);
  EXPECT_EQ(fort->PlayerId, f.red->Id);
  // The city's list now holds just the new owner's unit that names it as its city. The blue unit
  // still carries the city's id, so the two sides of this link need not agree after a capture.
  EXPECT_EQ(capital->Units.List(), std::vector<Guid>{attacker->Id});
  EXPECT_EQ(blueUnit->CityId, capital->Id());
  // The capital mark stays with the former owner: the city is nobody's capital now.
  EXPECT_EQ(f.blue->IdCapitalCity, capital->Id());
  EXPECT_NE(f.red->IdCapitalCity, capital->Id());
  EXPECT_EQ(f.blue->StatisticsManager->LostCity, 1);
  EXPECT_EQ(f.red->StatisticsManager->ListLevelCapturedCities, std::vector<std::int32_t>{3});
  // The test calls no territory update itself, so the capture has to refresh the owned tiles of
  // both the winner and the loser.
  EXPECT_TRUE(f.red->OwnedTerritory.Contains(Tile(5, 5)));
  EXPECT_FALSE(f.blue->OwnedTerritory.Contains(Tile(5, 5)));
}

// Covers captures that were valid when ordered but cannot be completed at the upkeep. Each must
// still produce an event with IsSuccess false.
TEST(CityCaptureRules, CapturesFailForTheDeadAndForRivalsOnOneSite) {
  CaptureField f;
  auto redUnit = f.Add(*f.red, UnitTypeEnum::Warrior, {5, 5});
  EXPECT_EQ(f.Order(*redUnit), ActionBlockReasonCityCapture::None);
  auto blueUnit = f.Add(*f.blue, UnitTypeEnum::Warrior, {5, 5});
  EXPECT_EQ(f.Order(*blueUnit), ActionBlockReasonCityCapture::None);  // a village: no enemy test
  auto events = f.Upkeep();
  ASSERT_EQ(events.size(), 2u);
  // Each unit finds the other on the tile, so neither order wins by being given first.
  EXPECT_FALSE(events[0]->IsSuccess);
  EXPECT_FALSE(events[1]->IsSuccess);

  // The unit died in melee and was removed.
  CaptureField g;
  auto doomed = g.Add(*g.red, UnitTypeEnum::Warrior, {1, 1});
  EXPECT_EQ(g.Order(*doomed), ActionBlockReasonCityCapture::None);
  // Removing the unit does not remove its order, so the upkeep must cope with an id that no longer
  // resolves and still report that id in the event.
  g.red->Units.Remove(doomed->Id);
  events = g.Upkeep();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0]->IsSuccess);
  EXPECT_EQ(events[0]->UnitId, doomed->Id);
  EXPECT_EQ(g.red->Cities.Count(), 0);
}

}  // namespace
}  // namespace CombatTests
