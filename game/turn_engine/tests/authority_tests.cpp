// What one player's intents may do, checked where the engine meets them: every intent here is
// queued as a client would send it and computed by the phase calculators, door and rules
// included, never by calling a handler directly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/RewardPerDestroyCityIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/RewardPerDestroyCityPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/map/MapData.h"
#include "rules/ruins/RuinsRewardRules.h"
#include "turn_engine/StandardRules.h"
#include "turn_engine/calculators/GapPhaseCalculator.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"
#include "turn_engine/calculators/UpKeepPhaseCalculator.h"

namespace TurnEngineTests {
namespace {

using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::UnitTypeEnum;
using Intents::Items::CaptureIntent;
using Intents::Items::CoreCheatIntent;
using Intents::Items::CoreCheatTypeEnum;
using Intents::Items::DestroyBuildingIntent;
using Intents::Items::DestroyCityIntent;
using Intents::Items::ExploreRuinsIntent;
using Intents::Items::RewardPerDestroyCityIntent;
using Intents::Items::SelectFirstUnitIntent;
using PhaseEvents::Items::CaptureCityPhaseEvent;
using PhaseEvents::Items::DestroyBuildingPhaseEvent;
using PhaseEvents::Items::ErrorServerPhaseEvent;
using PhaseEvents::Items::ExploreRuinsPhaseEvent;
using PhaseEvents::Items::RewardPerDestroyCityPhaseEvent;

// Red and Blue on a 6 x 6 grassland, both seeing every tile, warriors of 10 health.
class Authority : public ::testing::Test {
 protected:
  Testing::TestStateBuilder b{6, 6};
  std::shared_ptr<Player> red, blue;
  NotValidIntentChannel onNotValid;
  std::vector<std::string> refused;  // the reasons, in order
  // The running clock behind Queue. It is advanced before it is read, so the first intent is
  // stamped 12:00:01, and it keeps running across several Run calls in one test.
  DateTime created = DateTime(2026, 5, 1, 12, 0, 0);

  void SetUp() override {
    LinkStandardRules();
    auto& cities = b.Settings().Core->Cities;
    cities = std::make_shared<GameSettings::Core::CitySettings>();
    // Levels has to be given its vector by emplace before a row can be pushed through the arrow.
    // One row with default values is all these tests put there.
    cities->Levels.emplace();
    cities->Levels->push_back(std::make_shared<GameSettings::Core::CityLevelSettings>());
    b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10, .MeleeDamage = 4});
    red = b.AddPlayer(PlayerId("Red"));
    blue = b.AddPlayer(PlayerId("Blue"));
    // Both players see the whole map, so a refusal expected below comes from the rule under test
    // and not from a hidden tile.
    for (auto* p : {red.get(), blue.get()}) {
      for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) p->VisibleTerritory.Add(Tile(x, y));
      }
    }
    onNotValid.AddListener([this](const NotValidIntentEventArgs& e) { refused.push_back(e.Data); });
  }
  // Queued under `p` as the intake does, each later than the one before.
  template <class I>
  std::shared_ptr<I> Queue(const Player& p, std::shared_ptr<I> intent) {
    // The sender is overwritten with the queue's owner, so the tests here vary what an intent asks
    // for, never who claims to send it.
    intent->PlayerId = p.Id;
    // The clock moves first and the intent takes the new value. Creation times therefore rise
    // strictly in queueing order, and sorting by time keeps the order in which a test wrote its
    // intents.
    intent->TimeCreateIntent = created = created + TimeSpan::FromSeconds(1);
    // Adds an empty list only when the player has none yet, so intents queued earlier stay, and At
    // below finds its key.
    b.State().StepIntents->Items.TryAdd(p.Id, {});
    b.State().StepIntents->Items.At(p.Id).push_back(intent);
    return intent;
  }
  // Computes one phase over the shared match state with a fresh calculator and no recording
  // tables. What one phase hands to the next must therefore sit in the state, as a capture order
  // does between planning and upkeep.
  template <class C>
  CalculateRoundResult Run() {
    C calculator(b.State(), CalculatorSetup{});
    auto result = calculator.Calculate(onNotValid);
    // Planning leaves its intents in the queue. Without this, a test that plans twice would submit
    // its first orders again, and their refusals would mix with those of the second run.
    b.State().StepIntents->Items.Clear();
    return result;
  }
  // Picks the events of one type in their original order and passes over the others, so a size
  // check on the result says nothing about other events of the phase.
  template <class E>
  static std::vector<std::shared_ptr<E>> Events(const CalculateRoundResult& r) {
    std::vector<std::shared_ptr<E>> out;
    for (const auto& e : r.PhaseEvents) {
      if (auto t = std::dynamic_pointer_cast<E>(e)) out.push_back(t);
    }
    return out;
  }
};

