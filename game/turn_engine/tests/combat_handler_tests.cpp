/*
 * Runs combat, city capture, pillage and pillage-reward rules against a small hand-built match
 * state and checks events, state changes, refusal reasons and log text. Some tests call one
 * handler directly, so its effect shows at once; others queue intents in the state and run a whole
 * phase calculator over it. Both routes change the same state in place and report refusals through
 * one channel, which the fixture collects in a list. Settings have to be in place before the units
 * that rely on them are added, and a pillage has to succeed before its reward can be chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/RewardPerDestroyCityIntent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/DestroyCityPhaseEvent.h"
#include "model/phase_events/items/PrepareCaptureCityPhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/RewardPerDestroyCityPhaseEvent.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/map/MapData.h"
#include "turn_engine/calculators/GapPhaseCalculator.h"
#include "turn_engine/calculators/MeleePhaseCalculator.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"
#include "turn_engine/calculators/UpKeepPhaseCalculator.h"
#include "turn_engine/handlers/cities/CaptureCityHandler.h"
#include "turn_engine/handlers/cities/DestroyCityHandler.h"
#include "turn_engine/handlers/cities/RewardPerDestroyCityHandler.h"
#include "turn_engine/handlers/combat/CombatSteps.h"
#include "turn_engine/handlers/combat/RangeAttackHandler.h"

namespace TurnEngineTests {
namespace {

using CoreGameEnums::UnitTypeEnum;
using Intents::Items::CaptureIntent;
using Intents::Items::DestroyCityIntent;
using Intents::Items::RangeAttackIntent;
using Intents::Items::RewardPerDestroyCityIntent;
using PhaseEvents::Items::CaptureCityPhaseEvent;
using PhaseEvents::Items::DestroyCityPhaseEvent;
using PhaseEvents::Items::PrepareCaptureCityPhaseEvent;
using PhaseEvents::Items::RangeAttackPhaseEvent;
using PhaseEvents::Items::RewardPerDestroyCityPhaseEvent;
using PhaseEvents::Items::WildSwingPhaseEvent;
using ::testing::HasSubstr;

// Two players on a 6 x 6 map who see everything; archers shoot 10 at range 1 to 2.
class CombatHandlers : public ::testing::Test {
 protected:
  Testing::TestStateBuilder b{6, 6};
  std::shared_ptr<Player> red, blue;
  NotValidIntentChannel onNotValid;
  std::vector<NotValidIntentEventArgs> refused;
  // Used only by handlers that a test builds itself. Phases started through Run return their own
  // text in the result's Log.
  CalculateLog log{Guid(), 1, "test"};

  void SetUp() override {
    // One city level, which the end of the turn reads for every city's coins.
    auto& cities = b.Settings().Core->Cities;
    // The level list has to be created with emplace before anything can be pushed into it through
    // the arrow operator.
    cities = std::make_shared<GameSettings::Core::CitySettings>();
    cities->Levels.emplace();
    cities->Levels->push_back(std::make_shared<GameSettings::Core::CityLevelSettings>());
    auto& core = *b.Settings().Core->CommandCoreParameters;
    core.CountKilledForAddSummon = 100;
    core.DefenceAttributes = std::make_shared<GameSettings::Core::DefenceAttributesEntity>();
    // The loop goes over the addresses of the four pointers, so each field receives its own new
    // item. With zero defence the tests can expect plain subtraction, such as a shot of 10 taking
    // health from 15 to 5.
    for (auto* item : {&core.DefenceAttributes->City, &core.DefenceAttributes->Fort, &core.DefenceAttributes->WallCity,
                       &core.DefenceAttributes->Forest}) {
      *item = std::make_shared<GameSettings::Core::DefenceAttributesEntityItem>(0.0f);
    }
    b.UnitKind(UnitTypeEnum::Archer, {.Health = 10, .RangedDamage = 10});
    // A reference into the settings, so the two edits below change the archer kind itself. The
    // kind must already be registered, or there is no row to fetch.
    auto& row = *b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0];
    row.Core->RangedManualDistance = std::make_shared<GameSettings::RangeEntity>(1, 2);
    row.Ability->DamagePattern = Enums::DamagePatternEnum::Tile;
    b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10, .MeleeDamage = 4});
    red = b.AddPlayer(PlayerId("Red"));
    blue = b.AddPlayer(PlayerId("Blue"));
    // Both players see all 36 tiles, so no order in these tests depends on exploring the map
    // first.
    for (auto* p : {red.get(), blue.get()}) {
      for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) p->VisibleTerritory.Add(Tile(x, y));
      }
    }
    // Refusals pile up for the whole test. Tests therefore read refused[0] for the first one and
    // refused.back() for the latest.
    onNotValid.AddListener([this](const NotValidIntentEventArgs& e) { refused.push_back(e); });
  }
  // Builds an intent sent by the unit's own player but does not queue it. The sender is filled in
  // by hand because no controller is involved to do it.
  template <class I>
  std::shared_ptr<I> Order(const Unit& unit, Tile tile) {
    auto i = std::make_shared<I>(unit.Id, tile);
    i->PlayerId = unit.PlayerId;
    return i;
  }
  // Appends to the player's list, creating an empty one on the first call because At needs an
  // existing key. Call order is queue order, which the gap test relies on.
  void Queue(const Player& p, std::shared_ptr<Intents::IIntent> i) {
    auto& items = b.State().StepIntents->Items;
    if (!items.ContainsKey(p.Id)) items.Set(p.Id, {});
    items.At(p.Id).push_back(std::move(i));
  }
  // Makes a new calculator on each call but always over the same state, so whatever one phase must
  // pass to the next has to be stored in that state.
  template <class C>
  CalculateRoundResult Run() {
    C calculator(b.State(), CalculatorSetup{});
    return calculator.Calculate(onNotValid);
  }
};

TEST_F(CombatHandlers, AShotYieldsItsEventAndARefusalNamesItsReason) {
  auto archer = b.AddUnit(*red, UnitTypeEnum::Archer, {1, 1});
  auto target = b.AddUnit(*blue, UnitTypeEnum::Warrior, {2, 3});
  // Health above the shot's 10 keeps the target alive: 15 - 10 = 5. The same 5 later shows that
  // the refused second shot did no damage.
  target->RealAttribute->Health = 15;
  RangeAttackHandler handler(b.State(), log);
  const auto shot = Order<RangeAttackIntent>(*archer, {2, 3});
  const auto events = handler.PerformIntent(shot, onNotValid);
  ASSERT_EQ(events.size(), 1u);
  // A cast to a reference throws if the event is of another type, so a wrong event fails the test
  // here.
  const auto& event = dynamic_cast<const RangeAttackPhaseEvent&>(*events[0]);
  EXPECT_EQ(event.PlayerId, red->Id);
  EXPECT_EQ(event.UnitId, archer->Id);
  EXPECT_EQ(event.TargetTile, Tile(2, 3));
  EXPECT_EQ(event.AttakerPositon, Tile(1, 1));
  EXPECT_EQ(event.UnitType, UnitTypeEnum::Archer);
  ASSERT_TRUE(event.AffectedTiles.has_value());
  EXPECT_EQ(event.AffectedTiles->List(), std::vector<Tile>{Tile(2, 3)});
  ASSERT_EQ(event.SetDamages.size(), 1u);
  EXPECT_EQ(event.SetDamages[0]->Damage, 10);
  EXPECT_EQ(target->RealAttribute->Health, 5);
  EXPECT_THAT(log.GetLog(), HasSubstr("[Handler:RangeAttackHandler]Range attack: intent id " + shot->Id.ToString() +
                                      "\nRange attack (handler intent), player Red, unit " + archer->Id.ToString()));

  const auto second = Order<RangeAttackIntent>(*archer, {2, 3});  // its one shot is spent
  // A refusal returns no events. Its reason travels through the channel and the log instead, and
  // both are checked below.
  EXPECT_TRUE(handler.PerformIntent(second, onNotValid).empty());
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "MaxRangeAttackCount");
  EXPECT_EQ(refused[0].IntentId, second->Id);
  EXPECT_EQ(target->RealAttribute->Health, 5);
  EXPECT_THAT(log.GetLog(), HasSubstr("[Handler:RangeAttackHandler][NotValid]Range attack not validation intent id " +
                                      second->Id.ToString() + " - MaxRangeAttackCount\n"));
}

TEST_F(CombatHandlers, GapShotsInOrderThenSwingsThenTheDeadLeave) {
  auto first = b.AddUnit(*red, UnitTypeEnum::Archer, {1, 1});
  auto second = b.AddUnit(*red, UnitTypeEnum::Archer, {1, 2});
  auto victim = b.AddUnit(*blue, UnitTypeEnum::Warrior, {2, 3});
  // This changes the Warrior kind, which the victim shares, yet the only swing event expected is
  // the swinger's.
  auto& swing = *b.Settings().Units->Settings.At(UnitTypeEnum::Warrior)->InitSettings[0]->Ability;
  swing.WildSwing = true;
  swing.WildSwingAdjacentDamage = 3;
  auto swinger = b.AddUnit(*blue, UnitTypeEnum::Warrior, {0, 0});
  // Both shots sit in Red's one list, so this order decides which event comes first. The first
  // shot takes the victim from 10 to 0, leaving nothing for the second to hit.
  Queue(*red, Order<RangeAttackIntent>(*first, {2, 3}));
  Queue(*red, Order<RangeAttackIntent>(*second, {2, 3}));

  const auto result = Run<GapPhaseCalculator>();
  // Both shots are valid (the dead stay on the map until the end of the gap), the second hits
  // nothing; the swing hits the archer next to it; then the dead are gone.
  ASSERT_EQ(result.PhaseEvents.size(), 3u);
  EXPECT_EQ(dynamic_cast<const RangeAttackPhaseEvent&>(*result.PhaseEvents[0]).SetDamages.size(), 1u);
  // A valid shot that hits nobody still yields an event, with an empty damage list. That sets it
  // apart from a refused shot, which yields none.
  EXPECT_TRUE(dynamic_cast<const RangeAttackPhaseEvent&>(*result.PhaseEvents[1]).SetDamages.empty());
  const auto& swung = dynamic_cast<const WildSwingPhaseEvent&>(*result.PhaseEvents[2]);
  EXPECT_EQ(swung.UnitId, swinger->Id);
  // The archer starts at 10 and loses the swing's 3, not the warrior's melee damage of 4.
  EXPECT_EQ(first->RealAttribute->Health, 7);
  EXPECT_FALSE(blue->Units.ContainsKey(victim->Id));
  EXPECT_TRUE(refused.empty());
}

// Two enemies on one tile are enough to start a battle; no intent is queued. The defender's 4
// health equals the attacker's damage, so it dies, but it still strikes back: 10 - 4 = 6.
TEST_F(CombatHandlers, MeleeIsFoughtWithoutEvents) {
  auto a = b.AddUnit(*red, UnitTypeEnum::Warrior, {3, 3});
  auto d = b.AddUnit(*blue, UnitTypeEnum::Warrior, {3, 3});
  d->RealAttribute->Health = 4;
  const auto result = Run<MeleePhaseCalculator>();
  EXPECT_TRUE(result.PhaseEvents.empty());
  EXPECT_FALSE(blue->Units.ContainsKey(d->Id));
  EXPECT_EQ(a->RealAttribute->Health, 6);
  EXPECT_THAT(result.Log, HasSubstr("Battles count = 1"));
}

TEST_F(CombatHandlers, ACaptureIsPreparedInPlanningAndDoneAtUpkeep) {
  auto city = b.AddCity(*blue, {4, 4});
  auto unit = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  auto moved = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  // The two units share owner, kind and tile, so this flag is what gets the second order refused.
  moved->RoundData->IsMoved = true;
  Queue(*red, Order<CaptureIntent>(*unit, {4, 4}));
  Queue(*red, Order<CaptureIntent>(*moved, {4, 4}));
  const auto planning = Run<PlaningPhaseCalculator>();
  // These pointers borrow from planning.PhaseEvents and stay valid because planning lives until
  // the end of the test.
  std::vector<const PrepareCaptureCityPhaseEvent*> prepares;  // besides each player's seen tiles
  for (const auto& e : planning.PhaseEvents) {
    // The pointer form of the cast gives null for other event types, which filters them out
    // without throwing.
    if (auto* p = dynamic_cast<const PrepareCaptureCityPhaseEvent*>(e.get())) prepares.push_back(p);
  }
  ASSERT_EQ(prepares.size(), 1u);
  const auto& prepared = *prepares[0];
  EXPECT_EQ(prepared.UnitId, unit->Id);
  EXPECT_EQ(prepared.Tile, Tile(4, 4));
  EXPECT_EQ(city->PlayerId, blue->Id);  // nothing changes hands before upkeep
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "UnitDoActionBeforeCapture");
  EXPECT_THAT(planning.Log, HasSubstr("[Handler:CaptureCityHandler]PrepareCapture capture city player Red unit " +
                                      unit->Id.ToString() + " cityId " + unit->Id.ToString() + ", tile Tile 4,4 \n"));
  EXPECT_THAT(planning.Log,
              HasSubstr("[Handler:CaptureCityHandler][NotValid]Not PrepareCapture city - player Red unit " +
                        moved->Id.ToString() + " cityId " + moved->Id.ToString() +
                        ", tile Tile 4,4 - UnitDoActionBeforeCapture\n"));

  // With the queue empty, upkeep can complete the capture only from what planning left in the
  // state, not from an order read a second time.
  b.State().StepIntents->Items.Clear();
  const auto upkeep = Run<UpKeepPhaseCalculator>();
  std::vector<std::shared_ptr<CaptureCityPhaseEvent>> captures;
  for (const auto& e : upkeep.PhaseEvents) {
    if (auto c = std::dynamic_pointer_cast<CaptureCityPhaseEvent>(e)) captures.push_back(c);
  }
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_TRUE(captures[0]->IsSuccess);
  EXPECT_EQ(captures[0]->LastOwnerPlayerId, blue->Id);
  EXPECT_EQ(city->PlayerId, red->Id);
}

TEST_F(CombatHandlers, APillageAppliesAtOnceAndOnlyInRaids) {
  auto city = b.AddCity(*blue, {4, 4});
  auto raider = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  DestroyCityHandler handler(b.State(), log);
  // The match is not yet a raid, so this is refused. The refusal must not use up the raider's
  // action, since the same unit succeeds just below.
  EXPECT_TRUE(handler.PerformIntent(Order<DestroyCityIntent>(*raider, {4, 4}), onNotValid).empty());
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "GameIsNotAttackLandType");

  b.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  const auto events = handler.PerformIntent(Order<DestroyCityIntent>(*raider, {4, 4}), onNotValid);
  ASSERT_EQ(events.size(), 1u);
  const auto& event = dynamic_cast<const DestroyCityPhaseEvent&>(*events[0]);
  EXPECT_TRUE(event.IsSuccess);
  EXPECT_EQ(event.LastOwnerPlayerId, blue->Id);
  EXPECT_EQ(event.CityId, city->Id());
  EXPECT_EQ(event.Tile, Tile(4, 4));
  EXPECT_TRUE(city->IsDestroy.Get());
  // A pillage marks the city destroyed but leaves its owner in place, unlike a capture.
  EXPECT_EQ(city->PlayerId, blue->Id);
  EXPECT_TRUE(raider->RoundData->IsDestroyCity);
  // The pillaged city is noted on the raiding player as a reward still to be chosen.
  EXPECT_EQ(red->DestroyedCityInfo->RewardPerDestroyCity.List(), std::vector<Guid>{city->Id()});
  EXPECT_THAT(log.GetLog(),
              HasSubstr("[Handler:DestroyCityHandler]DestroyCity Destroy city player Red unit " +
                        raider->Id.ToString() + " cityId " + raider->Id.ToString() + ", tile Tile 4,4 \n"));

  // Again: the raider has pillaged this turn; another unit finds the city destroyed. A unit that
  // moved is refused before the game type.
  EXPECT_TRUE(handler.PerformIntent(Order<DestroyCityIntent>(*raider, {4, 4}), onNotValid).empty());
  // The city is destroyed by now as well, so this reason shows that the unit's own state is
  // checked before the city's.
  EXPECT_EQ(refused.back().Data, "UnitDoActionBeforeDestroy");
  auto second = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  EXPECT_TRUE(handler.PerformIntent(Order<DestroyCityIntent>(*second, {4, 4}), onNotValid).empty());
  EXPECT_EQ(refused.back().Data, "DestroyedCity");
  // Clearing the pillage flag leaves the move as the only thing against the unit. The game type is
  // wrong again too, so the reason reported shows which check runs first.
  raider->RoundData->IsDestroyCity = false;
  raider->RoundData->IsMoved = true;
  b.State().GameInfo->TypeGame = Enums::GameTypeEnum::Sandbox;
  handler.PerformIntent(Order<DestroyCityIntent>(*raider, {4, 4}), onNotValid);
  EXPECT_EQ(refused.back().Data, "UnitDoActionBeforeDestroy");
  EXPECT_THAT(log.GetLog(), HasSubstr("[Handler:DestroyCityHandler][NotValid]Not DestroyCity city - player Red unit "));
}

TEST_F(CombatHandlers, ARewardChoiceIsCheckedThenGranted) {
  b.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  auto city = b.AddCity(*blue, {4, 4});
  auto raider = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  // Earns the reward that the choice below claims. It works only because the game type was set to
  // a raid above.
  DestroyCityHandler(b.State(), log).PerformIntent(Order<DestroyCityIntent>(*raider, {4, 4}), onNotValid);
  RewardPerDestroyCityHandler handler(b.State(), log);
  auto choice = std::make_shared<RewardPerDestroyCityIntent>();
  choice->PlayerId = red->Id;
  choice->CityId = city->Id();
  choice->Reward = CoreGameEnums::RewardPerDestroyCityEnum::Unit;
  choice->UnitType = UnitTypeEnum::Archer;  // the default when no tier can be drawn
  // The sender picks the new unit's id, which lets the test look the unit up by it afterwards.
  choice->UnitId = Guid::NewGuid();
  choice->UnitPosition = Tile(4, 4);  // the raider stands there
  EXPECT_TRUE(handler.PerformIntent(choice, onNotValid).empty());
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "NotFreeTile");
  EXPECT_THAT(log.GetLog(),
              HasSubstr("[Handler:RewardPerDestroyCityHandler][NotValid]Not validate reward - player Red City " +
                        city->Id().ToString() + " Reward Unit - NotFreeTile\n"));

  // Only the position changes before the same intent is sent again, so the occupied tile was the
  // sole obstacle and the refusal did not spend the reward.
  choice->UnitPosition = Tile(5, 5);
  const auto events = handler.PerformIntent(choice, onNotValid);
  ASSERT_EQ(events.size(), 1u);
  const auto& event = dynamic_cast<const RewardPerDestroyCityPhaseEvent&>(*events[0]);
  EXPECT_EQ(event.PlayerId, red->Id);
  EXPECT_EQ(event.CityId, city->Id());
  EXPECT_EQ(red->Units.Get(choice->UnitId)->Position, Tile(5, 5));
  EXPECT_THAT(log.GetLog(),
              HasSubstr("[Handler:RewardPerDestroyCityHandler]Red cityId " + city->Id().ToString() + " reward Unit\n"));
  EXPECT_TRUE(handler.PerformIntent(choice, onNotValid).empty());  // taken already
  // The new unit now stands on 5,5, so the tile is taken as well. Getting this reason instead
  // shows that the pending reward is checked before the tile.
  EXPECT_EQ(refused.back().Data, "NoCityId");
}

}  // namespace
}  // namespace TurnEngineTests
