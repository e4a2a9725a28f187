/*
 * Covers actions that pay out a reward: inspiration, ruins, a city's level-up, a pillaged city and
 * harvesting. The client works the outcome out in its own copy at once and sends an intent; where
 * chance is involved, the intent carries the SeedReward issued for the turn, so that the preview
 * and the order draw from the same number. The tests put that seed, or the reward still owed, into
 * the state first, act, and then compare the intent, the order of map events, the animations and
 * the popups. Inspiration runs on ScriptedMatch, the others on ActionMatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "ActionsFixture.h"
#include "MatchFixture.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/InspirationIntent.h"
#include "model/intents/items/RewardPerDestroyCityIntent.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/state/city/City.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/PlayerRoundData.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::CoreGameLogic::CoreRules::Inspiration {}

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::Intents::Items;
using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::RewardPerDestroyCityEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::RewardsCityTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::CommonsEntity::GameSettings::Core::RewardCity;
using Torvane::CoreGameLogic::CoreRules::Inspiration::InspirationRules;

// ScriptedMatch's counterpart to the SentKinds call that the ActionMatch tests use.
std::vector<IntentEnum> Kinds(const ScriptedController& t) {
  std::vector<IntentEnum> kinds;
  for (const auto& i : t.Sent) kinds.push_back(i->GetType());
  return kinds;
}

// The poor player's pass proves the order of the steps: coins, technologies, intents and popups
// are all as before, so the check comes ahead of any change.
TEST(Inspiration, ItIsCheckedBeforeThePriceIsChargedAndDrawsWithTheTurnsIssuedSeed) {
  for (const bool affordable : {false, true}) {
    ScriptedMatch m;
    m.StartAndBuild();
    auto& player = m.play.UserPlayer();
    player.RoundData->SeedReward = 1234;
    player.Coins.SetValue(affordable ? 500 : 0);
    // Also the index at which the granted technology is expected, since a new one is appended at
    // the end of the list.
    const int techs = player.Technologies.Count();
    auto city = player.Cities.begin()->second;
    m.play.Selection->SelectCity(city);
    const auto shown = m.services.Views.ShownViews.size();

    m.play.Interaction->GetInspiration();
    if (!affordable) {
      EXPECT_EQ(player.Coins.GetValue(), 0);
      EXPECT_EQ(player.Technologies.Count(), techs);
      EXPECT_TRUE(m.transport->Sent.empty());
      EXPECT_EQ(m.services.Views.ShownViews.size(), shown);
      continue;
    }
    ASSERT_EQ(Kinds(*m.transport), std::vector<IntentEnum>{IntentEnum::Inspiration});
    EXPECT_EQ(std::dynamic_pointer_cast<InspirationIntent>(m.transport->Sent[0])->SeedReward, 1234);
    // Checks that a price was charged without fixing its amount, which comes from the settings.
    EXPECT_LT(player.Coins.GetValue(), 500);
    // An ASSERT because the next line indexes the entry that this count promises.
    ASSERT_EQ(player.Technologies.Count(), techs + 1);
    const TechnologyEnum granted = player.Technologies[techs];
    EXPECT_EQ(std::count(player.Technologies.begin(), player.Technologies.end(), granted), 1);  // granted once
    EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Popup_TechnologyInfoPopup);

    // Only the technology popup's close hides the tree and marks the city.
    m.services.Views.Close(ViewType::Popup_TechTreeView);
    // Closing the tree first has no effect on the city; the mark waits for the technology popup.
    EXPECT_FALSE(city->RoundData->TechResearched.Get());
    m.services.Views.Close(ViewType::Popup_TechnologyInfoPopup);
    EXPECT_TRUE(city->RoundData->TechResearched.Get());
    EXPECT_EQ(std::count(m.services.Views.Calls.begin(), m.services.Views.Calls.end(), "Hide Popup_TechTreeView"), 1);
    // A second close of the same popup must not hide the tree again: the reaction is meant for one
    // close.
    m.services.Views.Close(ViewType::Popup_TechnologyInfoPopup);
    EXPECT_EQ(std::count(m.services.Views.Calls.begin(), m.services.Views.Calls.end(), "Hide Popup_TechTreeView"), 1);
  }
}

TEST(Ruins, TheRewardIsPreviewedAndSentWithTheTurnsIssuedSeedAndTheRuinIsCleared) {
  ActionMatch m;
  auto unit = m.Mine(UnitTypeEnum::Warrior, {4, 4});
  m.b.Resource({4, 4}, Torvane::CommonsEntity::Map::ResourceTypeEnum::Ruins);
  m.me->RoundData->SeedReward = 777;
  m.Start();
  std::vector<MapEventType> map;
  m.play.MapEvents.AddListener([&](const MapEventType& t, const std::any&) { map.push_back(t); });
  // ExploreRuins takes no tile, so the target comes from the selected unit, which stands on the
  // ruin.
  m.Selection().SelectUnit(unit);
  m.Act().ExploreRuins();
  const auto intent = m.Last<ExploreRuinsIntent>();
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->SeedReward, 777);
  EXPECT_EQ(intent->Target, Tile(4, 4));
  EXPECT_TRUE(unit->RoundData->IsExploreRuins);
  // Cleared in the client's copy right away, which keeps the ruin from being offered again while
  // the order is under way.
  EXPECT_EQ(m.b.State().Map->MapCells.Get({4, 4})->ResourceType, Torvane::CommonsEntity::Map::ResourceTypeEnum::None);
  EXPECT_EQ(map, std::vector<MapEventType>{MapEventType::ChangeResource});
  EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Popup_ExploreRuinsRewardPopup);
}

TEST(LevelUpRewards, SettlersOrAnyRewardOfLevelTwoRedrawTheTerritoryAndFestivalAndSummonShowAnIncome) {
  struct Case {
    RewardsCityTypeEnum type;
    std::int32_t level;
    bool territory;
    AnimationIncomeEventType income;
  };
  // Workshop appears at levels 3 and 2 to show that the level alone can redraw the territory;
  // Settlers at 3 shows that the type alone can.
  for (const Case c : {Case{RewardsCityTypeEnum::Workshop, 3, false, AnimationIncomeEventType::None},
                       Case{RewardsCityTypeEnum::Workshop, 2, true, AnimationIncomeEventType::None},
                       Case{RewardsCityTypeEnum::Settlers, 3, true, AnimationIncomeEventType::None},
                       Case{RewardsCityTypeEnum::Festival, 3, false, AnimationIncomeEventType::CoinsIncome},
                       Case{RewardsCityTypeEnum::Summon, 3, false, AnimationIncomeEventType::SummonTokensIncome}}) {
    ActionMatch m;
    auto city = m.b.AddCity(*m.me, {4, 4});
    city->Level.Set(c.level);
    // Marks the level's reward as still owed to the city, the state in which a player gets to
    // choose one.
    city->UnReceivedRewardOnLevels.Add(c.level);
    // Set beforehand so that the false expected at the end is a real reset and not the default.
    city->RoundData->UnitCreated.Set(true);
    m.Start();
    std::vector<MapEventType> map;
    std::vector<AnimationIncomeEventType> incomes;
    m.play.MapEvents.AddListener([&](const MapEventType& t, const std::any&) { map.push_back(t); });
    m.play.AnimationController->AnimationIncomeEvent.AddListener(
        [&](const AnimationIncomeEventType& t, const std::any&) { incomes.push_back(t); });
    m.Act().SelectLevelUpReward(city, c.level, RewardCity(c.type, 2));
    const auto intent = m.Last<RewardPerUpCityIntent>();
    ASSERT_TRUE(intent) << static_cast<int>(c.type);
    EXPECT_EQ(intent->CityId, city->Id());
    EXPECT_EQ(intent->RewardTypeEnum, c.type);
    EXPECT_EQ(std::count(map.begin(), map.end(), MapEventType::UpdateCityTerritory), c.territory ? 1 : 0)
        << static_cast<int>(c.type) << " level " << c.level;
    // The announcement of the choice comes last, after a possible redraw, so a listener to it
    // finds the territory already updated.
    EXPECT_EQ(map.back(), MapEventType::CityLevelUpRewardSelected);
    // An empty list is read as None, which lets the table express "no income shown" without a
    // separate field.
    EXPECT_EQ(incomes.empty() ? AnimationIncomeEventType::None : incomes.front(), c.income);
    EXPECT_FALSE(city->RoundData->UnitCreated.Get());  // it may act again this round
    EXPECT_EQ(m.Selection().SelectedCity.Get(), city);
  }
}

TEST(PillageRewards, ASummonTokenMakesNoUnitAndNoLootAndABattleBonusShowsTheLoot) {
  for (const RewardPerDestroyCityEnum reward : {RewardPerDestroyCityEnum::SummonToken, RewardPerDestroyCityEnum::BattleBonus}) {
    ActionMatch m;
    m.ShippedSettings();
    auto city = m.b.AddCity(*m.rival, {6, 6});
    // Records the city as pillaged with its reward not yet taken; SelectRewardPerDestroyCity is
    // then called with that same id.
    m.me->DestroyedCityInfo->RewardPerDestroyCity.Add(city->Id());
    m.Start();
    // A fixed count replaces the lands rule. With an empty sack the gain is 2 - 0 = 2, the number
    // expected for the battle bonus.
    m.Act().CountSacks = [](const auto&) { return 2.0f; };
    std::vector<UnitsEventType> units;
    std::vector<int> loot;
    m.play.UnitEvents.AddListener([&](const UnitsEventType& t, const std::shared_ptr<Unit>&) { units.push_back(t); });
    m.play.AnimationController->AnimationEvent.AddListener([&](const AnimationsEventType& t, const std::any& gain) {
      if (t == AnimationsEventType::RaidLootReward) loot.push_back(std::any_cast<int>(gain));
    });
    // A unit type and a tile are passed for both rewards although neither makes a unit, so the
    // checks below show that they are ignored.
    m.Act().SelectRewardPerDestroyCity(city->Id(), reward, UnitTypeEnum::Warrior, {6, 5});
    const auto intent = m.Last<RewardPerDestroyCityIntent>();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->Reward, reward);
    EXPECT_EQ(intent->UnitPosition, Tile());  // only unit rewards name a tile
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(loot, reward == RewardPerDestroyCityEnum::BattleBonus ? std::vector<int>{2} : std::vector<int>{});
  }
}

TEST(Harvest, DemolishingAHillAnnouncesTheHillBeforeTheResourcesAndAPlainHarvestOnlyTheResource) {
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
  using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
  using Torvane::CommonsEntity::Map::ResourceTypeEnum;
  for (const bool hill : {false, true}) {
    ActionMatch m;
    m.ShippedSettings();
    auto city = m.b.AddCity(*m.me, {4, 4});
    if (hill) {
      m.b.EnvResource({4, 5}, EnviromentResourceTypeEnum::Hill);
    } else {
      m.b.Resource({4, 5}, ResourceTypeEnum::Fruits);
    }
    m.Start();
    m.Selection().SelectCity(city);
    std::vector<MapEventType> map;
    m.play.MapEvents.AddListener([&](const MapEventType& t, const std::any&) { map.push_back(t); });
    // Filled in by hand, as the tile's action would be. The gathering type and the
    // EnvironmentResource flag have to agree: the hill is an environment resource, the fruit a
    // plain one.
    Torvane::CoreGameLogic::CoreRules::TileResourceGatheringAction action;
    action.Tile = Tile(4, 5);
    action.ResourceGatheringType = hill ? ResourceGatheringTypeEnum::DemolishHill : ResourceGatheringTypeEnum::HarvestFruit;
    action.EnvironmentResource = hill;
    m.Act().HarvestResources(action);
    if (hill) {
      // The whole list is compared because the sequence matters: ChangeHill has to come before the
      // two resource changes, and ResourceGathering closes the series.
      EXPECT_EQ(map, (std::vector<MapEventType>{MapEventType::ChangeHill, MapEventType::ChangeEnvResource,
                                                 MapEventType::ChangeResource, MapEventType::ResourceGathering}));
    } else {
      // Looser than the hill case: the resource change must come first and no hill event may
      // appear, but what follows is left open.
      EXPECT_EQ(map.front(), MapEventType::ChangeResource);
      EXPECT_EQ(std::count(map.begin(), map.end(), MapEventType::ChangeHill), 0);
    }
    EXPECT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::ResourceGathering});
    // Both kinds of gathering use up the same round mark of the selected city.
    EXPECT_TRUE(city->RoundData->DevelopedBuilding.Get());
  }
}

}  // namespace
}  // namespace MatchClientTests