// A capture spans two phases: planning accepts or refuses the order, and upkeep carries it out.
// The far unit is refused for the enemy city and for the village alike, and its capture flag stays
// unset. The near unit's order is accepted, so only two reasons appear for three intents.
TEST_F(Authority, ACaptureNeedsTheUnitOnTheCityTileAtTheOrderAndAtUpkeep) {
  auto capital = b.AddCity(*blue, {4, 4});
  b.State().Map->CityPositions.push_back(Tile(0, 5));  // a village
  auto far = b.AddUnit(*red, UnitTypeEnum::Warrior, {1, 1});
  auto near = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  Queue(*red, std::make_shared<CaptureIntent>(far->Id, Tile(4, 4)));
  Queue(*red, std::make_shared<CaptureIntent>(far->Id, Tile(0, 5)));
  Queue(*red, std::make_shared<CaptureIntent>(near->Id, Tile(4, 4)));
  Run<PlaningPhaseCalculator>();
  EXPECT_EQ(refused, (std::vector<std::string>{"UnitNotOnTile", "UnitNotOnTile"}));
  EXPECT_FALSE(far->RoundData->IsCaptureCity);

  // The order stood; the unit is no longer on the tile when upkeep carries it out.
  near->Position = Tile(3, 4);
  // The unit was displaced directly rather than by a move intent, so nothing has withdrawn the
  // order and upkeep has to look at the position again.
  const auto upkeep = Run<UpKeepPhaseCalculator>();
  const auto captures = Events<CaptureCityPhaseEvent>(upkeep);
  // A capture that fails at upkeep is still reported, as one event with IsSuccess false, and the
  // city keeps its owner.
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_FALSE(captures[0]->IsSuccess);
  EXPECT_EQ(capital->PlayerId, blue->Id);
  EXPECT_EQ(red->Cities.Count(), 0);
}

// The order of the three intents matters. The first is refused for distance and does not use up
// the raider's action, so the second succeeds. The third is just as far away as the first but gets
// the other reason, which shows that the check for an earlier action comes before the tile check.
TEST_F(Authority, APillageNeedsTheUnitOnTheCityAndTakesOneCityATurn) {
  b.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  auto first = b.AddCity(*blue, {4, 4});
  auto second = b.AddCity(*blue, {1, 4});
  auto raider = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  Queue(*red, std::make_shared<DestroyCityIntent>(raider->Id, Tile(1, 4)));  // from afar
  Queue(*red, std::make_shared<DestroyCityIntent>(raider->Id, Tile(4, 4)));
  Queue(*red, std::make_shared<DestroyCityIntent>(raider->Id, Tile(1, 4)));  // a second city
  Run<PlaningPhaseCalculator>();
  EXPECT_EQ(refused, (std::vector<std::string>{"UnitNotOnTile", "UnitDoActionBeforeDestroy"}));
  EXPECT_TRUE(first->IsDestroy.Get());
  EXPECT_FALSE(second->IsDestroy.Get());
  // The pillage takes effect during planning, and the city's id is noted as a reward owed to Red.
  // The reward itself is claimed later by a separate intent.
  EXPECT_EQ(red->DestroyedCityInfo->RewardPerDestroyCity.List(), std::vector<Guid>{first->Id()});
}

