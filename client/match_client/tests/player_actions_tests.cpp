/*
 * Drives the local player's orders through the match's action object and checks both halves of
 * each: the intent that lands in the recording transport, and what the client shows at once in its
 * own copy of the state. A test places units and cities, calls Start, and attaches its listeners
 * after that, so events raised by the start stay out of the logs. It then acts and compares sent
 * intents, cancelled ids, round flags and events. Unit::None() stands for an empty selection, and
 * the scenario object plays the tutorial that can hold orders back.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "ActionsFixture.h"
#include "model/enums/GameTypeEnum.h"
#include "model/meta_types/LandStatistic.h"
#include "model/settings/LandsGameSettings.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "turn_engine/handlers/units/NewUnitId.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::Intents::Items;
using Torvane::CommonsEntity::CoreGame::City;

UnitTypeEnum Warrior = UnitTypeEnum::Warrior;

// Three orders for one unit in one planning phase: to (5, 4), to (4, 5), then back to (4, 4).
// Cancelled gains one id with the second order and one with the third, while Sent stops at two,
// because the return to the start tile needs no intent of its own.
TEST(PlayerMoves, AReissuedOrderTakesBackTheLastByIdAndAReturnToTheStartSendsNothing) {
  ActionMatch m;
  auto unit = m.Mine(Warrior, {4, 4});
  m.Start();
  UnitEventLog events(*unit);
  std::vector<UnitsEventType> unitsEvents;
  m.play.UnitEvents.AddListener([&](const UnitsEventType& t, const std::shared_ptr<Unit>&) { unitsEvents.push_back(t); });

  m.Act().MoveUnit(unit, {5, 4});
  ASSERT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::MoveIntent});
  // Held on to because Last moves on with the next order; its Id is what the cancellations below
  // are compared with.
  const auto first = m.Last<MoveIntent>();
  EXPECT_EQ(first->UnitId, unit->Id);
  EXPECT_EQ(first->Target, Tile(5, 4));
  EXPECT_EQ(first->PlayerId, LocalPlayer());
  EXPECT_EQ(unit->Position, Tile(5, 4));  // shown at once
  EXPECT_TRUE(unit->RoundData->IsMoved);
  EXPECT_EQ(unitsEvents, std::vector<UnitsEventType>{UnitsEventType::UnitBeginMovement});
  ASSERT_EQ(events.Types, std::vector<UnitEventType>{UnitEventType::Move});
  // any_cast needs the exact type stored: the payload is an optional path, so a bare FoundPath in
  // the event would make this line throw.
  const auto path = std::any_cast<std::optional<Torvane::CommonsEntity::PathFinder::FoundPath>>(events.Payloads[0]);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->EndPoint, Tile(5, 4));

  // Ordered again from where it began the turn: the first order is taken back by its id.
  m.Act().MoveUnit(unit, {4, 5});
  EXPECT_EQ(m.transport->Cancelled, std::vector<::Common::Guid>{first->Id});
  const auto second = m.Last<MoveIntent>();
  EXPECT_EQ(second->Target, Tile(4, 5));
  EXPECT_EQ(unit->Position, Tile(4, 5));

  // Back to the start tile: the pending order is taken back and none is sent.
  m.Act().MoveUnit(unit, {4, 4});
  // The list is cumulative and in order of cancelling, so both ids appear, the older first.
  EXPECT_EQ(m.transport->Cancelled, (std::vector<::Common::Guid>{first->Id, second->Id}));
  EXPECT_EQ(m.transport->Sent.size(), 2u);
  EXPECT_EQ(unit->Position, Tile(4, 4));
  // Taking the last order back also undoes the round flag, so the unit counts as not having moved.
  EXPECT_FALSE(unit->RoundData->IsMoved);
  EXPECT_EQ(m.Act().PendingMoves(), 0);
}

// Walks and jumps share one pending slot per unit: the jump cancels the walk by its id, just as a
// second walk would. The phase change then empties that slot without cancelling the jump.
TEST(PlayerMoves, ATeleportReplacesAPendingWalkAndTheNextPlanningPhaseForgetsBoth) {
  ActionMatch m;
  m.b.UnitKind(Warrior);
  // The jump range is written to the kind's settings row here and to the unit's own attributes
  // below, with the same value 2. The target (6, 6) lies two tiles from (4, 4), where the unit
  // began.
  m.b.Settings().Units->Settings.At(Warrior)->InitSettings[0]->Ability->TeleportSpeed = 2;
  auto unit = m.Mine(Warrior, {4, 4});
  unit->RealAttribute->IsTeleportation = true;
  unit->RealAttribute->Ability->TeleportSpeed = 2;
  m.Start();
  m.Act().MoveUnit(unit, {5, 4});
  const auto walk = m.Last<MoveIntent>();
  m.Act().TeleportUnit(unit, {6, 6});
  EXPECT_EQ(m.transport->Cancelled, std::vector<::Common::Guid>{walk->Id});
  const auto jump = m.Last<TeleportIntent>();
  ASSERT_TRUE(jump);
  EXPECT_EQ(jump->Target, Tile(6, 6));
  EXPECT_EQ(jump->TypeTeleport, Torvane::CommonsEntity::CoreGame::Enums::TypeTeleportEnum::Unit);
  EXPECT_EQ(unit->Position, Tile(6, 6));
  // Two intents were sent but one is pending, since the jump took the walk's place.
  EXPECT_EQ(m.Act().PendingMoves(), 1);

  // The phase is left and entered again, because it is the start of a planning phase that forgets
  // the pending orders.
  m.play.State.Set(CorePlayState::MovePhase);
  m.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_EQ(m.Act().PendingMoves(), 0);
  m.Act().MoveUnit(unit, {6, 5});  // a new phase: nothing left to take back
  // Still the one cancellation made by the jump; a forgotten slot means the new walk has no
  // earlier order to take back.
  EXPECT_EQ(m.transport->Cancelled.size(), 1u);
}

// Covers the order of intents when a tile is vacated and then filled: the unit leaves (4, 4), a
// new one appears there, and the first is sent somewhere else.
TEST(PlayerMoves, AUnitThatLeftTheCityWhereAUnitWasCreatedSinceKeepsThePlaceOfItsFirstMove) {
  ActionMatch m;
  m.b.AddCity(*m.me, {4, 4});
  auto unit = m.Mine(Warrior, {4, 4});
  m.Start();
  m.Act().MoveUnit(unit, {5, 4});
  const auto first = m.Last<MoveIntent>();
  // Put into the state by the fixture and not through CreateUnit, so no recruit intent gets
  // between the two moves in the transport.
  m.Mine(Warrior, {4, 4});  // recruited in the city it left
  m.Act().MoveUnit(unit, {5, 5});
  // The reissued move may carry the first one's creation time or an earlier one, but not a later
  // one, although it was ordered after the new unit appeared. A fresh time would place it behind
  // events that depend on the city tile being free.
  EXPECT_LE(m.Last<MoveIntent>()->TimeCreateIntent.Ticks(), first->TimeCreateIntent.Ticks());
}

// The gate has two settings. Waiting for an element stops both tile actions tried here; waiting
// for a tile lets through an order aimed at that tile and stops one aimed elsewhere.
TEST(PlayerActions, TheTutorialGateStopsTileActionsUnlessTheyAreOnTheTileItWaitsFor) {
  ActionMatch m;
  auto unit = m.Mine(Warrior, {4, 4});
  m.Start();
  m.scenario.WaitsForElement = true;
  m.Act().MoveUnit(unit, {5, 4});
  m.Act().RangeAttack(unit, {5, 4});
  EXPECT_TRUE(m.transport->Sent.empty());
  // A move is normally shown at once, so the position is checked too: a gate that held back just
  // the intent would leave the unit drawn on (5, 4).
  EXPECT_EQ(unit->Position, Tile(4, 4));

  m.scenario.WaitsForElement = false;
  // With the element wait off, the tile alone decides: (5, 4) is refused and (4, 5) is sent.
  m.scenario.WaitsForTile = Tile(4, 5);
  m.Act().MoveUnit(unit, {5, 4});
  EXPECT_TRUE(m.transport->Sent.empty());
  m.Act().MoveUnit(unit, {4, 5});
  EXPECT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::MoveIntent});
}

// Runs the same shot twice, for an archer with one shot a round and for a rapid-fire one with two,
// and looks at what the selection still offers afterwards.
TEST(PlayerRangeAttacks, TheLastShotOfTheRoundTakesTheOfferedTargetsAwayAndAnEarlierOneKeepsThem) {
  for (const bool rapid : {false, true}) {
    ActionMatch m;
    m.ArcherKind();
    if (rapid) {
      auto& ability = *m.b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0]->Ability;
      ability.RapidFire = true;
      // After one shot RangeAttackCount is 1 in both cases. That spends the round of the plain
      // archer, but leaves the rapid one a second shot.
      ability.CountRangeAttack = 2;
    }
    auto archer = m.Mine(UnitTypeEnum::Archer, {2, 2});
    m.Theirs(Warrior, {4, 2});
    m.Start(CorePlayState::GapPhase);
    m.Selection().SelectUnit(archer);
    // The target has to be on offer before the shot, or the emptiness checked at the end would
    // prove nothing.
    ASSERT_TRUE(m.Tiles().SelectedUnitAvailableRangeTiles.Contains(Tile(4, 2))) << rapid;
    UnitEventLog events(*archer);
    m.Act().RangeAttack(archer, {4, 2});
    const auto shot = m.Last<RangeAttackIntent>();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->TargetTile, Tile(4, 2));
    EXPECT_EQ(events.Types, std::vector<UnitEventType>{UnitEventType::RangeAttack});
    EXPECT_EQ(archer->RoundData->RangeAttackCount, 1);
    // Compares two booleans so that one line serves both cases: no tiles left when rapid is false,
    // some left when it is true.
    EXPECT_EQ(m.Tiles().SelectedUnitAvailableRangeTiles.Count() > 0, rapid) << rapid;
  }
}

// The caller uses the same CaptureCity call in both games; the game type in the state decides
// which intent goes out.
TEST(PlayerUnitActions, ACaptureIsADestroyOrderInALandRaidAndACaptureElsewhere) {
  using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
  for (const GameTypeEnum type : {GameTypeEnum::Singleplayer, GameTypeEnum::AttackLand}) {
    ActionMatch m;
    m.b.State().GameInfo->TypeGame = type;
    m.b.AddCity(*m.rival, {6, 6});
    auto unit = m.Mine(Warrior, {6, 6});
    m.Start();
    std::vector<MapEventType> map;
    m.play.MapEvents.AddListener([&](const MapEventType& t, const std::any&) { map.push_back(t); });
    m.Selection().SelectUnit(unit);
    m.Act().CaptureCity();
    // Exactly one intent, so the two kinds are alternatives and a raid doesn't send a capture
    // along with the destroy order.
    ASSERT_EQ(m.transport->Sent.size(), 1u);
    if (type == GameTypeEnum::AttackLand) {
      EXPECT_EQ(m.Last<DestroyCityIntent>()->TileCity, Tile(6, 6));
    } else {
      EXPECT_EQ(m.Last<CaptureIntent>()->TileCity, Tile(6, 6));
    }
    // From here on both games agree: even the destroy order sets IsCaptureCity, announces
    // StartedCapturingCity and clears the selection.
    EXPECT_TRUE(unit->RoundData->IsCaptureCity);
    EXPECT_EQ(map, std::vector<MapEventType>{MapEventType::StartedCapturingCity});
    EXPECT_TRUE(m.Selection().SelectedUnit.Get() == Unit::None());
  }
}

// Four calls that have no real subject come first, and one check afterwards covers them all: none
// may reach the transport. Then a real rest is sent, and a last one is stopped by the tutorial.
TEST(PlayerUnitActions, RestNeverNamesTheEmptySelectionAndMarksAnOwnUnitOnce) {
  ActionMatch m;
  auto unit = m.Mine(Warrior, {4, 4});
  m.Start();
  m.Act().RestUnit();  // the sentinel is selected after the start's clearing
  m.Act().PrepareHealIntent(Unit::None());  // the rails bar's skip with a stale entry
  m.Act().SendIntent(std::make_shared<HealUnitIntent>());  // a developer popup's empty order
  m.Act().CreateUnit(Warrior);                              // no city selected
  EXPECT_TRUE(m.transport->Sent.empty());

  std::vector<RailsUserActions> rails;
  // Attached after the four empty calls, so the list holds the event of the real rest alone.
  m.play.RailsUserActionsEvent.AddListener([&](const RailsUserActions& a, const std::any&) { rails.push_back(a); });
  m.Selection().SelectUnit(unit);
  m.Act().RestUnit();
  ASSERT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::HealUnit});
  EXPECT_EQ(m.Last<HealUnitIntent>()->UnitId, unit->Id);
  EXPECT_TRUE(unit->RoundData->IsRested);
  EXPECT_EQ(rails, std::vector<RailsUserActions>{RailsUserActions::RestUnit});

  m.scenario.WaitsForElement = true;  // the tutorial waits for another button
  m.Selection().SelectUnit(unit);
  m.Act().RestUnit();
  // Still the single rest from above: the gate also covers actions that aren't aimed at a tile.
  EXPECT_EQ(m.transport->Sent.size(), 1u);
}

// First checks the rounding by itself, then follows it through SetRaidSacksValue to the number the
// animation receives.
TEST(RaidLoot, TheGainShownIsZeroForNoneAtLeastOneForAnyAndRoundedToEvenAboveOne) {
  struct Case {
    float before, after;
    int shown;
  };
  // A loss (3 to 2) shows 0, not a negative number. A gain of 0.4 would round to 0 but is raised
  // to 1. Ties go to the even neighbour, so 2.5 shows 2 and 3.5 shows 4. The last case shows that
  // the difference is what gets rounded: 3.6 - 1 = 2.6, shown as 3.
  for (const Case c : {Case{3, 3, 0}, Case{3, 2, 0}, Case{0, 0.4f, 1}, Case{0, 1, 1}, Case{0, 2.5f, 2}, Case{0, 3.5f, 4},
                       Case{1, 3.6f, 3}}) {
    EXPECT_EQ(UserInteraction::SackGain(c.before, c.after), c.shown) << c.before << " -> " << c.after;
  }
  ActionMatch m;
  m.Start();
  std::vector<int> shown;
  m.play.AnimationController->AnimationEvent.AddListener([&](const AnimationsEventType& t, const std::any& gain) {
    // The type is tested before the cast because any_cast<int> throws on a payload of another
    // type.
    if (t == AnimationsEventType::RaidLootReward) shown.push_back(std::any_cast<int>(gain));
  });
  m.me->Sack.Set(1.0f);
  // The counter is a replaceable function and may be null. The sack then stays at 1 and a gain of
  // 0 is still announced.
  m.Act().CountSacks = nullptr;
  m.Act().SetRaidSacksValue();  // no counter: no change
  m.Act().CountSacks = [](const auto&) { return 3.5f; };
  m.Act().SetRaidSacksValue();
  // The 0 comes from the call without a counter, the 2 from 3.5 - 1 = 2.5 rounded to even.
  EXPECT_EQ(shown, (std::vector<int>{0, 2}));
  // Rounding affects the number shown and nothing else; the sack keeps the exact 3.5.
  EXPECT_FLOAT_EQ(m.me->Sack.Get(), 3.5f);
}

// Sets the two selections against each other: the selected city is the one at (2, 2), while the
// selected building belongs to the one at (7, 7). The intent must follow the building, yet the
// round mark goes to the selected city.
TEST(PlayerCityActions, ARecruitGetsAFreeIdAndComesFromTheSelectedBuildingsOwnCity) {
  ActionMatch m;
  auto home = m.b.AddCity(*m.me, {2, 2});
  auto other = m.b.AddCity(*m.me, {7, 7});
  // Called barracks here, but the building is a Port on (7, 6), attached to the second city.
  auto barracks = m.b.AddBuilding(*other, Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Port,
                                  {7, 6});
  m.me->Coins.SetValue(50);
  m.Start();
  m.Selection().SelectCity(home);
  m.Selection().SelectedBuilding.Set(barracks);  // the map's tap writes the holder directly
  m.Act().CreateUnit(Warrior);
  const auto intent = m.Last<CreateUnitIntent>();
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->CityId, other->Id());
  EXPECT_EQ(intent->BuildingId, std::optional<::Common::Guid>(barracks->Id));
  EXPECT_FALSE(intent->UnitId.IsEmpty());
  // The id is the unit's in the client's copy, and was free before.
  EXPECT_TRUE(m.me->Units.ContainsKey(intent->UnitId));
  EXPECT_TRUE(home->RoundData->UnitCreated.Get());  // the selected city is marked, as the rails bar reads it
  // Draws repeatedly because a single free id could be luck; the engine's own IsTaken rule is the
  // judge.
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(Torvane::CoreGameLogic::CoreRules::NewUnitId::IsTaken(m.b.State(), m.Act().NewUnitId()));
  }
}

// Researches twice, first with no city selected and then with one, to separate what belongs to the
// player from what belongs to the city.
TEST(PlayerCityActions, AResearchWithoutASelectedCityIsSentWithoutNamingTheSentinel) {
  ActionMatch m;
  auto city = m.b.AddCity(*m.me, {2, 2});
  m.Start();
  int purchased = 0;
  // Adds the comparison's result, 0 or 1, so other phase events leave the count alone.
  m.play.ActionPhaseEvent.AddListener([&](const ActionPhaseEventType& t) { purchased += t == ActionPhaseEventType::TechnologyPurchased; });
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  m.Act().ResearchTechnology(TechnologyEnum::Fishing);
  ASSERT_EQ(m.transport->Sent.size(), 1u);
  // The sentinel city must not leak into the intent: with nothing selected the id is empty.
  EXPECT_TRUE(m.Last<ResearchTechnologyIntent>()->CityId.IsEmpty());
  m.Selection().SelectCity(city);
  m.Act().ResearchTechnology(TechnologyEnum::Hunting);
  EXPECT_EQ(m.Last<ResearchTechnologyIntent>()->CityId, city->Id());
  EXPECT_TRUE(city->RoundData->TechResearched.Get());
  // One action, not two: the first research had no city to count against.
  EXPECT_EQ(city->RoundData->RoundAction.Get(), 1);
  // The purchase is announced both times, with or without a city.
  EXPECT_EQ(purchased, 2);
}

}  // namespace
}  // namespace MatchClientTests

namespace MatchClientTests {
namespace {

// The loop runs DestroyCity with a rival city under the unit and then with none, so the second
// pass shows which effects depend on the city.
TEST(PlayerUnitActions, APillageSendsTheDestructionShowsTheLootAndOpensTheRewardChoiceAndWithoutACityOnlyTheUnitEvent) {
  for (const bool city : {true, false}) {
    ActionMatch m;
    m.ShippedSettings();
    m.b.State().GameInfo->TypeGame = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand;
    std::shared_ptr<City> target;
    // Stays null in the pass without a city; the branch below leaves that pass before target is
    // read.
    if (city) target = m.b.AddCity(*m.rival, {6, 6});
    auto unit = m.Mine(UnitTypeEnum::Warrior, {6, 6});
    // The loot is the lands rule's count: 2 sacks for the land's rank and 1 a pillaged city, at
    // most 2 + 1 for each of the land's 2 cities; the first pillage makes 3.
    auto loot = ::Common::IO::Serialize::MakeRecord<Torvane::CommonsEntity::GameSettings::Land::LandsRaidingLootConfigurationSettingsItem>();
    loot->Default = 2;
    loot->SackPerPillaged = 1.0f;
    // Stored under the same rank that the land's statistic gets below; the count looks the loot up
    // by that rank.
    m.b.State().GameSettings->Lands->RaidingLootConfiguration->Ranks.Set(Torvane::CommonsEntity::RankSystem::RankIdEnum::Warrior, loot);
    auto& land = *m.b.State().GameInfo->Land;
    land.LandStatistic = ::Common::IO::Serialize::MakeRecord<Torvane::CommonsEntity::Lands::LandStatistic>();
    land.LandStatistic->PlayerRank = Torvane::CommonsEntity::RankSystem::RankIdEnum::Warrior;
    // Two cities put the ceiling at 2 + 1 * 2 = 4, so the 3 expected below is the count itself and
    // not the cap.
    land.LandStatistic->CountCity = 2;
    m.Start();
    std::vector<MapEventType> map;
    std::vector<int> gains;
    m.play.MapEvents.AddListener([&](const MapEventType& t, const std::any&) { map.push_back(t); });
    m.play.AnimationController->AnimationEvent.AddListener([&](const AnimationsEventType& t, const std::any& gain) {
      if (t == AnimationsEventType::RaidLootReward) gains.push_back(std::any_cast<int>(gain));
    });
    UnitEventLog events(*unit);
    m.Selection().SelectUnit(unit);
    // Selecting the unit raises events of its own; they are dropped here so that the log starts
    // with the pillage.
    events.Types.clear();
    // CaptureCity in a land raid sends the same intent kind but announces StartedCapturingCity;
    // this call announces FinishedDestroyCity.
    m.Act().DestroyCity();
    // Without a city the unit's event still fires, but no intent is sent and the map hears
    // nothing.
    if (!city) {
      EXPECT_EQ(events.Types, std::vector<UnitEventType>{UnitEventType::DestroyCity});
      EXPECT_TRUE(m.transport->Sent.empty());
      EXPECT_TRUE(map.empty());
      continue;
    }
    ASSERT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::DestroyCity});
    EXPECT_EQ(m.Last<DestroyCityIntent>()->TileCity, Tile(6, 6));
    EXPECT_EQ(map, std::vector<MapEventType>{MapEventType::FinishedDestroyCity});
    // The sack goes from 0 to 3, and SackGain(0, 3) passes 3 on to the animation.
    EXPECT_EQ(gains, std::vector<int>{3});
    EXPECT_FLOAT_EQ(m.me->Sack.Get(), 3.0f);
    const auto& popup = m.services.Views.ShownViews.back();
    EXPECT_EQ(popup.Type, ViewType::Popup_PillageBonusPopup);
    // static_pointer_cast makes no check, so the popup has to be opened with a Guid as its model;
    // the view type is compared first for that reason.
    EXPECT_EQ(*std::static_pointer_cast<::Common::Guid>(popup.Model), target->Id());
    EXPECT_TRUE(m.Selection().SelectedUnit.Get() == Unit::None());
  }
}

}  // namespace
}  // namespace MatchClientTests
