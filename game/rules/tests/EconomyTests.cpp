/*
 * Checks the end-of-turn economy rule by rule and then as a whole: coins, the bonus for finishing
 * early, food, score, the bonus for meeting another player, and FinishTurn, which runs them in
 * order. The tests change the settings of an EconomyWorld, call one rule and compare the player's
 * state, and often the log text too. Numbers are chosen so that a missing or doubled share changes
 * the sum. MeetWorld adds a bot player, a sight area and a technology table for the meeting bonus.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/state/unit/Unit.h"
#include "rules/economy/CoinRules.h"
#include "rules/economy/FinishTurnRules.h"
#include "rules/economy/FoodRules.h"
#include "rules/economy/MeetEnemyBonusRules.h"
#include "rules/economy/ScoreRules.h"
#include "rules/economy/TurnBonusesRules.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/tests/EconomyFixture.h"
#include "rules/utils/CalculateLog.h"

namespace EconomyTests {
namespace {

using namespace Torvane::CoreGameLogic::CoreRules;
using namespace Torvane::CoreGameLogic::CoreRules::EconomicRules;
using CoreGameEnums::UnitTypeEnum;
using Enums::GameTypeEnum;

CalculateLog NewLog() { return CalculateLog(Common::Guid(), 1, "test"); }

// The farm yields 2, plus 1 for the windmill and 1 for the fruits beside it, which makes 4. Level
// 1 adds 5 and the city bonus 3, giving 12 for the city. The player's extra 4 bring the income to
// 16 and the balance from 10 to 26.
TEST(EconomyCoins, IncomeAddsCityBuildingsNeighboursLevelAndExtraCoins) {
  EconomyWorld w;
  auto& farm = w.b.BuildingKind(BuildingTypeEnum::Farm);
  farm.CoinForTurn = 2;
  farm.BonusAroundCellCoinPerTurn = 1;
  farm.BonusAroundTypeBuilding = {BuildingTypeEnum::Windmill};
  farm.BonusAroundResource = {Map::ResourceTypeEnum::Fruits};
  w.b.BuildingKind(BuildingTypeEnum::Windmill);
  w.b.AddBuilding(*w.redCity, BuildingTypeEnum::Farm, {2, 3});
  w.b.AddBuilding(*w.redCity, BuildingTypeEnum::Windmill, {3, 3});
  w.b.Resource({1, 3}, Map::ResourceTypeEnum::Fruits);
  w.redCity->Level.Set(1);
  w.redCity->BonusCoins.Set(3);
  w.red->ExtraCoins = 4;
  w.red->Coins.SetValue(10);

  EXPECT_EQ(CoinRules::GetCoinPerBuildsCity(w.State(), *w.red, *w.redCity), 4);
  EXPECT_EQ(CoinRules::GetCoinsPassiveCity(w.State(), *w.red, *w.redCity), 12);
  auto log = NewLog();
  CoinRules::CalculateCoinForPlayer(w.State(), *w.red, &log);
  EXPECT_EQ(w.red->Coins.GetValue(), 26);
  // The statistics count the income, not the balance, so the 10 coins held before are left out.
  EXPECT_EQ(w.red->StatisticsManager->AccumulatedCoins, 16);
  EXPECT_NE(log.GetLog().find("\t[Handler:CoinRules]Start calculate coin rules for Red(Red) Red\n"), std::string::npos);
  EXPECT_EQ(CoinRules::GetCoinsPerTaxCity(w.State(), *w.red, *w.redCity), 0);

  // Without cities only the extra coins remain, and a negative income lowers the balance.
  auto lone = w.b.AddPlayer("Lone");
  lone->ExtraCoins = -3;
  CoinRules::CalculateCoinForPlayer(w.State(), *lone, nullptr);
  EXPECT_EQ(lone->Coins.GetValue(), -3);

  // A full purse stays full, and a debt at the bottom of the range stays there.
  w.red->Coins.SetValue(std::numeric_limits<int>::max() - 5);
  // The income of 16 would run past the largest int from 5 below it. The sum must be clamped,
  // because signed overflow is undefined in C++.
  CoinRules::CalculateCoinForPlayer(w.State(), *w.red, nullptr);
  EXPECT_EQ(w.red->Coins.GetValue(), std::numeric_limits<int>::max());
  CoinRules::CalculateCoinForPlayer(w.State(), *w.red, nullptr);
  EXPECT_EQ(w.red->Coins.GetValue(), std::numeric_limits<int>::max());
  // From one above the smallest int, an income of -3 must stop at the limit instead of wrapping to
  // a large fortune.
  lone->Coins.SetValue(std::numeric_limits<int>::min() + 1);
  CoinRules::CalculateCoinForPlayer(w.State(), *lone, nullptr);
  EXPECT_EQ(lone->Coins.GetValue(), std::numeric_limits<int>::min());
}

TEST(EconomySpeedBonus, OnlyAnEarlyFinishInMultiplayerPays) {
  struct Case {
    const char* name;
    GameTypeEnum type;
    double finishedAfter;  // seconds; negative: no record
    TurnBonusesRules::Phase phase;
    int coins;
    // Tells whether the player's finish time is still stored after the call.
    bool recordLeft;
  };
  using P = TurnBonusesRules::Phase;
  // In multiplayer the record is removed whether or not coins are paid, so an old time cannot
  // count in a later turn; single player leaves it alone. The limit is strict: 5 of 20 seconds
  // pays 7, exactly 20 pays nothing.
  const Case cases[] = {
      {"single player", GameTypeEnum::Singleplayer, 5, P::MoveAndSync, 0, true},
      {"early", GameTypeEnum::Multiplayer, 5, P::MoveAndSync, 7, false},
      {"exactly on time", GameTypeEnum::Multiplayer, 20, P::MoveAndSync, 0, false},
      {"never finished", GameTypeEnum::Multiplayer, -1, P::MoveAndSync, 0, false},
      {"end of turn", GameTypeEnum::Multiplayer, 5, P::GapReceiveAndMeleeAndUpkeep, 0, false},
  };
  for (const Case& c : cases) {
    EconomyWorld w;
    auto& state = w.State();
    state.GameInfo->TypeGame = c.type;
    auto row = std::make_shared<GameSettings::Core::TurnBonusesParametersItem>();
    row->PlanningTime = 20.0f;
    row->SpeedBonus = 7;
    w.b.Settings().Core->TurnBonuses->Items.Add(1, row);
    state.TurnInfo->TurnNumber = 9;  // not in the table: its last row serves
    state.TurnInfo->TimeStartPhase = Common::DateTime(2026, 5, 1, 12, 0, 0);
    // Without an entry the player counts as not having finished, which is different from finishing
    // at second 0.
    if (c.finishedAfter >= 0) {
      state.TurnInfo->TimePlayersEndPhase.Set(
          w.red->Id, state.TurnInfo->TimeStartPhase + Common::TimeSpan::FromSeconds(c.finishedAfter));
    }
    auto log = NewLog();
    TurnBonusesRules::CalculateCoinForPlayer(state, *w.red, c.phase, &log);
    EXPECT_EQ(w.red->Coins.GetValue(), c.coins) << c.name;
    EXPECT_EQ(state.TurnInfo->TimePlayersEndPhase.ContainsKey(w.red->Id), c.recordLeft && c.finishedAfter >= 0)
        << c.name;
    // Multiplayer writes to the log even when the bonus is 0; single player returns before
    // logging.
    EXPECT_EQ(log.GetLog().find("TurnBonusesRules") != std::string::npos, c.type == GameTypeEnum::Multiplayer)
        << c.name;
  }
  // No bonus row is added here, so even a finish at the very start of the phase pays 0.
  EconomyWorld empty;
  empty.State().GameInfo->TypeGame = GameTypeEnum::Multiplayer;
  empty.State().TurnInfo->TimePlayersEndPhase.Set(empty.red->Id, empty.State().TurnInfo->TimeStartPhase);
  EXPECT_EQ(TurnBonusesRules::CalculateCoinsPerTimeEndRound(empty.State(), *empty.red, P::MoveAndSync), 0);
}

TEST(EconomyFoodAndScore, BuildingsFeedTheirCityAndScore) {
  // The farm gives 2 food, the market 0 and the forge -1. Just the farm feeds the city, so there
  // is one event and the store holds 2, not 1. That stays below the 3 that would raise the level.
  EconomyWorld w;
  auto& farm = w.b.BuildingKind(BuildingTypeEnum::Farm);
  farm.FoodForTurn = 2;
  farm.ScorePerRound = 3;
  w.b.BuildingKind(BuildingTypeEnum::Market).FoodForTurn = 0;
  w.b.BuildingKind(BuildingTypeEnum::Forge).FoodForTurn = -1;
  w.b.BuildingKind(BuildingTypeEnum::Forge).ScorePerRound = 4;
  w.b.AddBuilding(*w.redCity, BuildingTypeEnum::Farm, {2, 3});
  w.b.AddBuilding(*w.redCity, BuildingTypeEnum::Market, {1, 1});
  w.b.AddBuilding(*w.redCity, BuildingTypeEnum::Forge, {3, 1});

  auto log = NewLog();
  FoodRules::CalculateFoodForPlayerPerTurn(w.State(), *w.red, &log);
  EXPECT_EQ(w.calls, std::vector<std::string>{"food"});  // nothing for 0 or less
  EXPECT_EQ(w.redCity->Food.Get(), 2);
  EXPECT_EQ(w.red->StatisticsManager->AccumulatedFoods, 2);
  const std::string cityId = w.redCity->Id().ToString();
  EXPECT_NE(log.GetLog().find("\t\tCity " + cityId + " - add food 1\n"), std::string::npos);

  ScoreRules::CalculateScoreForPlayerPerTurn(w.State(), *w.red, log);
  // Score is summed over the city's buildings, 3 from the farm and 4 from the forge, and logged as
  // one line for the city. The forge scores even though it gives no food.
  EXPECT_EQ(w.red->StatisticsManager->BuildingRoundScore, 7);
  EXPECT_NE(log.GetLog().find("\t[Handler:ScoreRules]City " + cityId + " - add score 7\n"), std::string::npos);
}

struct MeetWorld : EconomyWorld {
  std::shared_ptr<Player> bot;
  MeetWorld() {
    State().GameInfo->TypeGame = GameTypeEnum::Sandbox;
    State().GameSettings->Core->GameRules->At(GameTypeEnum::Sandbox)->FirstSeenPlayerBonus = 11;
    bot = b.AddPlayer("Villages", TypePlayerEnum::CityBot);
    // Red sees the rows with y from 0 to 4, so a unit at y = 5 or more is out of sight.
    for (int x = 0; x < 10; ++x) {
      for (int y = 0; y < 5; ++y) red->VisibleTerritory.Add(Tile(x, y));
    }
  }
  // Adds a settings row for a technology. One that a player knows but that has no row here cannot
  // be given as a bonus.
  void Tech(TechnologyEnum id, int tier, std::vector<TechnologyEnum> parents = {}) {
    auto row = std::make_shared<GameSettings::Core::TechnologySettings>();
    row->Id = id;
    row->Tier = tier;
    row->Parents = std::move(parents);
    b.Settings().Core->TechnologySettingsList->Set(id, row);
  }
  // Changes the state as well as returning the events: it grants the bonus and records the player
  // as seen, so a second call on the same world gives a different answer.
  MeetEnemyBonusRules::Events Run() {
    auto log = NewLog();
    return MeetEnemyBonusRules::Calculate(State(), log);
  }
};

// Blue offers four technologies with settings. Farms fails for its missing parent, Sailing loses
// as tier 2, and of the two left at tier 1 Mines stands before Fishing.
TEST(EconomyMeetEnemy, TheLowestTierUsableTechnologyOnceThenNothing) {
  MeetWorld w;
  w.Tech(TechnologyEnum::Sailing, 2);
  w.Tech(TechnologyEnum::Mines, 1);
  w.Tech(TechnologyEnum::Farms, 1, {TechnologyEnum::Orchards});  // parent not researched
  w.Tech(TechnologyEnum::Fishing, 1);
  for (auto t : {TechnologyEnum::None, TechnologyEnum::Default, TechnologyEnum::Sailing, TechnologyEnum::Farms,
                 TechnologyEnum::Mines, TechnologyEnum::Fishing, TechnologyEnum::Cabins}) {
    w.blue->Technologies.Add(t);
  }
  w.b.AddUnit(*w.blue, UnitTypeEnum::Warrior, {4, 8});  // outside red's sight
  // Two blue units are in sight, yet one event comes out, and it reports the tile of the first.
  // The unit at (4, 8) was added earlier but is unseen and must not be reported.
  w.b.AddUnit(*w.blue, UnitTypeEnum::Warrior, {4, 4});
  w.b.AddUnit(*w.blue, UnitTypeEnum::Warrior, {5, 4});
  // Red sees the bot's unit too, but meeting the city bot gives no bonus, so the count of events
  // stays at 1.
  w.b.AddUnit(*w.bot, UnitTypeEnum::Warrior, {6, 1});

  const auto events = w.Run();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]->PlayerId, w.red->Id);
  EXPECT_EQ(events[0]->SeenPlayer, w.blue->Id);
  EXPECT_EQ(events[0]->Tile, Tile(4, 4));
  EXPECT_EQ(events[0]->Bonus->Technology, TechnologyEnum::Mines);  // tier 1 before the earlier tier 2
  EXPECT_TRUE(w.red->Technologies.Contains(TechnologyEnum::Mines));
  EXPECT_EQ(w.red->GameData->SeenPlayers, std::vector<PlayerId>{w.blue->Id});
  EXPECT_TRUE(w.Run().empty());  // met once per match
  EXPECT_TRUE(w.bot->GameData->SeenPlayers.empty());  // the city bot never receives it
}

TEST(EconomyMeetEnemy, CoinsWhenNothingIsUsableAndNoneInSomeGames) {
  struct Case {
    GameTypeEnum type;
    int health;
    std::size_t events;
  };
  // A unit with 0 health does not count as met. The last three game types give no bonus even with
  // a living unit in sight.
  for (const Case& c : {Case{GameTypeEnum::Sandbox, 5, 1}, Case{GameTypeEnum::Sandbox, 0, 0},
                        Case{GameTypeEnum::AttackLand, 5, 0}, Case{GameTypeEnum::Tutorial, 5, 0},
                        Case{GameTypeEnum::Journey, 5, 0}}) {
    MeetWorld w;
    w.State().GameInfo->TypeGame = c.type;
    // Red already knows Sailing and Roads has no row, so no technology is left and the 11 coins
    // take its place.
    w.Tech(TechnologyEnum::Sailing, 1);
    w.red->Technologies.Add(TechnologyEnum::Sailing);
    w.blue->Technologies.Add(TechnologyEnum::Sailing);
    w.blue->Technologies.Add(TechnologyEnum::Roads);  // no settings: dropped
    w.b.AddUnit(*w.blue, UnitTypeEnum::Warrior, {4, 4})->RealAttribute->Health = c.health;
    const auto events = w.Run();
    ASSERT_EQ(events.size(), c.events);
    // A player is recorded as seen only together with a bonus. After a refused meeting the list
    // stays empty.
    EXPECT_EQ(w.red->GameData->SeenPlayers.size(), c.events);
    if (c.events == 1) {
      EXPECT_EQ(events[0]->Bonus->Coins, 11);
      EXPECT_EQ(w.red->Coins.GetValue(), 11);
    }
  }
}

TEST(EconomyFinishTurn, EachPlayerInOrderWithCoinsBeforeTheInspirationOffer) {
  EconomyWorld w;
  auto& core = *w.b.Settings().Core;
  // With both price factors at 1 and the power tables at 0, the target is simply the cost of
  // Mines, 10 coins.
  auto rules = std::make_shared<GameSettings::Core::InspirationParametersItem>();
  rules->IsOn = true;
  rules->PowerPriceTarget1 = 1.0f;
  rules->PowerPriceCondition1 = 1.0f;
  core.Inspiration->Rules.Set(GameTypeEnum::Sandbox, rules);
  core.CostTechnology->CityPower = {0, 0, 0};
  core.CostTechnology->TechnologyPower = {0, 0, 0};
  auto row = std::make_shared<GameSettings::Core::TechnologySettings>();
  row->Id = TechnologyEnum::Mines;
  row->Tier = 3;
  row->Cost = 10;
  core.TechnologySettingsList->Set(TechnologyEnum::Mines, row);
  auto& farm = w.b.BuildingKind(BuildingTypeEnum::Farm);
  // Exactly the 3 food that level 0 needs to rise.
  farm.FoodForTurn = 3;
  w.b.AddBuilding(*w.redCity, BuildingTypeEnum::Farm, {2, 3});
  // Were the offer made before the coins are counted, red would have 8 and get no inspiration.
  w.red->Coins.SetValue(8);  // the level's 2 coins reach the target of 10
  w.red->RoundData->IsInspiration = true;
  auto unit = w.b.AddUnit(*w.blue, CoreGameEnums::UnitTypeEnum::Warrior, {6, 6});
  unit->RoundData->IsMoved = true;

  auto log = NewLog();
  FinishTurnRules::FinishTurn(w.State(), &log);
  // 8 + 2 uses the coins of level 0. Feeding the city first would pay the 5 of level 1 and give
  // 13.
  EXPECT_EQ(w.red->Coins.GetValue(), 10);
  EXPECT_TRUE(w.red->InspirationValue.Get());
  EXPECT_FALSE(w.blue->InspirationValue.Get());
  EXPECT_EQ(w.redCity->Level.Get(), 1);  // the farm's food raised the city during the turn's end
  EXPECT_FALSE(w.red->RoundData->IsInspiration);  // both players readied for the next turn
  EXPECT_FALSE(unit->RoundData->IsMoved);
  EXPECT_EQ(unit->RoundData->StartRoundPosition, Tile(6, 6));
  // The log shows the order of the steps by text position: red's coins, then red's score, and only
  // then blue, so one player is finished before the next begins.
  const std::string text = log.GetLog();
  const auto start = text.find("Start calculate FinishTurn rules");
  const auto redCoins = text.find("CoinRules]Start calculate coin rules for Red");
  const auto redScore = text.find("ScoreRules]City " + w.redCity->Id().ToString());
  const auto blueCoins = text.find("CoinRules]Start calculate coin rules for Blue");
  // A failed find gives npos, the largest value, which would pass the last comparison below. The
  // other positions need no such check, because npos on the left side of a comparison fails by
  // itself.
  ASSERT_NE(blueCoins, std::string::npos);
  EXPECT_LT(start, redCoins);
  EXPECT_LT(redCoins, redScore);
  EXPECT_LT(redScore, blueCoins);

  // The farm's 3 food are far from the 100 that level 1 needs, so the city stays at level 1 and
  // the balance goes from 10 to 15.
  FinishTurnRules::FinishTurn(w.State(), nullptr);  // without a log the turn still ends
  EXPECT_EQ(w.red->Coins.GetValue(), 15);               // the new level's coins from the next turn on
}

}  // namespace
}  // namespace EconomyTests