// From (2, 3) the farms at (3, 3) and (3, 4) are both one tile away, the second diagonally.
// Distance does not tell the two orders apart, so the second is refused because the unit already
// has a building to destroy.
TEST_F(Authority, OneUnitDestroysOneBuildingATurn) {
  auto city = b.AddCity(*blue, {4, 4});
  b.BuildingKind(BuildingTypeEnum::Farm);
  auto farm = b.AddBuilding(*city, BuildingTypeEnum::Farm, {3, 3});
  auto other = b.AddBuilding(*city, BuildingTypeEnum::Farm, {3, 4});
  auto unit = b.AddUnit(*red, UnitTypeEnum::Warrior, {2, 3});
  // The first argument is the building's owner, Blue, while Queue sets Red as the sender.
  Queue(*red, std::make_shared<DestroyBuildingIntent>(blue->Id, unit->Id, farm->Id));
  Queue(*red, std::make_shared<DestroyBuildingIntent>(blue->Id, unit->Id, other->Id));
  Run<PlaningPhaseCalculator>();
  EXPECT_EQ(refused, std::vector<std::string>{"UnitDestroysBuilding"});
  // The queue was cleared after planning, so upkeep works from the order recorded in the state.
  // Only the accepted farm yields an event, and the other one remains in the city.
  const auto destroyed = Events<DestroyBuildingPhaseEvent>(Run<UpKeepPhaseCalculator>());
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0]->BuildingId, farm->Id);
  EXPECT_TRUE(city->Buildings.ContainsKey(other->Id));
}

// The door refuses unit ids the sender does not own, but this intent has to name a unit that does
// not exist yet. The test keeps that check from being applied to a reward's new unit.
TEST_F(Authority, APillageRewardNamingItsNewUnitPassesTheDoor) {
  b.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  auto city = b.AddCity(*blue, {4, 4});
  auto raider = b.AddUnit(*red, UnitTypeEnum::Warrior, {4, 4});
  Queue(*red, std::make_shared<DestroyCityIntent>(raider->Id, Tile(4, 4)));
  // The pillage is planned in a run of its own, so the reward is already owed when the choice is
  // queued.
  Run<PlaningPhaseCalculator>();
  auto choice = std::make_shared<RewardPerDestroyCityIntent>();
  choice->CityId = city->Id();
  choice->Reward = CoreGameEnums::RewardPerDestroyCityEnum::Unit;
  choice->UnitType = UnitTypeEnum::Archer;  // the default when no tier can be drawn
  choice->UnitId = Guid::NewGuid();         // the unit the reward creates
  choice->UnitPosition = Tile(5, 5);
  Queue(*red, choice);
  const auto planning = Run<PlaningPhaseCalculator>();
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(refused.empty()) << refused.front();
  ASSERT_EQ(Events<RewardPerDestroyCityPhaseEvent>(planning).size(), 1u);
  // The new unit takes both the id and the tile given in the intent, so the client can refer to it
  // at once.
  EXPECT_EQ(red->Units.Get(choice->UnitId)->Position, Tile(5, 5));
  EXPECT_EQ(red->DestroyedCityInfo->ReceivedRewardPerDestroyCity.List(), std::vector<Guid>{city->Id()});
}

TEST_F(Authority, AFirstUnitOfAKindWithoutSettingsIsRefusedAndTheGapPhaseRuns) {
  auto city = b.AddCity(*red, {2, 2});
  for (const UnitTypeEnum kind : {UnitTypeEnum::None, UnitTypeEnum::Golem}) {  // no settings for either
    Queue(*red, std::make_shared<SelectFirstUnitIntent>(city->Id(), Guid::NewGuid(), kind, Tile(2, 2)));
  }
  // Both kinds have to be stopped here. A unit without settings that got into the state would be
  // met by later phases, which is why the gap phase is run next and must return no error event.
  Run<PlaningPhaseCalculator>();
  EXPECT_EQ(refused.size(), 2u);
  EXPECT_EQ(red->Units.Count(), 0);
  EXPECT_TRUE(Events<ErrorServerPhaseEvent>(Run<GapPhaseCalculator>()).empty());
  // A kind the settings lack reads as empty attributes, ability block included.
  const auto attribute = b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Golem, 0);
  // This check ends the test on failure because the next line dereferences Ability.
  ASSERT_NE(attribute->Ability, nullptr);
  EXPECT_FALSE(attribute->Ability->IsWildSwing);
}

// Five cheats go through one planning run. The three malformed ones are refused in queue order,
// and the two valid ones after them still apply, so a bad value neither throws nor ends the
// calculation.
TEST_F(Authority, AMalformedCheatIsRefusedAloneAndSumsSaturate) {
  // Outside a test room the door would refuse each of these with CheatNotAllowed before its type
  // or value was looked at.
  b.State().GameInfo->IsTestRoom = true;
  red->SummonToken.Set(std::numeric_limits<std::int32_t>::max() - 1);
  blue->Coins.SetValue(std::numeric_limits<std::int32_t>::min() + 3);
  const auto cheat = [](CoreCheatTypeEnum kind, std::string value) {
    auto c = std::make_shared<CoreCheatIntent>();
    c->CheatType = kind;
    c->Value = std::move(value);
    return c;
  };
  Queue(*red, cheat(static_cast<CoreCheatTypeEnum>(7), "5"));
  // Digits followed by other text must not be read as 12, and the next value has only digits but
  // does not fit in 32 bits. Both give the reason "value".
  Queue(*red, cheat(CoreCheatTypeEnum::Coins, "12x"));
  Queue(*red, cheat(CoreCheatTypeEnum::Coins, "99999999999"));
  Queue(*red, cheat(CoreCheatTypeEnum::Summon, "5"));
  Queue(*blue, cheat(CoreCheatTypeEnum::Coins, "-10"));
  const auto coins = red->Coins.GetValue();
  const auto planning = Run<PlaningPhaseCalculator>();
  EXPECT_TRUE(Events<ErrorServerPhaseEvent>(planning).empty());
  EXPECT_EQ(refused, (std::vector<std::string>{"cheatType", "value", "value"}));
  EXPECT_EQ(red->Coins.GetValue(), coins);
  // 2147483646 + 5 would pass the maximum, 2147483647, so the sum stops there. Likewise Blue
  // starts 3 above the minimum and loses 10, which stops at the minimum instead of wrapping to a
  // positive amount.
  EXPECT_EQ(red->SummonToken.Get(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(blue->Coins.GetValue(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(Authority, ARuinRewardIsDrawnWithTheIssuedSeedNotTheSentOne) {
  // The settings are reset in place so that the draw lies between the two rewards set below, at
  // equal weight. The seed search relies on this, since it files whatever is not a coin reward
  // under tokens.
  auto& reward = *b.Settings().Core->RuinsReward;
  reward = {};
  reward.CoinsVal = 7;
  reward.CoinsWeight = 0.5f;
  reward.SummonTokenVal = 2;
  reward.SummonTokenWeight = 0.5f;
  // Two seeds that draw different rewards for Red.
  std::int32_t coins = -1, tokens = -1;
  // Tries seeds from 0 until each reward has one, writing the seed to whichever variable the draw
  // selects. A variable still at -1 after 64 seeds fails the checks below instead of being used as
  // a seed.
  for (std::int32_t seed = 0; seed < 64 && (coins < 0 || tokens < 0); ++seed) {
    RewardTypeEnum type{};
    RuinsRewardRules::GetRuinReward(b.State(), *red, seed, type);
    (type == RewardTypeEnum::Coin ? coins : tokens) = seed;
  }
  ASSERT_GE(coins, 0);
  ASSERT_GE(tokens, 0);
  b.Resource({1, 1}, Map::ResourceTypeEnum::Ruins);
  auto unit = b.AddUnit(*red, UnitTypeEnum::Warrior, {1, 1});
  red->RoundData->SeedReward = coins;  // issued when the planning started
  auto explore = std::make_shared<ExploreRuinsIntent>();
  explore->UnitId = unit->Id;
  explore->Target = Tile(1, 1);
  explore->SeedReward = tokens;  // what a modified client searched for
  Queue(*red, explore);
  const auto found = Events<ExploreRuinsPhaseEvent>(Run<PlaningPhaseCalculator>());
  ASSERT_EQ(found.size(), 1u);
  // The issued seed draws 7 coins and the sent one draws 2 summon tokens, so 7 coins with 0 tokens
  // can only come from the issued seed.
  EXPECT_EQ(found[0]->Reward->Coins, 7);
  EXPECT_EQ(found[0]->Reward->SummonToken, 0);
}

}  // namespace
}  // namespace TurnEngineTests
